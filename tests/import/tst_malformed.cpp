// Files that are no csv files at all: the import warns, does not crash,
// shows no SQL error and leaves the other datasets as they were.
#include "import/ImportNorvakDialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Writes the same bytes under seven csv names, lets the Norvak import dialog read their directory
// and checks what the log says and what the database holds afterwards. A data row gives the
// content, whether the files exist at all, texts the log must contain and the size of the new
// dataset. The test fills dataset 1, takes a snapshot of it, scripts the directory choice and
// clicks the button. A second snapshot must then equal the first, and a dataset 2 may exist only
// where the data row expects one.
const QStringList fileNames{
    "Tags.csv",     "Students.csv", "Hours.csv",    "Hours_max_courses_per_line.csv",
    "Subjects.csv", "Courses.csv",  "Elections.csv"};

QList<QList<QStringList>> snapshot(int datasetId)
{
    QList<QList<QStringList>> tables;
    // The fixed order of the suffixes and the sorting by id make two snapshots of an unchanged
    // dataset equal, so they can be compared as whole lists.
    for (const char* suffix : {"tags", "students", "hours", "hours_max_courses_per_line",
                               "subjects", "courses", "elections", "students_not_together"})
        tables << SqlRows::query(
            QStringLiteral("SELECT * FROM table_%1_%2 ORDER BY id").arg(datasetId).arg(suffix));
    return tables;
}

// Adds up the rows of all eight tables; 0 therefore means a dataset whose tables exist but are
// empty.
int rowCount(int datasetId)
{
    int count = 0;
    for (const QList<QStringList>& table : snapshot(datasetId))
        count += int(table.size());
    return count;
}

} // namespace

class MalformedTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init() { currentSettings = &settings; }

    void malformedFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // of every file; empty list: no files
        // Tells missing files from empty ones, as the content is an empty byte array in both
        // cases.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("logTexts");
        QTest::addColumn<int>("newRows"); // -1: no dataset is left
        // No file holds a data line: no dataset is made.
        QTest::newRow("missing files")
            << QByteArray() << false
            << QStringList{"Can't open file 'Tags.csv'.",
                           "Can't open file 'Elections.csv'.\n" + ImportTexts::noDataLine()}
            << -1;
        QTest::newRow("empty files")
            << QByteArray() << true
            << QStringList{"Reading file 'Tags.csv'.\n0 tags added.\n\n",
                           "Reading file 'Elections.csv'.\n0 Electives added.\n" +
                               ImportTexts::noDataLine()}
            << -1;
        QTest::newRow("headers only")
            << QByteArray("ID,Name\n") << true
            << QStringList{"Reading file 'Elections.csv'.\n0 Electives added.\n" +
                           ImportTexts::noDataLine()}
            << -1;
        QTest::newRow("10000 commas")
            << "header\n" + QByteArray(10000, ',') + "\n"
            << true
            << QStringList{"10001 fields found. Expected 3 fields in line 1.",
                           "Missing tag in line 1.",
                           "Missing name in line 1.",
                           "Missing hours in line 1.",
                           "Missing subject in line 1.",
                           "Missing course in line 1.",
                           "10001 fields found. Expected 8 fields"}
            << 0;
        QTest::newRow("10000 semicolons")
            << "header\n" + QByteArray(10000, ';') + "\n"
            << true
            << QStringList{"10001 fields found. Expected 27 fields in line 1.",
                           "Missing course in line 1."}
            << 0;
        // Not UTF-8: the first file refuses the whole import.
        QTest::newRow("binary junk")
            << CsvFiles::junk() << true
            << QStringList{"of file 'Tags.csv' is not UTF-8 text. Nothing was imported. Please "
                           "save the file as UTF-8 and import it again.\n"}
            << -1;
        QTest::newRow("Windows-1252")
            << QByteArray("ID,Name\n1,Abi,1\n2,B\xFCli,0\n") << true
            << QStringList{"Line 3 of file 'Tags.csv' is not UTF-8 text. Nothing was imported. "
                           "Please save the file as UTF-8 and import it again.\n"}
            << -1;
        // The first file refuses the whole import.
        QTest::newRow("zero characters")
            << QByteArray("header\n1,Ab") + QByteArray(1, 0) + "i,1\n"
            << true << QStringList{ImportTexts::unstorable(2, "Tags.csv")} << -1;
        // 1 << 20 is 1048576 characters with no separator among them. The line is still data, so a
        // dataset is made and stays empty.
        QTest::newRow("1 MB line")
            << "header\n" + QByteArray(1 << 20, 'x') + "\n"
            << true
            << QStringList{"Reading file 'Tags.csv'.\nUnknown field separator in line 1. Please "
                           "report this error.\n0 tags added.\n"}
            << 0;
    }

    void malformedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(QStringList, logTexts);
        QFETCH(int, newRows);

        DatabaseFixture db;
        DatasetBuilder(1)
            .tag("Abi", true)
            .student({"Doe", "Ann", "2008", "f"})
            .subject({"Bio", 3})
            .course({"Bio", "Bio-GK1", "Mr X", 3, "A1", ""})
            .election({"Doe", "Ann", "2008", "Bio", 3, "", ""})
            .hours({3, 3, 8, 0, 0, 5, 30, 5, 5, "", "", "2+1", "3"})
            .maxCoursesPerLine(3);
        // Has to be taken before the click, as the comparison below is the proof that dataset 1
        // kept its rows.
        const auto before = snapshot(1);

        QTemporaryDir dir;
        if (present)
            for (const QString& name : fileNames)
                CsvFiles::writeBytes(dir.path(), name, content);
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        // The answer must be queued before the click, which opens the file dialog and runs the
        // import before it returns.
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        const QString log = dialog.logEdit->toPlainText();
        // Looks for fragments, since the full log covers seven files. A failure prints the first
        // 3000 characters, as some inputs are very long.
        for (const QString& text : logTexts)
            QVERIFY2(log.contains(text), qPrintable(text + " not in:\n" + log.left(3000)));
        QCOMPARE(snapshot(1), before);
        // Dataset 1 is always there: -1 expects it alone, 0 or more expects one dataset besides
        // it.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(),
                 newRows < 0 ? 1 : 2);
        // Once a file was reported as read, an import without a dataset must close its log with
        // the line about missing data. Refusals that come before any reading pass through the
        // first condition.
        QVERIFY(!log.contains("Reading file") || newRows >= 0 ||
                log.endsWith(ImportTexts::noDataLine()));
        // With -1 there is no dataset 2 whose tables could be counted.
        if (newRows >= 0)
            QCOMPARE(rowCount(2), newRows);
    }
};

NORVAK_TEST_MAIN(MalformedTest)
#include "tst_malformed.moc"
