/*
 * Builds one fixed dataset twice, as database rows in buildDataset() and as lookup maps and placed
 * groups in runGroups(), and compares the export files written from it with golden files.
 * checkExport() ties these together under temporary settings. The ids in the maps follow the order
 * in which buildDataset() adds courses and elections, so a change to one side must be made on the
 * other.
 */
#include "support/SampleRun.h"

#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/DatasetBuilder.h"
#include "support/GroupFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace SampleRun {

namespace {

const StudentRow anna{QStringLiteral("Ölz"), QStringLiteral("Anna"), QStringLiteral("2008-01-01"),
                      QStringLiteral("w")};
const StudentRow bo{QStringLiteral("O'Brien"), QStringLiteral("\"Bo\""),
                    QStringLiteral("2007-05-05"), QStringLiteral("m\"")};
const StudentRow zoe{QStringLiteral("Smith, Jr."), QStringLiteral("Zoë"),
                     QStringLiteral("2008-03-03"), QString()};

// The spaced form links an election's student to the key of studentSex, so both must come from
// here.
QString nameOf(const StudentRow& s)
{
    return s.lastName + ' ' + s.firstName + ' ' + s.birthday;
}

// The form with underscores names the students of a group in setGroup().
QString keyOf(const StudentRow& s)
{
    return s.lastName + '_' + s.firstName + '_' + s.birthday;
}

// Leaves the quote of the third field open: Anna gives "Ölz";"Anna";"2008-01-01 without a closing
// quote.
QString csvOf(const StudentRow& s)
{
    return '"' + s.lastName + "\";\"" + s.firstName + "\";\"" + s.birthday;
}

void fillMaps(LookupMaps& maps)
{
    // Course 2 has no entry in the teacher and room maps, rather than an empty one.
    maps.courseName = {{1, "Ma1"}, {2, "Ma2"}, {3, "De \"A\", 1"}, {4, "Bio1"}, {5, "Bio2"}};
    maps.courseSubject = {{1, "Mathe"}, {2, "Mathe"}, {3, "Deutsch"}, {4, "Bio"}, {5, "Bio"}};
    maps.courseTeacher = {{1, "Müller"}, {3, "O'Neil; Ann"}, {4, "Vogel"}, {5, "Vogel"}};
    maps.courseRoom = {{1, "R1"}, {3, "R,2"}, {4, "B1"}, {5, "B1"}};
    maps.courseHours = {{1, "3"}, {2, "3"}, {3, "3"}, {4, "2"}, {5, "2"}};
    maps.courseHoursExport = {{1, "3"}, {2, "3"}, {3, "3"}, {4, "1+1"}, {5, "1+1"}};
    // Election id and student, in the order of the election() calls in buildDataset(): 3 and 4 are
    // Bo's Mathe and Deutsch.
    const QList<QPair<int, StudentRow>> elections{{1, anna}, {2, anna}, {3, bo},  {4, bo},
                                                  {5, zoe},  {6, zoe},  {7, anna}};
    for (const auto& [id, student] : elections) {
        maps.electionStudentName.insert(id, nameOf(student));
        maps.electionStudentCsv.insert(id, csvOf(student));
    }
    for (const StudentRow& s : {anna, bo, zoe})
        maps.studentSex.insert(nameOf(s), s.sex);
    maps.hoursExport2 = {{"3", "3"}, {"2", ""}};
}

} // namespace

QString yearName()
{
    return QStringLiteral("2024/25 \"Süd\"");
}

void buildDataset()
{
    DatasetBuilder data(datasetId, yearName());
    data.student(anna).student(bo).student(zoe);
    // The last two values are tag and desired course; Anna's wish for Ma2 is the one that the
    // placement leaves unfulfilled.
    data.election({anna.lastName, anna.firstName, anna.birthday, "Mathe", 3, "", "Ma2"})
        .election({anna.lastName, anna.firstName, anna.birthday, "Deutsch", 3, "LK", ""})
        .election({bo.lastName, bo.firstName, bo.birthday, "Mathe", 3, "", ""})
        .election({bo.lastName, bo.firstName, bo.birthday, "Deutsch", 3, "", ""})
        .election({zoe.lastName, zoe.firstName, zoe.birthday, "Mathe", 3, "", ""})
        .election({zoe.lastName, zoe.firstName, zoe.birthday, "Bio", 2, "", ""})
        .election({anna.lastName, anna.firstName, anna.birthday, "Bio", 2, "", ""});
    CourseRow ma1{"Mathe", "Ma1", "Müller", 3, "R1", "LK"};
    ma1.minStudents = 1;
    ma1.maxStudents = 2;
    CourseRow de{"Deutsch", "De \"A\", 1", "O'Neil; Ann", 3, "R,2", "t\"1"};
    de.fixedLine = 2;
    data.course(ma1)
        .course({"Mathe", "Ma2", "", 3, "", ""})
        .course(de)
        .course({"Bio", "Bio1", "Vogel", 2, "B1", ""})
        .course({"Bio", "Bio2", "Vogel", 2, "B1", ""});
    SubjectRow mathe{"Mathe", 3};
    mathe.maxPerLine = 2;
    SubjectRow deutsch{"Deutsch", 3};
    deutsch.forceDesires = true;
    SubjectRow bio{"Bio", 2};
    bio.allocateTwoLines = true;
    data.subject(mathe).subject(deutsch).subject(bio);
    HoursRow three{3, 3, 8, 1, 1};
    three.exportText = "3";
    three.export2 = "3";
    HoursRow two{2, 2, 6};
    two.prefix = "G";
    two.exportText = "1+1";
    data.hours(three).hours(two);
    data.maxCoursesPerLine(3, {2, 2});
    data.tag("LK", true).tag("t\"1");
}

void runGroups(RunContext& run, QString* log)
{
    using namespace GroupFixture;
    // The run keeps the pointer to the log, so the log must live as long as the run writes to it.
    run.datasetId = datasetId;
    run.careTeachers = run.careRooms = run.careDesiredCourses = true;
    run.log = log;
    run.yearName = yearName();
    fillMaps(run.maps);

    // Hours 3: eight lines and the extra line. Bo's Deutsch clashes with his
    // Mathe course and goes to the extra line; Anna misses her desired Ma2.
    setGroup({course(1, 1, 2), course(2, 2, 5), course(3, 0, 0), election(1, 0, {0, 1}, 1),
              election(2, 0, {2}), election(3, 1, {0, 1}), election(4, 1, {2}),
              election(5, 2, {0, 1})},
             {keyOf(anna), keyOf(bo), keyOf(zoe)}, 9, 1);
    place(0, 0);
    place(1, 2);
    place(2, 2);
    place(3, 0, 0);
    place(4, 2, 2);
    place(5, 2, 1);
    placeInExtraLine(6);
    place(7, 0, 0);
    finishGroup(run, "3");

    // Hours 2: six lines, no extra line; Bio2 and Anna's Bio stay unplaced.
    setGroup({course(4, 0, 30), course(5, 0, 30), election(6, 0, {0, 1}), election(7, 1, {0, 1})},
             {keyOf(zoe), keyOf(anna)}, 6, 0);
    // Positions start anew with each group: 0 is Bio1 and 2 is Zoe's Bio, while 1 and 3 are left
    // out on purpose.
    place(0, 2);
    place(2, 2, 0);
    finishGroup(run, "2");
}

// The failure note holds the path, so two unreadable files at different paths still compare as
// different.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read " + path.toUtf8();
    return file.readAll();
}

void compareFolder(const QString& goldenRoot, const QString& exportDirectory,
                   const QString& formatFolder)
{
    const QString golden = goldenRoot + '/' + formatFolder;
    // The folder is the year name with its slash turned into an underscore; the quotes stay.
    const QString written =
        exportDirectory + '/' + formatFolder + QStringLiteral("/2024_25 \"Süd\"");
    const QStringList expected = QDir(golden).entryList(QDir::Files, QDir::Name);
    // Without this, a missing golden folder and a missing export folder would pass as two equal
    // empty lists.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(QDir(written).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected) {
        const QByteArray actual = readFile(written + '/' + name);
        const QByteArray wanted = readFile(golden + '/' + name);
        // Prints both contents, since the check below names just the file.
        if (actual != wanted)
            qWarning().noquote() << name << "differs:\n" << actual << "\nexpected:\n" << wanted;
        QVERIFY2(actual == wanted, qPrintable(name));
    }
}

void checkExport(const QString& goldenRoot, const QString& exportDirectory,
                 const QString& formatFolder, const QString& savedInto)
{
    AppSettings settings;
    settings.exportDirectory = exportDirectory;
    // Exactly one of the four is switched on for a known folder name; any other name switches all
    // of them off.
    settings.exportOrvo = formatFolder == QLatin1String("Export-Orvo");
    settings.exportKurs42 = formatFolder == QLatin1String("Export-Kurs42");
    settings.exportNorvakCsv = formatFolder == QLatin1String("Export-Norvak (csv)");
    settings.exportNorvakText = formatFolder == QLatin1String("Export-Norvak (text)");
    // The settings are local, so the global pointer has to be put back before they go. This
    // happens ahead of the checks because a failing QCOMPARE or QVERIFY returns at once and would
    // leave it dangling.
    AppSettings* const previous = currentSettings;
    currentSettings = &settings;
    buildDataset();
    QString log;
    RunContext run;
    runGroups(run, &log);
    // Drops what the groups logged, so that the comparison below sees only the text of
    // writeExports().
    log.clear();
    writeExports(run);
    currentSettings = previous;
    QCOMPARE(log, "\n\n" + savedInto + exportDirectory + '/' + formatFolder +
                      QStringLiteral("/2024_25 \"Süd\".\n"));
    QVERIFY(!run.error);
    compareFolder(goldenRoot, exportDirectory, formatFolder);
}

} // namespace SampleRun
