/*
 * Checks how the export stage turns an export directory and a year name into one folder per
 * format, and what it leaves on disk and in the log when switches are off or a path is blocked.
 * Each test that writes picks its formats with setSwitches(), fills a RunContext by hand and calls
 * writeExports(), which gets the settings through the global currentSettings pointer instead of an
 * argument. The outcome is compared as directory listings and log text. The tests share one
 * temporary root, so init() clears the export directory before each of them.
 */
#include "generation/ExportFolders.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The extra 1 drops the slash after the root, so /tmp/r/a/b.csv under /tmp/r becomes a/b.csv.
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    // QDirIterator promises no order, so the list is sorted to make it comparable.
    files.sort();
    return files;
}

const QString cannotCreate = QStringLiteral(
    "Cannot create %1.\nMaybe because of missing space or write permission.\nPlease try to fix "
    "it or select an other directory (Norvak -> Export -> Select Export Directory).\n");

const QString notWritten = QStringLiteral(": its files could not be written.\n");

} // namespace

class ExportFoldersTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir root;
    QString exportDir;

    void setSwitches(bool orvo, bool kurs42, bool csv, bool text)
    {
        settings.exportOrvo = orvo;
        settings.exportKurs42 = kurs42;
        settings.exportNorvakCsv = csv;
        settings.exportNorvakText = text;
    }

private slots:
    void init()
    {
        settings = AppSettings();
        // This directory is named but not created, so a test can see whether the stage creates it
        // and whether anything lands beside it.
        exportDir = root.path() + "/exports";
        QDir(exportDir).removeRecursively();
        settings.exportDirectory = exportDir;
        currentSettings = &settings;
    }

    // A slash or backslash becomes an underscore wherever it stands. Dots are replaced only when
    // the whole name is "." or "..", since only these two are special to the file system; "../x"
    // therefore keeps its dots and "..." stays as it is.
    void folderYear_data()
    {
        QTest::addColumn<QString>("yearName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("slash") << "2024/25"
                               << "2024_25";
        QTest::newRow("backslash") << "Q1\\Q2"
                                   << "Q1_Q2";
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("dot dot") << ".."
                                 << "_";
        QTest::newRow("dots and slash") << "../x"
                                        << ".._x";
        QTest::newRow("three dots") << "..."
                                    << "...";
        QTest::newRow("quotes and umlaut") << "Jg \"Süd\""
                                           << "Jg \"Süd\"";
    }
    void folderYear()
    {
        QFETCH(QString, yearName);
        QFETCH(QString, folder);
        QCOMPARE(exportFolderYear(yearName), folder);
    }

    // Every format's folder is formed, switched on or not, joined with "/".
    void foldersOfTheFourFormats()
    {
        // The trailing slash of "/x/" is kept and another is added, hence the "//" in the results.
        const ExportFolders f = exportFolders("/x/", "a/b");
        QCOMPARE(f.orvo, QString("/x//Export-Orvo/a_b"));
        QCOMPARE(f.kurs42, QString("/x//Export-Kurs42/a_b"));
        QCOMPARE(f.norvakCsv, QString("/x//Export-Norvak (csv)/a_b"));
        QCOMPARE(f.norvakText, QString("/x//Export-Norvak (text)/a_b"));
    }

    // A year name of ".." must not lead the files out of the format folder.
    void dotDotYearStaysInside()
    {
        DatabaseFixture db;
        // The id must match run.datasetId below, because the Kurs42 and csv formats read their
        // rows from the stored dataset.
        DatasetBuilder(2, "..");
        setSwitches(true, true, true, true);
        RunContext run;
        QString log;
        run.datasetId = 2;
        run.log = &log;
        run.yearName = "..";
        writeExports(run);
        QVERIFY(!run.error);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"exports"}));
        // Used unchanged, the year ".." would make exports/Export-Orvo/.. resolve to exports
        // itself, and stray files would show up in this listing.
        QCOMPARE(QDir(exportDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"Export-Kurs42", "Export-Norvak (csv)", "Export-Norvak (text)",
                              "Export-Orvo"}));
        // Field 1 is the year folder: in Export-Orvo/_/students.csv it is "_".
        for (const QString& file : filesUnder(exportDir))
            QVERIFY2(file.section('/', 1, 1) == "_", qPrintable(file));
        // The terms are the files of Orvo, Kurs42, csv and text, 27 together.
        QCOMPARE(filesUnder(exportDir).size(), 2 + 6 + 7 + 12);
    }

    void allSwitchesOffWritesNothing()
    {
        setSwitches(false, false, false, false);
        RunContext run;
        QString log;
        run.log = &log;
        run.yearName = "Y";
        writeExports(run);
        // The two line breaks come before the first format's line and are written even if no
        // format follows.
        QCOMPARE(log, QString("\n\n"));
        QVERIFY(!QDir(exportDir).exists());
    }

    // An export directory that cannot be created: each format's line says
    // it was not saved, then the writer's three lines follow for every file;
    // the stage carries on to the end.
    void uncreatableDirectoryIsReportedPerFile()
    {
        // A plain file with the directory's name makes every mkpath below it fail, even for a user
        // whom missing write permission would not stop.
        QFile blocker(root.path() + "/exports");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setSwitches(true, false, false, true);
        RunContext run;
        QString log;
        run.log = &log;
        run.yearName = "Y";
        writeExports(run);
        QVERIFY(run.error);
        const QString orvo = exportDir + "/Export-Orvo/Y";
        const QString text = exportDir + "/Export-Norvak (text)/Y";
        // The lines of all formats come first and the writer's messages after them, here 2 for
        // Orvo and 12 for text.
        QString expected = "\n\nOrvo-Export not saved into " + orvo + notWritten +
                           "Norvak-Export not saved into " + text + notWritten +
                           cannotCreate.arg(orvo).repeated(2) + cannotCreate.arg(text).repeated(12);
        QCOMPARE(log, expected);
        // init() clears only a directory, so this plain file has to go here or it would block the
        // next test.
        QFile::remove(root.path() + "/exports");
    }

    // A file that cannot be written (a directory stands in its place) is
    // logged and keeps the other files of its format from being written; the
    // other formats follow.
    void blockedFileKeepsTheRest()
    {
        DatabaseFixture db;
        DatasetBuilder(2, "Y");
        setSwitches(true, false, true, false);
        const QString orvo = exportDir + "/Export-Orvo/Y";
        QVERIFY(QDir().mkpath(orvo + "/students.csv"));
        QVERIFY(QDir().mkpath(exportDir + "/Export-Norvak (csv)"));
        // Here the year folder itself is blocked, not a single file in it, so the csv format fails
        // at creating its folder.
        QFile blocker(exportDir + "/Export-Norvak (csv)/Y");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RunContext run;
        QString log;
        run.datasetId = 2;
        run.log = &log;
        run.yearName = "Y";
        writeExports(run);
        QVERIFY(run.error);
        const QString csv = exportDir + "/Export-Norvak (csv)/Y";
        QVERIFY2(log.startsWith(
                     "\n\nOrvo-Export not saved into " + orvo + notWritten +
                     "Norvak-Export not saved into " + csv + notWritten + "Cannot open file " +
                     orvo + "/students.csv for writing. Saving aborted.\n" + cannotCreate.arg(csv)),
                 qPrintable(log));
        // A folder that cannot be created is reported by each of the 7 csv files, whereas the
        // blocked Orvo file is reported once.
        QCOMPARE(log.count(cannotCreate.arg(csv)), 7);
        // Hidden entries are listed too, so a staged part left behind would be noticed.
        QCOMPARE(QDir(orvo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"students.csv"}));
    }
};

NORVAK_TEST_MAIN(ExportFoldersTest)
#include "tst_export_folders.moc"
