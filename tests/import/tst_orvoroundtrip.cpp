// A generation's Orvo export imported back: every bench dataset is
// generated with the Orvo export switched on, and its activities file is
// imported through the Orvo dialog. What the file carries must come back
// exactly; what it cannot carry is listed and checked to be absent.
#include "generation/GenerationRun.h"
#include "import/ImportOrvoDialog.h"
#include "settings/AppSettings.h"
#include "support/BenchDatasets.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString yearName = QStringLiteral("Q1 2026");

QList<QStringList> rows(const QString& select, int datasetId)
{
    QList<QStringList> result = SqlRows::query(select.arg(datasetId));
    std::sort(result.begin(), result.end());
    return result;
}

// Every line of the log is the header, the file, a count or the year name.
void verifyCleanLog(const QString& log)
{
    static const QRegularExpression allowed(
        "^(Last Refresh: .*|Reading file '[^']*'\\.|\\d+ (students|subjects \\(by hours\\)|hours|"
        "courses|Electives) added\\.|Year name 'activities' and comment '[^']*' added\\.|)$");
    for (const QString& line : log.split('\n'))
        QVERIFY2(allowed.match(line).hasMatch(), qPrintable(line));
}

} // namespace

class OrvoRoundTripTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init() { currentSettings = &settings; }

    void generationImportsBack_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : BenchDatasets::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void generationImportsBack()
    {
        QFETCH(QString, name);
        const QString bench = BenchDatasets::directory();
        if (bench.isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        DatabaseFixture db;
        const int exported = BenchDatasets::loadSql(bench + "/" + name + ".sql");
        DatabaseFixture::exec(QStringLiteral("UPDATE indexTableOfContent SET yearName = '%1' "
                                             "WHERE id = %2")
                                  .arg(yearName, QString::number(exported)));
        QTemporaryDir exportDir;
        settings.exportDirectory = exportDir.path();
        settings.exportOrvo = true;
        QString generationLog;
        runGenerator(exported, "1", 2, 60, true, true, true, false, &generationLog);
        const QString file = exportDir.path() + "/Export-Orvo/" + yearName + "/activities.csv";
        QVERIFY2(QFile::exists(file), qPrintable(generationLog.right(2000)));

        ImportOrvoDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(file));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        verifyCleanLog(dialog.logEdit->toPlainText());
        const int imported = exported + 1;

        // Every course comes back as its students set (the year name and the
        // course name), electing the course's subject at its hours with the
        // course's teacher as its desired course.
        QList<QStringList> courses =
            rows("SELECT course, subject, hours, teacher FROM table_%1_courses", exported);
        for (QStringList& course : courses)
            course.first().prepend(yearName + "_");
        QVERIFY(!courses.isEmpty());
        QCOMPARE(rows("SELECT lastName, subject, hours, desire FROM table_%1_elections", imported),
                 courses);
        QList<QStringList> students;
        for (const QStringList& course : courses)
            students << QStringList{course.first(), "", "", ""};
        QCOMPARE(rows("SELECT lastName, firstName, birthday, sex FROM table_%1_students", imported),
                 students);
        QCOMPARE(rows("SELECT subject, hours FROM table_%1_subjects", imported),
                 rows("SELECT DISTINCT subject, hours FROM table_%1_courses", exported));
        QCOMPARE(rows("SELECT DISTINCT tag FROM table_%1_elections", imported),
                 QList<QStringList>{QStringList{""}});

        // What the activities file cannot carry: the students themselves and
        // their elections (the students file names them only as members of
        // a course), the courses as courses, rooms, tags, course sizes, fixed
        // lines, the hours rows and their limits, the subjects' limits and
        // the students not to be together.
        for (const char* table :
             {"courses", "hours", "hours_max_courses_per_line", "tags", "students_not_together"})
            QCOMPARE(
                DatabaseFixture::scalar(
                    QStringLiteral("SELECT COUNT(*) FROM table_%1_%2").arg(imported).arg(table))
                    .toInt(),
                0);
        QCOMPARE(SqlRows::query(QStringLiteral("SELECT DISTINCT maxPerLine, allocateTwoLines, "
                                               "forceDesires, minStudents, maxStudents, "
                                               "maxLower, maxHigher FROM table_%1_subjects")
                                    .arg(imported)),
                 (QList<QStringList>{{"0", "0", "0", "-1", "-1", "-1", "-1"}}));
        QCOMPARE(SqlRows::query(QStringLiteral("SELECT yearName, comment FROM indexTableOfContent "
                                               "WHERE id = %1")
                                    .arg(imported)),
                 QList<QStringList>{
                     QStringList({"activities", exportDir.path() + "/Export-Orvo/" + yearName})});
    }
};

NORVAK_TEST_MAIN(OrvoRoundTripTest)
#include "tst_orvoroundtrip.moc"
