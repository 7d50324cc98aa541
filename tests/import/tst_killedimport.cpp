// A program killed in the middle of an import into an SQLite database file:
// the dataset and its data are one transaction of the file, so the file
// holds nothing of the run afterwards.
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QFileInfo>
#include <QProcess>

class KilledImportTest : public QObject {
    Q_OBJECT

private slots:
    void killedProgramLeavesNoDataset()
    {
        SQLITE_ONLY("a database file that the killed program wrote");
        DatabaseFixture db(DatabaseFixture::Storage::File);
        DatabaseFixture::exec("INSERT INTO indexTableOfContent (id, importDate, importTime, "
                              "yearName, comment) VALUES (1, '2026-01-02', '10:00:00', 'Q1', '')");
        const QStringList before = SqlRows::column("SELECT name FROM sqlite_master ORDER BY name");
        QTemporaryDir dir;
        QStringList students;
        for (int n = 1; n <= 3000; ++n)
            students << QStringLiteral("%1,Killed,A%1,2008-01-02,f").arg(n);
        CsvFiles::write(dir.path(), "Students.csv", students);

        QProcess helper;
        helper.start(QStringLiteral(NORVAK_TEST_BINARY_DIR "/tests/import_helper_killedimport"),
                     {db.filePath(), dir.path(), "1000"});
        QVERIFY(helper.waitForStarted());
        while (!helper.canReadLine())
            QVERIFY2(helper.waitForReadyRead(60000), helper.readAllStandardError().constData());
        QCOMPARE(helper.readLine(), QByteArray("running\n"));
        // The statements so far are written into the file, uncommitted.
        helper.kill();
        QVERIFY(helper.waitForFinished());
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // The killed run left its journal: it had begun to change the file.
        QVERIFY(QFileInfo(db.filePath() + "-journal").size() > 0);

        // A new connection finds the interrupted transaction and undoes it.
        db.database().close();
        QVERIFY(db.database().open());
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList{"1"});
        QCOMPARE(SqlRows::column("SELECT name FROM sqlite_master ORDER BY name"), before);
        QCOMPARE(DatabaseFixture::scalar("PRAGMA integrity_check").toString(), QString("ok"));
    }
};

NORVAK_TEST_MAIN(KilledImportTest)
#include "tst_killedimport.moc"
