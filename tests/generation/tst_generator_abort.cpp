#include "generation/ExportFolders.h"
#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/BenchDatasets.h"
#include "support/BlockingVerifier.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/SampleRun.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QMap>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Elections of the group now in the generator state that sit in a placed
// course of their own line (or in the extra line). Reads only lines and
// courses, so it can judge a state in the middle of a run too.
int consistentElections()
{
    const GeneratorState& g = generatorState;
    int count = 0;
    for (int a = g.nCourses; a < g.model.size(); ++a) {
        const int line = g.activityLine[a];
        const int course = g.activityCourse[a];
        if (line < 0 || course < 0)
            continue;
        if (line == g.conflictLine || (course < g.nCourses && g.activityLine[course] == line))
            ++count;
    }
    return count;
}

// Watches the placement dialogs of one generation, one per hours group in
// group order. In the dialog of the chosen group it counts the forced
// placements (each sends the run back to the same or an earlier step, as a
// restart does) and records the most consistently placed elections of any
// state it sees; it lets the clock run on by a given time per step and
// presses Abort at a chosen forced placement or once the clock has run a
// given time, as a cap on the whole generation.
class PlacementWatch {
public:
    struct Plan {
        int group = 0;            // 0-based hours group
        int abortAtForced = -1;   // 1-based; -1 never
        qint64 abortAfterMs = -1; // on the clock; -1 never
        TestClock* clock = nullptr;
        qint64 msPerStep = 0;
    };

    explicit PlacementWatch(const Plan& plan) : m_plan(plan)
    {
        Progress::setObserver([this](QProgressDialog& dialog) { see(dialog); });
    }
    ~PlacementWatch() { Progress::setObserver({}); }

    int forced() const { return m_forced; }
    int mostElections() const { return m_mostElections; }
    bool aborted() const { return m_aborted; }

private:
    Plan m_plan;
    int m_group = -1;
    int m_previous = -1;
    int m_forced = 0;
    int m_mostElections = 0;
    bool m_aborted = false;

    void see(QProgressDialog& dialog)
    {
        // A dialog may take the place in memory of the one before it.
        if (!dialog.property("placementWatchSeen").toBool()) {
            dialog.setProperty("placementWatchSeen", true);
            ++m_group;
            m_previous = -1;
        }
        if (m_group != m_plan.group || dialog.value() > generatorState.model.size())
            return;
        if (m_plan.clock)
            m_plan.clock->advanceMs(m_plan.msPerStep);
        m_mostElections = std::max(m_mostElections, consistentElections());
        const int value = dialog.value();
        if (m_previous >= 0 && value <= m_previous)
            ++m_forced;
        m_previous = value;
        const bool capped = m_plan.clock && m_plan.abortAfterMs >= 0 &&
                            m_plan.clock->monotonicMs() >= m_plan.abortAfterMs;
        if (!m_aborted && (m_forced == m_plan.abortAtForced || capped)) {
            m_aborted = true;
            dialog.cancel();
        }
    }
};

// One report section's entries: the text after its heading up to the
// section's closing empty lines.
QStringList section(const QString& log, const QString& heading)
{
    const qsizetype start = log.indexOf(heading + QLatin1Char('\n'));
    if (start < 0)
        return {};
    const qsizetype from = start + heading.size() + 1;
    const qsizetype end = log.indexOf(QStringLiteral("\n\n\n"), from);
    return log.mid(from, end < 0 ? -1 : end - from + 1).split('\n', Qt::SkipEmptyParts);
}

// A course of the report: its name and its displayed line ("???" unplaced);
// the two halves of a two-line course share the name, not the line.
QString courseKey(const QString& name, const QString& line)
{
    bool ok = false;
    const int number = line.toInt(&ok);
    return name + QLatin1Char('|') + (ok ? QString::number(number) : line);
}

struct ReportedBlocking {
    QMap<QString, int> sizes;        // course key -> "Number of Students"
    QMap<QString, QString> lines;    // course key -> displayed line
    QStringList memberships;         // "student|course key", one per placed election
    QMap<QString, int> lineStudents; // displayed line -> "Number of students"
};

ReportedBlocking readReport(const QString& log, QStringList& problems)
{
    ReportedBlocking report;
    static const QRegularExpression course(
        QStringLiteral("^Course (.*) - Number of Students: (\\d+) - Line (\\S+) - Teacher "));
    for (const QString& entry : section(log, QStringLiteral("List of courses (Sorted by course "
                                                            "name):"))) {
        const QRegularExpressionMatch m = course.match(entry);
        if (!m.hasMatch()) {
            problems << QStringLiteral("unreadable course entry: ") + entry;
            continue;
        }
        const QString key = courseKey(m.captured(1), m.captured(3));
        report.sizes[key] = m.captured(2).toInt();
        report.lines[key] = m.captured(3);
    }
    static const QRegularExpression student(
        QStringLiteral("^Course (.*) - Line (\\S+) - Student (.*)$"));
    for (const QString& entry :
         section(log, QStringLiteral("List of students (Sorted by course):"))) {
        const QRegularExpressionMatch m = student.match(entry);
        if (!m.hasMatch()) {
            problems << QStringLiteral("unreadable student entry: ") + entry;
            continue;
        }
        // An unplaced election stands as "Course ??? - Line ???".
        if (m.captured(1) != QLatin1String("???"))
            report.memberships << m.captured(3) + QLatin1Char('|') +
                                      courseKey(m.captured(1), m.captured(2));
    }
    static const QRegularExpression line(
        QStringLiteral("^Line: (\\d+) - Number of students: (\\d+)$"));
    for (const QString& entry : section(log, QStringLiteral("List of lines:"))) {
        const QRegularExpressionMatch m = line.match(entry);
        if (m.hasMatch())
            report.lineStudents[m.captured(1)] = m.captured(2).toInt();
    }
    return report;
}

// The report's course sizes are its own lists: every listed election in a
// placed course of its line, each course's size the number of elections
// listed in it, each line's number the sum of its courses' sizes.
void checkReportAgreesWithItself(const ReportedBlocking& report, QStringList& problems)
{
    QMap<QString, int> listed;
    for (const QString& membership : report.memberships) {
        const QString key = membership.section(QLatin1Char('|'), 1);
        if (!report.sizes.contains(key))
            problems << QStringLiteral("listed in a course without that line: ") + membership;
        ++listed[key];
    }
    QMap<QString, int> perLine;
    for (auto it = report.sizes.cbegin(); it != report.sizes.cend(); ++it) {
        if (it.value() != listed.value(it.key()))
            problems << QStringLiteral("%1 shows %2 students and lists %3")
                            .arg(it.key(), QString::number(it.value()),
                                 QString::number(listed.value(it.key())));
        perLine[report.lines[it.key()]] += it.value();
    }
    for (auto it = report.lineStudents.cbegin(); it != report.lineStudents.cend(); ++it)
        if (it.value() != perLine.value(it.key()))
            problems << QStringLiteral("line %1 shows %2 students, its courses %3")
                            .arg(it.key(), QString::number(it.value()),
                                 QString::number(perLine.value(it.key())));
}

// The lines of an export file without its byte-order mark; without the
// header line when the file has one.
QStringList fileRows(const QString& path, bool header)
{
    QString text = QString::fromUtf8(SampleRun::readFile(path));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text.split('\n', Qt::SkipEmptyParts).mid(header ? 1 : 0);
}

QString unquoted(const QString& field)
{
    return field.startsWith('"') ? field.mid(1, field.size() - 2) : field;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The Kurs42 line plan, the Orvo student sets and the Norvak text files hold
// the report's blocking.
void checkExportsAgreeWithReport(const QString& log, const ReportedBlocking& report,
                                 const ExportFolders& folders, QStringList& problems)
{
    const QString kurs42 = folders.kurs42 + "/";
    QStringList planned, placed;
    for (const QString& row : fileRows(kurs42 + "Blockplan.txt", true)) {
        const QStringList f = row.split(';');
        planned << courseKey(unquoted(f.value(1)), QString::number(f.value(0).toInt() + 1));
    }
    for (auto it = report.lines.cbegin(); it != report.lines.cend(); ++it)
        if (it.value() != QLatin1String("???"))
            placed << it.key();
    if (sorted(planned) != sorted(placed))
        problems << QStringLiteral("Blockplan.txt holds other courses than the report");

    QStringList exported, reported;
    for (const QString& row : fileRows(kurs42 + "Kursbelegung.txt", true)) {
        const QStringList f = row.split(';');
        exported << unquoted(f.value(0)) + ' ' + unquoted(f.value(1)) + ' ' + unquoted(f.value(2)) +
                        '|' + unquoted(f.value(4));
    }
    for (const QString& membership : report.memberships)
        reported << membership.section('|', 0, 1);
    if (sorted(exported) != sorted(reported))
        problems << QStringLiteral("Kursbelegung.txt holds other elections than the report");

    // Orvo lists each course (its first half) with its size, then its
    // students, one row each ("year_course" as the group), each of them an
    // election of the report.
    QMap<QString, int> orvoSizes, orvoListed;
    const qsizetype yearPrefix = folders.orvo.section('/', -1).size() + 1;
    for (const QString& row : fileRows(folders.orvo + "/students.csv", true)) {
        const QStringList f = row.split(',');
        if (f.value(1).isEmpty()) {
            orvoSizes[f.value(2)] = f.value(3).toInt();
            continue;
        }
        ++orvoListed[f.value(2)];
        const QString election = unquoted(f.value(4)) + '|' + unquoted(f.value(2)).mid(yearPrefix);
        if (!reported.contains(election))
            problems << QStringLiteral("students.csv holds an election the report has not: ") +
                            election;
    }
    for (auto it = orvoSizes.cbegin(); it != orvoSizes.cend(); ++it)
        if (it.value() != orvoListed.value(it.key()))
            problems << QStringLiteral("students.csv: %1 has %2 students and lists %3")
                            .arg(it.key(), QString::number(it.value()),
                                 QString::number(orvoListed.value(it.key())));

    const QString text = folders.norvakText + "/";
    for (const QString& heading : {QStringLiteral("List of lines"),
                                   QStringLiteral("List of courses (Sorted by course name)"),
                                   QStringLiteral("List of students (Sorted by course)")}) {
        const QString file =
            heading == QLatin1String("List of lines") ? QStringLiteral("Lines") : heading;
        if (fileRows(text + file + ".txt", false) != section(log, heading + ':'))
            problems << file + QStringLiteral(".txt differs from the report");
    }
}

} // namespace

// Abort and the restart time limit end a group unfinished; its result is
// then the best placement the group reached, and the checks, the report and
// the exports all show that one consistent placement.
class GeneratorAbortTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir exportDir;

    // Everything a user gets from a generation whose given group ended
    // unfinished agrees with one consistent placement of that group, which
    // places at least as many elections as any state the watch saw.
    void checkUnfinishedResult(const QString& log, int datasetId, const QString& group,
                               const PlacementWatch& watch)
    {
        QVERIFY2(watch.aborted(), "the generation ended before the planned Abort");
        QVERIFY(log.contains(QStringLiteral("Calculation incomplete.\n\n\n")));
        VerifierOptions options;
        options.datasetId = datasetId;
        options.group = group;
        options.partial = true;
        QStringList problems = verifyBlocking(options);
        // The result checks judge the placement as it stands: a two-line
        // election with one half placed and the other not yet counts as a
        // twin outside its course. Nothing else may fail.
        for (const QString& line : log.split('\n'))
            if (line.contains(QStringLiteral("FAILED")) &&
                !line.endsWith(QStringLiteral(" Twin check FAILED! Twin doesn't share the same "
                                              "course!")))
                problems << line;
        const ReportedBlocking report = readReport(log, problems);
        QVERIFY(!report.memberships.isEmpty());
        checkReportAgreesWithItself(report, problems);
        const QString yearName =
            SqlRows::column(QStringLiteral("SELECT yearName FROM indexTableOfContent WHERE id = %1")
                                .arg(datasetId))
                .value(0);
        checkExportsAgreeWithReport(
            log, report, exportFolders(exportDir.path(), yearName.isEmpty() ? "unkown" : yearName),
            problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join('\n')));
        QVERIFY2(consistentElections() >= watch.mostElections(),
                 qPrintable(QStringLiteral("%1 elections placed, %2 seen")
                                .arg(consistentElections())
                                .arg(watch.mostElections())));
    }

private slots:
    void init()
    {
        settings = AppSettings();
        settings.exportDirectory = exportDir.path();
        settings.exportOrvo = settings.exportKurs42 = true;
        settings.exportNorvakCsv = settings.exportNorvakText = true;
        currentSettings = &settings;
    }

    void abortAtAForcedPlacementOfTheLastGroup_data()
    {
        QTest::addColumn<int>("forced");
        for (int forced = 1; forced <= 30; ++forced)
            QTest::addRow("forced placement %d", forced) << forced;
    }
    void abortAtAForcedPlacementOfTheLastGroup()
    {
        QFETCH(int, forced);
        const QString bench = BenchDatasets::directory();
        if (bench.isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        DatabaseFixture db;
        const int id = BenchDatasets::loadSql(bench + "/features.sql");
        QVERIFY(id >= 0);
        // Standing time: no run reaches its restart time limit.
        TestClock clock;
        // Groups 5 and 3 h; Abort comes in the second.
        PlacementWatch watch({.group = 1, .abortAtForced = forced});
        QString log;
        runGenerator(id, "1", 0, 300, true, true, true, false, &log);
        checkUnfinishedResult(log, id, QStringLiteral("3"), watch);
        QCOMPARE(watch.forced(), forced);
    }

    // No complete blocking exists, so the runs never end by themselves: each
    // restarts once the restart time limit has passed without progress, until
    // a cap on the whole generation presses Abort.
    void timeLimitedRunsWithoutACompleteBlockingKeepTheirBest()
    {
        DatabaseFixture db;
        DatasetBuilder data(1, "Q1");
        // Four one-course subjects in three lines and no extra line; every
        // two subjects are elected together, and A1 and B1 share a teacher.
        const QStringList subjects{"A", "B", "C", "D"};
        for (const QString& subject : subjects) {
            data.subject({subject, 3});
            data.course({subject, subject + "1", subject < "C" ? "T" : subject, 3});
        }
        for (int s = 0; s < 12; ++s) {
            QList<QPair<QString, int>> elected;
            for (int k = 0; k < 4; ++k)
                if (k != s % 4)
                    elected.append({subjects[k], 3});
            data.studentWithElections({"Student", QString::number(s), "2008", "f"}, elected);
        }
        HoursRow hours{3, 3, 3};
        hours.exportText = hours.export2 = "3";
        data.hours(hours).maxCoursesPerLine(3);
        TestClock clock;
        // 100 s a step, 300 s restart time limit, an hour and a half in all.
        PlacementWatch watch(
            {.group = 0, .abortAfterMs = 5400 * 1000, .clock = &clock, .msPerStep = 100 * 1000});
        QString log;
        runGenerator(1, "5", 0, 300, true, true, true, false, &log);
        QVERIFY2(lastRunSummary().placementRuns >= 3,
                 qPrintable(QString::number(lastRunSummary().placementRuns)));
        checkUnfinishedResult(log, 1, QStringLiteral("3"), watch);
    }
};

NORVAK_TEST_MAIN(GeneratorAbortTest)
#include "tst_generator_abort.moc"
