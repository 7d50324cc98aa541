// The language never reaches what a generation writes: the same dataset and
// seed give the same export files, byte for byte, the same log and the same
// next seed in German as in English.
#include "generation/GenerationRun.h"
#include "settings/AppSettings.h"
#include "settings/Language.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/RandomDataset.h"
#include "support/RunLog.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

// What one run leaves behind, in a form that can be compared: the elapsed time and the temporary
// directory differ between any two runs and would hide whether the language made a difference.
struct Generation {
    QString log; // without its elapsed time, the export directory as "<exports>"
    QString nextSeed;
    // QMap keeps its keys sorted, so the key lists of two runs can be compared directly.
    QMap<QString, QByteArray> files; // by path below the export directory
};

RandomDatasetOptions groupOptions(int hours, quint32 seed)
{
    RandomDatasetOptions options;
    options.seed = seed;
    options.hours = hours;
    options.students = 12;
    options.subjects = 4;
    options.lines = 5;
    options.electionsPerStudent = 3;
    options.desires = 2;
    return options;
}

// The keys keep their leading slash: below "/tmp/x" the file "/tmp/x/Export-Orvo/a.csv" becomes
// "/Export-Orvo/a.csv". A file that cannot be opened gets no entry.
QMap<QString, QByteArray> filesBelow(const QString& directory)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(it.filePath().mid(directory.size()), file.readAll());
    }
    return files;
}

// Generates a fresh copy of the dataset, with every export switched on,
// while the program speaks the language.
void generateIn(const QString& language, const QString& expectedDatasetsTab, Generation& generation)
{
    DatabaseFixture database;
    DatasetBuilder builder(1, QStringLiteral("Q1 Süd"));
    addRandomGroup(builder, groupOptions(3, 3));
    addRandomGroup(builder, groupOptions(5, 4), QStringLiteral("LK"));
    // Has to follow both groups, since UPDATE reaches only rows that exist. The hours 3 and 5 get
    // 'K3' and 'K5' as export, and 3 and 5 as export2.
    DatabaseFixture::exec(QStringLiteral("UPDATE table_1_hours SET export = 'K' || hours, "
                                         "export2 = hours"));
    SettingsRecords settings;
    currentSettings->language = language;
    setLanguage(qApp, nullptr);
    QCOMPARE(QMainWindow::tr("Datasets"), expectedDatasetsTab); // really in that language

    // Deleted with everything in it when the function returns, so the files are read into memory
    // before that.
    QTemporaryDir exports;
    currentSettings->exportDirectory = exports.path();
    currentSettings->exportNorvakCsv = currentSettings->exportNorvakText = true;
    currentSettings->exportOrvo = currentSettings->exportKurs42 = true;
    QString log;
    generation.nextSeed =
        runGenerator(1, QStringLiteral("12345"), 0, 300, true, true, true, false, &log);
    generation.log = withoutElapsedTime(log).replace(exports.path(), QStringLiteral("<exports>"));
    generation.files = filesBelow(exports.path());
}

} // namespace

// Runs generateIn once per language with equal data and the same starting seed, then compares the
// two results.
class ExportsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void germanWritesWhatEnglishWrites()
    {
        ScriptedDialogs noMessage;
        Generation english;
        generateIn(QStringLiteral("en"), QStringLiteral("Datasets"), english);
        Generation german;
        generateIn(QStringLiteral("de"), QString::fromUtf8("Datensätze"), german);
        // A failed check inside generateIn leaves only that function, so the test has to stop
        // itself here before it compares half-filled results.
        QVERIFY(!QTest::currentTestFailed());
        // Makes sure that there is something to compare: two empty logs would be equal as well.
        QVERIFY2(english.log.contains("Norvak-Export saved into <exports>/"),
                 qPrintable(english.log));
        QStringList folders;
        // The path starts with a slash, so section 0 is empty and section 1 is the folder:
        // "/Export-Orvo/a.csv" gives "Export-Orvo".
        for (const QString& path : english.files.keys())
            folders << path.section(QLatin1Char('/'), 1, 1);
        folders.removeDuplicates();
        QCOMPARE(folders, QStringList({"Export-Kurs42", "Export-Norvak (csv)",
                                       "Export-Norvak (text)", "Export-Orvo"}));
        // Compared before the contents, because value() returns an empty array for a missing key,
        // which would pass for an empty file.
        QCOMPARE(german.files.keys(), english.files.keys());
        for (auto it = english.files.cbegin(); it != english.files.cend(); ++it)
            QVERIFY2(german.files.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(german.log, english.log);
        QCOMPARE(german.nextSeed, english.nextSeed);
    }
};

NORVAK_TEST_MAIN(ExportsTest)
#include "tst_exports.moc"
