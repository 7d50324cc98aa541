#include "generation/ExportNorvakCsv.h"
#include "generation/GenerationRun.h"
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

class NorvakCsvExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir exportDir;

private slots:
    void sampleRunGivesTheExpectedFiles()
    {
        DatabaseFixture db;
        SampleRun::checkExport(NORVAK_SOURCE_DIR "/tests/generation/data/golden", exportDir.path(),
                               "Export-Norvak (csv)", "Norvak-Export saved into ");
    }

    // The csv splitter of the import reads the course's teacher and tag back
    // as they were stored, commas, semicolons and quotes included.
    void coursesReadBackUnchanged()
    {
        DatabaseFixture db;
        DatasetBuilder data(5);
        data.course({"Ma", "M, 1", "Doe, \"Jo\"; Jr", 3, "R 1", "t,\"x\""});
        QString log;
        bool error = false;
        DatabaseTools::writeFiles(exportDir.path(), norvakCsvFiles(5, log, &error), log, &error);
        QVERIFY(!error);
        const QString text =
            QString::fromUtf8(SampleRun::readFile(exportDir.path() + "/Courses.csv")).mid(1);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 3);
        QStringList fields;
        DatabaseTools::splitCsvLine(fields, log, true, lines[1], 2, "\"", ",");
        QCOMPARE(log, QString());
        QCOMPARE(fields.mid(1, 6),
                 QStringList({"M, 1", "Ma", "3", "Doe, \"Jo\"; Jr", "R 1", "t,\"x\""}));
    }

    // The first missing table is logged with its query, sets the flag and
    // ends the reading (the tags' table, missing too, is not read): no files,
    // as none would be written.
    void failingStatementEndsTheReading()
    {
        DatabaseFixture db;
        DatasetBuilder data(6);
        DatabaseFixture::exec("DROP TABLE table_6_students");
        DatabaseFixture::exec("DROP TABLE table_6_tags");
        QString log;
        bool error = false;
        QVERIFY(norvakCsvFiles(6, log, &error).isEmpty());
        QVERIFY(error);
        QVERIFY(log.startsWith("SQL-Error: "));
        QVERIFY(log.endsWith("\nSQL-Query: SELECT id, lastName, firstName, birthday, sex FROM "
                             "table_6_students; \n\n"));
        QCOMPARE(log.count("SQL-Error: "), 1);
    }
};

NORVAK_TEST_MAIN(NorvakCsvExportTest)
#include "tst_export_norvakcsv.moc"
