#include "generation/GenerationReports.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/FailingFileWriter.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using Files = QMap<QString, QByteArray>;

// Every file below the root, hidden ones (a staged part) included, by its
// path relative to the root.
Files filesUnder(const QString& root)
{
    Files files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path.mid(root.size() + 1), file.readAll());
    }
    return files;
}

const QString folderYear = QStringLiteral("/2024_25 \"Süd\"");

// The four formats in the order of the log: the line's name and the folder.
const QList<QPair<QString, QString>> formats{{"Orvo", "Export-Orvo"},
                                             {"Kurs42", "Export-Kurs42"},
                                             {"Norvak", "Export-Norvak (csv)"},
                                             {"Norvak", "Export-Norvak (text)"}};

// Changes the run's rows, its report and the stored dataset, so that a new
// export differs from the earlier one in every format.
void changeEverything(RunContext& run)
{
    run.exports.orvoStudents << "\"changed\"";
    run.exports.kurs42Blockplan << "changed";
    run.reports.linesText += "changed";
    DatabaseFixture::exec(QStringLiteral("UPDATE table_%1_students SET lastName = 'Changed'")
                              .arg(SampleRun::datasetId));
}

// Ends the session of the default connection as a lost server does.
void loseConnection()
{
    QSqlDatabase db = QSqlDatabase::database();
    if (!DatabaseFixture::onMariadb()) {
        db.close();
        return;
    }
    QSqlQuery id(db);
    QVERIFY(id.exec("SELECT CONNECTION_ID()") && id.next());
    const QString name = QStringLiteral("killer");
    {
        QSqlDatabase killer = QSqlDatabase::cloneDatabase(db, name);
        QVERIFY(killer.open());
        QVERIFY(QSqlQuery(killer).exec("KILL CONNECTION " + id.value(0).toString()));
        killer.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

class ExportKeepingTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    std::unique_ptr<QTemporaryDir> root;
    QString exportDir;

    QString folder(const QString& formatFolder) const
    {
        return exportDir + '/' + formatFolder + folderYear;
    }

    // The sample run with its exports written once into the export
    // directory, then changed so that a new export differs in every format.
    void changedRunAfterEarlierExport(RunContext& run, QString& log, Files& earlier)
    {
        SampleRun::buildDataset();
        SampleRun::runGroups(run, &log);
        writeExports(run);
        QVERIFY2(!run.error, qPrintable(log));
        earlier = filesUnder(exportDir);
        QCOMPARE(earlier.size(), 2 + 6 + 7 + 12);
        changeEverything(run);
        log.clear();
    }

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        exportDir = root->path() + "/exports";
        settings = AppSettings();
        settings.exportDirectory = exportDir;
        settings.exportOrvo = settings.exportKurs42 = true;
        settings.exportNorvakCsv = settings.exportNorvakText = true;
        currentSettings = &settings;
    }

    // A write that fails part-way keeps every file of its format's earlier
    // export byte for byte and leaves no staged part; the other formats are
    // saved; the log says which was not saved.
    void failingWriteKeepsTheEarlierExport_data()
    {
        QTest::addColumn<int>("failingFile");
        QTest::addColumn<qsizetype>("bytesBeforeFailure");
        QTest::addColumn<int>("failingFormat");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Orvo, first file, nothing written")
            << 1 << qsizetype(0) << 0 << "students.csv";
        QTest::newRow("Kurs42, third file, a part written")
            << 5 << qsizetype(10) << 1 << "Schienen.txt";
        QTest::newRow("Kurs42, last file") << 8 << qsizetype(3) << 1 << "Schueler.txt";
        QTest::newRow("Norvak csv, sixth file") << 14 << qsizetype(20) << 2 << "Students.csv";
        QTest::newRow("Norvak text, last file")
            << 27 << qsizetype(2) << 3 << "List of rooms (Sorted by line).txt";
    }
    void failingWriteKeepsTheEarlierExport()
    {
        QFETCH(int, failingFile);
        QFETCH(qsizetype, bytesBeforeFailure);
        QFETCH(int, failingFormat);
        QFETCH(QString, fileName);
        DatabaseFixture db;
        RunContext run;
        QString log;
        Files earlier;
        changedRunAfterEarlierExport(run, log, earlier);

        // What the new export gives when nothing fails.
        QTemporaryDir clean;
        settings.exportDirectory = clean.path();
        writeExports(run);
        const Files fresh = filesUnder(clean.path());
        settings.exportDirectory = exportDir;
        QVERIFY(!run.error);
        log.clear();
        {
            FailingFileWriter writer(failingFile, bytesBeforeFailure);
            writeExports(run);
            QCOMPARE(writer.stagedFiles(), 27);
        }
        QVERIFY(run.error);
        const Files after = filesUnder(exportDir);
        QCOMPARE(after.keys(), earlier.keys());
        const QString failingFolder = formats[failingFormat].second + folderYear + '/';
        bool anyChanged = false;
        for (const QString& path : after.keys()) {
            const bool kept = path.startsWith(failingFolder);
            QVERIFY2(after[path] == (kept ? earlier[path] : fresh[path]), qPrintable(path));
            anyChanged = anyChanged || (kept && earlier[path] != fresh[path]);
        }
        QVERIFY2(anyChanged, "the new export must differ in the failing format");

        QString expected = "\n\n";
        for (int f = 0; f < formats.size(); ++f)
            expected +=
                formats[f].first +
                (f == failingFormat ? "-Export not saved into " + folder(formats[f].second) +
                                          ": its files could not be written.\n"
                                    : "-Export saved into " + folder(formats[f].second) + ".\n");
        expected += QStringLiteral("Writing %1 gave error code %2.\n")
                        .arg(folder(formats[failingFormat].second) + '/' + fileName)
                        .arg(int(QFileDevice::ResourceError));
        QCOMPARE(log, expected);
    }

    // Data that cannot be read (a table dropped or renamed) saves no export
    // at all: every earlier file stays, each format's line says why, and the
    // first failure ends the reading.
    void failingQueryKeepsEveryEarlierFile_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("failingQuery");
        QTest::newRow("students dropped")
            << "DROP TABLE table_3_students"
            << "SELECT id, lastName, firstName, birthday, sex FROM table_3_students; ";
        QTest::newRow("courses renamed")
            << "ALTER TABLE table_3_courses RENAME TO table_3_moved"
            << "SELECT id, subject, course, teacher, hours, room, tag FROM table_3_courses; ";
        QTest::newRow("tags dropped") << "DROP TABLE table_3_tags"
                                      << "SELECT id, tag, forceDesires FROM table_3_tags; ";
    }
    void failingQueryKeepsEveryEarlierFile()
    {
        QFETCH(QString, statement);
        QFETCH(QString, failingQuery);
        DatabaseFixture db;
        RunContext run;
        QString log;
        Files earlier;
        changedRunAfterEarlierExport(run, log, earlier);
        DatabaseFixture::exec(statement);
        writeExports(run);
        QVERIFY(run.error);
        QCOMPARE(filesUnder(exportDir), earlier);
        QString lines = "\n\n";
        for (const auto& [name, formatFolder] : formats)
            lines += name + "-Export not saved into " + folder(formatFolder) +
                     ": the export data could not be read from the database.\n";
        QVERIFY2(log.startsWith(lines + "SQL-Error: "), qPrintable(log));
        QVERIFY2(log.endsWith("\nSQL-Query: " + failingQuery + "\n\n"), qPrintable(log));
        QCOMPARE(log.count("SQL-Error: "), 1);
    }

    // A connection lost just before the exports: no folder is made, each
    // format's line says it was not saved and why, and no statement is
    // tried after the first failure.
    void lostConnectionWritesNoFolder()
    {
        DatabaseFixture db;
        RunContext run;
        QString log;
        SampleRun::buildDataset();
        SampleRun::runGroups(run, &log);
        loseConnection();

        log.clear();
        writeExports(run);
        QVERIFY(run.error);
        QVERIFY(!QFileInfo::exists(exportDir));
        for (const auto& [name, formatFolder] : formats)
            QVERIFY2(log.contains(name + "-Export not saved into " + folder(formatFolder) +
                                  ": the export data could not be read from the database.\n"),
                     qPrintable(log));
        QCOMPARE(log.count("-Export saved into"), 0);
        QCOMPARE(log.count("SQL-Error: "), 1);
        QVERIFY(QSqlDatabase::database().open());
    }
};

NORVAK_TEST_MAIN(ExportKeepingTest)
#include "tst_export_keeping.moc"
