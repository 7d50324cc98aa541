// Round trips through the own csv import: the bench datasets against their
// SQL form, and import -> Norvak csv export -> import for the bench datasets
// and for texts full of quotes, commas, semicolons and non-ASCII letters.
#include "generation/ExportNorvakCsv.h"
#include "import/ImportNorvakDialog.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "support/BenchDatasets.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The compared columns of each table; the internal course sizes are not
// written to the csv files.
const QList<QPair<QString, QString>> comparedColumns{
    {"tags", "id, tag, forceDesires"},
    {"students", "id, lastName, firstName, birthday, sex"},
    {"hours", "id, hours, placeInto, maxLines, maxSubjectConflicts, maxCourseConflicts, "
              "minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, export, export2"},
    {"hours_max_courses_per_line", "*"},
    {"subjects", "id, subject, hours, maxPerLine, allocateTwoLines, forceDesires, minStudents, "
                 "maxStudents, maxLower, maxHigher"},
    {"courses", "id, subject, course, teacher, hours, room, tag, minStudents, maxStudents, "
                "sameStartingTime, fixedLine, fixedLine2"},
    {"elections", "id, lastName, firstName, birthday, subject, hours, tag, desire"},
};

// Reads one table of a dataset as rows of text. Sorting by id makes two datasets comparable
// whatever order their rows were inserted in, so each table named in comparedColumns needs an id
// column, also the one read with "*". The columns go in with the first arg(): the list holds no
// percent sign, so the next two calls still find %2 and %3.
QList<QStringList> rows(int datasetId, const QString& suffix, const QString& columns)
{
    return SqlRows::query(QStringLiteral("SELECT %1 FROM table_%2_%3 ORDER BY id")
                              .arg(columns)
                              .arg(datasetId)
                              .arg(suffix));
}

// Compares table by table and stops at the first difference. QVERIFY2 returns from this helper
// only: the test is marked as failed, but its caller goes on with the next statement.
void compareDatasets(int expected, int actual)
{
    for (const auto& [suffix, columns] : comparedColumns) {
        const QList<QStringList> want = rows(expected, suffix, columns);
        const QList<QStringList> got = rows(actual, suffix, columns);
        // Only row counts are printed, so a message such as "table tags: 2 rows, expected 2" means
        // that the contents differ, not the number of rows.
        QVERIFY2(got == want, qPrintable(QStringLiteral("table %1: %2 rows, expected %3")
                                             .arg(suffix)
                                             .arg(got.size())
                                             .arg(want.size())));
    }
}

// The newest dataset is taken to be the one with the highest id. Call it right after an import,
// since a further import moves the result on.
int lastDatasetId()
{
    return DatabaseFixture::scalar("SELECT MAX(id) FROM indexTableOfContent").toInt();
}

// Writes a dataset with the program's own csv export.
void exportDataset(int datasetId, const QString& directory)
{
    // Building the file contents and writing them share one log and one error flag, which is
    // looked at once, after both steps.
    QString log;
    bool error = false;
    DatabaseTools::writeFiles(directory, norvakCsvFiles(datasetId, log, &error), log, &error);
    QVERIFY2(!error, qPrintable(log));
}

// Imports a directory as a user does: Choose Directory, then the directory.
QString importThroughDialog(const QString& directory)
{
    ImportNorvakDialog dialog;
    // The answer has to be queued before the click, because mouseClick() delivers its events
    // directly and the directory choice comes up while it is still running. The log is read
    // straight after it, so the import has to be finished by then.
    ScriptedDialogs dialogs;
    dialogs.then(ScriptedDialogs::chooseFile(directory));
    QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
    return dialog.logEdit->toPlainText();
}

// Every line of the log is a header, file or count line.
void verifyCleanLog(const QString& log)
{
    // The pattern is anchored at both ends, so a known line with something added fails too. "12
    // subjects (by hours) added." passes, "Can't open file 'Students.csv'." does not. The empty
    // last alternative lets blank lines through, among them the empty piece that split() yields
    // after a final line break.
    static const QRegularExpression allowed(
        "^(Last Refresh: .*|Reading file '[^']*'\\.|\\d+ (tags|students|hours|subjects|courses|"
        "subjects \\(by hours\\)|Electives) added\\.|)$");
    for (const QString& line : log.split('\n'))
        QVERIFY2(allowed.match(line).hasMatch(), qPrintable(line));
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    // Qt Test runs this before each test function and each data row. The settings object belongs
    // to the test class and is not reset here, so a change made to it in one test is still there
    // in the next.
    void init() { currentSettings = &settings; }

    void benchDatasets_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : BenchDatasets::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Loads the same dataset twice into one database, from SQL and through the csv import, and
    // compares the two. Then the imported one is exported and imported again, and serves as the
    // expected side of the second comparison.
    void benchDatasets()
    {
        QFETCH(QString, name);
        const QString bench = BenchDatasets::directory();
        if (bench.isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        DatabaseFixture db;
        // A dataset "x" needs both the file x.sql and the directory x next to it in the bench
        // directory.
        const int fromSql = BenchDatasets::loadSql(bench + "/" + name + ".sql");

        QElapsedTimer timer;
        timer.start();
        const QString log = importThroughDialog(bench + "/" + name);
        qInfo("Importing %s took %lld ms", qPrintable(name), timer.elapsed());
        verifyCleanLog(log);
        const int imported = lastDatasetId();
        compareDatasets(fromSql, imported);
        // compareDatasets() leaves these two columns out, so they are checked here: an import has
        // to store -1 in both for every course. DISTINCT folds equal rows into one, so a single
        // course with another value adds a second row and fails.
        QCOMPARE(SqlRows::query(QStringLiteral("SELECT DISTINCT minStudentsInternal, "
                                               "maxStudentsInternal FROM table_%1_courses")
                                    .arg(imported)),
                 (QList<QStringList>{{"-1", "-1"}}));

        // The directory is deleted with this object, so it has to live until the import below has
        // read the files.
        QTemporaryDir exported;
        exportDataset(imported, exported.path());
        verifyCleanLog(importThroughDialog(exported.path()));
        compareDatasets(imported, lastDatasetId());
    }

    void awkwardTextsSurvive()
    {
        DatabaseFixture db;
        const QString a = "Ä\"b\", c; d|é'";
        const QString b = "O'Néill; \"Jr.\", ß";
        // The builder fills dataset 1, and the import then makes dataset 2. Besides the mixed
        // texts there are fields that consist of a single quote, comma, semicolon or bar, and
        // fields of nothing but semicolons, which fall apart if ';' is taken for the separator.
        // The elections repeat names, birthday, subject and tag as text, so those must survive in
        // both places alike.
        DatasetBuilder(1)
            .tag(a, true)
            .tag("x;y;z;w;v", false)
            .student({b, a, "2008-01-0" + a, "f; m"})
            .student({"\"", ",", ";", "|"})
            .hours({3, 3, 8, 1, 20, 10, 30, 5, 6, a, b, "2+1;" + a, "3"})
            .maxCoursesPerLine(3, {2, 0, -1, 4})
            .subject({a, 3, 1, true, false, 5, 25, 2, 3})
            .subject({";;;;;;;;;;;;", 3})
            .course({a, b + "-GK1", a + " teacher", 3, "R; " + b, a, 3, 20, 0, 30, 2, 1, 0})
            .course(
                {";;;;;;;;;;;;", ";;;;;;;;;;;;", ";;;;", 3, ";;;", ";", -1, -1, 0, 30, -1, 0, 0})
            .election({b, a, "2008-01-0" + a, a, 3, a, b + "-GK1"})
            .election({"\"", ",", ";", ";;;;;;;;;;;;", 3, "x;y;z;w;v", ";;;;"});
        QTemporaryDir exported;
        exportDataset(1, exported.path());
        verifyCleanLog(importThroughDialog(exported.path()));
        compareDatasets(1, 2);
    }

    // Texts that SQL, a placeholder or the server's escapes could read as
    // more than text come back as written through an import, an edit and an
    // export, and no statement of them runs.
    void textsThatLookLikeSqlSurvive()
    {
        DatabaseFixture db;
        // The "%1" matters where text is filled in by chained arg() calls: "%1,%2" with arg("%1")
        // and then arg("x") gives "x,%2", as the second call replaces the inserted text. The
        // backslash at the end would swallow a closing quote wherever backslashes act as escapes.
        const QString name = "O'Brien \"Q\" %1 back\\slash; DROP TABLE table_1_students; --\\";
        const QString renamed = "%2 \\' \"; DROP TABLE indexTableOfContent; end\\";
        DatasetBuilder(1)
            .student({name, "%1", "2008-01-01", "m"})
            .subject({name, 3})
            .election({name, "%1", "2008-01-01", name, 3, "", ""});
        QTemporaryDir first;
        exportDataset(1, first.path());
        verifyCleanLog(importThroughDialog(first.path()));
        compareDatasets(1, 2);
        {
            // The block ends the scripted dialogs before importThroughDialog() sets up its own
            // further down.
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::enterText(renamed));
            DatabaseTools::renameStudentLastName(2, 1);
        }
        QCOMPARE(SqlRows::query("SELECT lastName, firstName FROM table_2_students"),
                 (QList<QStringList>{{renamed, "%1"}}));
        // Elections hold the student's last name as text, so the rename has to reach this table as
        // well, while the subject with the old name's text stays as it is.
        QCOMPARE(SqlRows::query("SELECT lastName, subject FROM table_2_elections"),
                 (QList<QStringList>{{renamed, name}}));
        QTemporaryDir second;
        exportDataset(2, second.path());
        verifyCleanLog(importThroughDialog(second.path()));
        compareDatasets(2, 3);
        // Three datasets with eight tables each. A DROP TABLE run out of one of the texts would
        // lower this number or make the index query below fail.
        QCOMPARE(SqlRows::datasetTables().size(), 24);
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 (QStringList{"1", "2", "3"}));
    }
};

NORVAK_TEST_MAIN(RoundTripTest)
#include "tst_roundtrip.moc"
