// The readers of the Kurs42 export files, one table of cases per file: the
// log each gives (from its "Reading file" line on) and the statements it
// adds, after the files it depends on were read.
#include "import/Kurs42Import.h"
#include "support/CsvFiles.h"
#include "support/ImportTexts.h"
#include "support/TestMain.h"

#include <QMap>
#include <QTemporaryDir>

namespace {

using Reader = void (Kurs42Import::*)(const QString&);

// In the order of the import; the block plan is read in two passes.
const QList<QPair<QString, QList<Reader>>> readers{
    {"Schueler.txt", {&Kurs42Import::readStudents}},
    {"Kurse.txt", {&Kurs42Import::readCourses}},
    {"Fachwahlen.txt", {&Kurs42Import::readElections}},
    {"Kursbelegung.txt", {&Kurs42Import::readDesiredCourses}},
    {"Blockplan.txt", {&Kurs42Import::findAdvancedCourses, &Kurs42Import::readFixedLines}},
    {"Blockung.txt", {&Kurs42Import::readYearName}},
};

// Starts the log of each read. The block plan is read twice, so its cases contain this line twice.
QString reading(const QString& file)
{
    return QStringLiteral("Reading file '%1'.\n").arg(file);
}

// Follows the first warning of its kind in a file; later lines with the same problem are then
// handled without a message. The cases therefore put two such lines in a row and expect one
// warning.
const QString moreLines = "There are maybe more lines with a similar problem. Those warnings "
                          "will be skipped now.\n\n";

// For lines that are read in spite of an unusual number of fields. The line number starts at 1
// with the first line after the header. The expected count is a text, because the course file
// allows "7 or 8".
QString fieldCount(int found, const QString& expected, int line)
{
    return QStringLiteral("%1 fields found. Expected %2 fields in line %3. Import might be "
                          "incorrect.\n")
               .arg(QString::number(found), expected, QString::number(line)) +
           moreLines;
}

// For lines with too few fields to be used: they are skipped, unlike the lines that get the
// field-count warning. The wording has to match the log letter for letter.
QString shortLine(int found, const QString& expected, int line)
{
    return QStringLiteral("Only %1 fields found. Exdpected %2 fields in line %3. Please report "
                          "this error.\n")
               .arg(QString::number(found), expected, QString::number(line)) +
           moreLines;
}

// For a line in which no separator occurs often enough to split it. The line is skipped, and the
// notice about further lines does not follow here.
QString unknownSeparator(int line)
{
    return QStringLiteral("Unknown field separator in line %1. Please report this error.\n")
        .arg(line);
}

// The insert for one student of dataset 5, the id that the tests give to Kurs42Import. The values
// come in as finished SQL, with quotes set and apostrophes doubled. With an empty id the column is
// left out, so that the database assigns one.
QString student(const QString& id, const QString& values)
{
    const QString columns = "lastName, firstName, birthday, sex";
    return id.isEmpty() ? QStringLiteral("INSERT INTO table_5_students (%1) VALUES (%2); ")
                              .arg(columns, values)
                        : QStringLiteral("INSERT INTO table_5_students (id, %1) VALUES (%2, %3); ")
                              .arg(columns, id, values);
}

// The caller gives the six values that come from the file, from subject to tag. The rest is the
// same for a new course: five times -1 for the limits and the starting time, and 0 for both fixed
// lines, which means not fixed.
QString course(const QString& id, const QString& values)
{
    const QString columns = "subject, course, teacher, hours, room, tag, minStudents, "
                            "maxStudents, minStudentsInternal, maxStudentsInternal, "
                            "sameStartingTime, fixedLine, fixedLine2";
    const QString all = values + ", -1, -1, -1, -1, -1, 0, 0";
    return id.isEmpty()
               ? QStringLiteral("INSERT INTO table_5_courses (%1) VALUES (%2); ").arg(columns, all)
               : QStringLiteral("INSERT INTO table_5_courses (id, %1) VALUES (%2, %3); ")
                     .arg(columns, id, all);
}

// The caller gives six values, from last name to tag. The desire is empty at first, since
// Kursbelegung.txt is read later and fills it through an update.
QString election(const QString& values)
{
    return QStringLiteral("INSERT INTO table_5_elections (lastName, firstName, birthday, "
                          "subject, hours, tag,  desire) VALUES (%1, ''); ")
        .arg(values);
}

// Shared by the two rows below, whose thirteen values follow this order.
const QString hoursColumns = "hours, placeInto, maxLines, maxSubjectConflicts, "
                             "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, "
                             "prefix, suffix, export, export2";
// Expected once when the value 5 occurs among the hours of courses or elections.
const QString advancedHours = "INSERT INTO table_5_hours (" + hoursColumns +
                              ") VALUES (5, 5, 3, 0, 999, 10, 35, 15, 15, '', '-LK', '2+2+1', "
                              "'5'); ";
// Expected once when the value 3 occurs. Values such as 2 or 4 are counted in the log as hours but
// get no row.
const QString basicHours = "INSERT INTO table_5_hours (" + hoursColumns +
                           ") VALUES (3, 3, 15, 0, 999, 10, 35, 15, 15, '', '-GK', '2+1', '3'); ";

// The first fixing of a course goes to the column fixedLine, each later one to fixedLine2. The
// line is the converted one, counted from 1, not the number in the file.
QString fixedLine(const QString& column, int line, const QString& name)
{
    return QStringLiteral("UPDATE table_5_courses SET %1 = %2 WHERE course = '%3'; ")
        .arg(column, QString::number(line), name);
}

// Marks the subject, not the course. It is expected directly before each fixing that goes to
// fixedLine2.
QString twoLines(const QString& name)
{
    return QStringLiteral("UPDATE table_5_subjects SET allocateTwoLines = 1 WHERE subject = "
                          "'%1'; ")
        .arg(name);
}

// The student is given as "last,first,birthday", which works because no name used here contains a
// comma. Subject and hours are those of the desired course, so the update picks the student's
// election with the same subject and hours.
QString desire(const QString& student, int hours, const QString& subjectName,
               const QString& courseName)
{
    const QStringList names = student.split(',');
    return QStringLiteral("UPDATE table_5_elections SET desire = '%1' WHERE (lastName = '%2' AND "
                          "firstname = '%3' AND birthday = '%4' AND hours = %5 AND subject = "
                          "'%6'); ")
        .arg(courseName, names.value(0), names.value(1), names.value(2), QString::number(hours),
             subjectName);
}

// The texts go into the SQL as they are, so a case with an apostrophe must pass it doubled here
// and single in the log.
QString names(const QString& yearName, const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = '%1', comment = '%2' WHERE "
                          "id =5; ")
        .arg(yearName, comment);
}

// A Schueler.txt line of 15 fields.
QString schueler(const QString& id, const QString& sex, const QString& lastName,
                 const QString& firstName, const QString& birthday)
{
    return QStringList{id,       "2", sex, "Q1", "Q1a", lastName, firstName, "-1",
                       birthday, "",  "",  "",   "",    "",       "0"}
        .join(';');
}

// A Kurse.txt line of 8 fields.
QString kurs(const QString& id, const QString& subjectName, const QString& name,
             const QString& teacher, const QString& hours, const QString& room, const QString& kind)
{
    return QStringList{id, subjectName, name, teacher, hours, room, kind, "0"}.join(';');
}

// A Fachwahlen.txt line of 9 fields.
QString wahl(const QString& student, const QString& subjectName, const QString& kind)
{
    const QStringList names = student.split(',');
    return QStringList{
        names.value(0), names.value(1), names.value(2), "w", subjectName, kind, "", "0", "0"}
        .join(';');
}

// A Kursbelegung.txt line of five fields: three for the student, the sex, which plays no part in
// finding the student, and the course name.
QString belegung(const QString& student, const QString& courseName)
{
    const QStringList names = student.split(',');
    return QStringList{names.value(0), names.value(1), names.value(2), "w", courseName}.join(';');
}

} // namespace

// One test function runs the cases of all six files. The add functions just fill its table, and
// every expected statement is written for dataset 5. The last test runs the whole import on a
// directory with files missing.
class Kurs42FilesTest : public QObject {
    Q_OBJECT

private:
    // These are plain private functions and not slots, because QTest would run each slot as a test
    // of its own.
    void addStudentsCases();
    void addCoursesCases();
    void addElectionsCases();
    void addDesiredCoursesCases();
    void addBlockPlanCases();
    void addYearNameCases();

private slots:
    void readFile_data();
    void readFile();
    void missingFilesLeaveTheirStateEmpty();
};

// The columns are declared once, before the rows, and all add functions depend on their order:
// earlier lines, file, its lines, log, statements.
void Kurs42FilesTest::readFile_data()
{
    QTest::addColumn<QStringList>("prior"); // "File.txt:line", read before the file
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("statements");
    addStudentsCases();
    addCoursesCases();
    addElectionsCases();
    addDesiredCoursesCases();
    addBlockPlanCases();
    addYearNameCases();
}

// Reads the earlier files first, then the tested file with the same Kurs42Import, and compares
// just what the tested file added. A case can thus depend on known students or courses without
// repeating their log and statements.
void Kurs42FilesTest::readFile()
{
    QFETCH(QStringList, prior);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, log);
    QFETCH(QStringList, statements);
    QTemporaryDir dir;
    QMap<QString, QStringList> priorLines;
    for (const QString& entry : prior) {
        // Splits at the first colon, so the line itself may contain more of them. Entries for the
        // same file are collected in the order of the list.
        const qsizetype colon = entry.indexOf(':');
        priorLines[entry.left(colon)] << entry.mid(colon + 1);
    }
    Kurs42Import import(5);
    // Follows the order of the import, not the order of the case's entries, and stops at the
    // tested file. An entry for the tested file or a later one would therefore have no effect.
    for (const auto& [name, fileReaders] : readers) {
        if (name == file)
            break;
        // A file without entries is not read at all, which keeps messages about files that cannot
        // be opened out of these cases.
        if (!priorLines.contains(name))
            continue;
        CsvFiles::write(dir.path(), name, priorLines.value(name));
        for (Reader reader : fileReaders)
            (import.*reader)(dir.path());
    }
    // Marks the ends of log and statements now; everything after them belongs to the tested file.
    const qsizetype logStart = import.log.size();
    const qsizetype statementsStart = import.statements.size();
    CsvFiles::write(dir.path(), file, lines);
    // For the block plan this runs both passes on the same object, as the second needs to know
    // whether the first found "-LK".
    for (const auto& [name, fileReaders] : readers)
        if (name == file)
            for (Reader reader : fileReaders)
                (import.*reader)(dir.path());
    QCOMPARE(import.log.mid(logStart), log);
    QCOMPARE(import.statements.mid(statementsStart), statements);
}

void Kurs42FilesTest::addStudentsCases()
{
    const QString file = "Schueler.txt";
    const QString r = reading(file);
    // The id "0012" is read as the number 12, while "x" and an empty id count as none. Birthdays
    // stay as written in all three forms, since they are compared as texts later on.
    QTest::newRow("students with ids, names and birthday forms")
        << QStringList() << file
        << QStringList{schueler("1", "w", "O'Neil", "Ann", "2008-01-02"),
                       schueler("0012", "m", "Öztürk", "Ümit", "02.03.2008"),
                       schueler("x", "", "Doe", "Jo", "3/4/2008"),
                       schueler("", "d", "Roe", "Al", "")}
        << r + "4 students added.\n\n"
        << QStringList{student("1", "'O''Neil', 'Ann', '2008-01-02', 'w'"),
                       student("12", "'Öztürk', 'Ümit', '02.03.2008', 'm'"),
                       student("", "'Doe', 'Jo', '3/4/2008', ''"),
                       student("", "'Roe', 'Al', '', 'd'")};
    // A student is identified by last name, first name and birthday. The second line differs just
    // in id and sex and is dropped with its id 2; the third has another birthday and is kept.
    QTest::newRow("the same key with another sex is a duplicate")
        << QStringList() << file
        << QStringList{schueler("1", "w", "Doe", "Ann", "2008"),
                       schueler("2", "m", "Doe", "Ann", "2008"),
                       schueler("3", "w", "Doe", "Ann", "2009")}
        << r + "Student Doe_Ann_2008 is two times in the file. Duplicate will be skipped.\n"
               "2 students added.\n\n"
        << QStringList{student("1", "'Doe', 'Ann', '2008', 'w'"),
                       student("3", "'Doe', 'Ann', '2009', 'w'")};
    // The log joins a key with underscores, and both students would read A_B_C_2008 there. The
    // comparison has to keep the three parts separate.
    QTest::newRow("underscores do not join students")
        << QStringList() << file
        << QStringList{schueler("1", "m", "A_B", "C", "2008"),
                       schueler("2", "m", "A", "B_C", "2008")}
        << r + "2 students added.\n\n"
        << QStringList{student("1", "'A_B', 'C', '2008', 'm'"),
                       student("2", "'A', 'B_C', '2008', 'm'")};
    // The second line has 17 fields and would deserve a warning too, but the first has already
    // given it. The surplus fields are ignored.
    QTest::newRow("16 fields warn once, both read")
        << QStringList() << file
        << QStringList{schueler("1", "w", "Doe", "Ann", "2008") + ";x",
                       schueler("2", "w", "Roe", "Bo", "2008") + ";x;y"}
        << r + fieldCount(16, "15", 1) + "2 students added.\n\n"
        << QStringList{student("1", "'Doe', 'Ann', '2008', 'w'"),
                       student("2", "'Roe', 'Bo', '2008', 'w'")};
    // A line needs 14 separators, so fewer fields come from quoted ones.
    // Eight fields end before the birthday: skipped without a message,
    // like the shorter lines; nine are read with the field-count warning.
    QTest::newRow("8 fields skipped silently, 9 read")
        << QStringList() << file
        << QStringList{"1;2;w;Q1;Q1a;Doe;Ann;-1;;;;;;;", "2;2;w;Q1;Q1a;Roe;Bo;\"-1;;;;;;;\"",
                       "3;2;w;Q1;Q1a;Poe;Cy;-1;\"2007;;;;;;\""}
        << r + fieldCount(9, "15", 3) + "2 students added.\n\n"
        << QStringList{student("1", "'Doe', 'Ann', '', 'w'"),
                       student("3", "'Poe', 'Cy', '2007;;;;;;', 'w'")};
    // The four ";;;" and the final "0;" make 13 semicolons, one short of the 14 needed, while
    // joining 15 fields makes 14 commas.
    const QStringList commas{"1",    "2",   "w",   "Q1",  "Q1a", "Doe", "Ann", "-1",
                             "2008", ";;;", ";;;", ";;;", ";;;", "",    "0;"};
    // Here joining gives 14 semicolons and the fields contain 4+4+4+2 = 14 commas. Both would do,
    // and the semicolon comes first.
    const QStringList semicolons{"2",    "2",    "w",    "Q1",   "Q1a", "Roe", "Bo", "-1",
                                 "2008", ",,,,", ",,,,", ",,,,", ",,",  "",    "0"};
    QTest::newRow("13 semicolons and 14 commas split at the commas, 14 and 14 at the semicolons")
        << QStringList() << file << QStringList{commas.join(','), semicolons.join(';')}
        << r + "2 students added.\n\n"
        << QStringList{student("1", "'Doe', 'Ann', '2008', 'w'"),
                       student("2", "'Roe', 'Bo', '2008', 'w'")};
    // The length is reported, but the name is neither cut nor the student dropped.
    const QString longName(101, QLatin1Char('n'));
    QTest::newRow("last name of 101 characters stored whole")
        << QStringList() << file << QStringList{schueler("1", "w", longName, "Ann", "2008")}
        << r + "Name " + longName + " is too large.\n1 students added.\n\n"
        << QStringList{student("1", "'" + longName + "', 'Ann', '2008', 'w'")};
    // A semicolon inside quotes belongs to the field, and a doubled quote stands for one. Quotes
    // around a whole field are removed.
    QTest::newRow("quoted fields")
        << QStringList() << file
        << QStringList{"1;2;\"w\";\"Q1\";\"Q1\";\"Smith; Jr.\";\"\"\"Bo\"\"\";-1;"
                       "\"2008\";;;;;;0"}
        << r + "1 students added.\n\n"
        << QStringList{student("1", "'Smith; Jr.', '\"Bo\"', '2008', 'w'")};
    // The file still has its header line, so a count of 0 shows that this line is not taken for a
    // student.
    QTest::newRow("header only") << QStringList() << file << QStringList()
                                 << r + "0 students added.\n\n"
                                 << QStringList();
}

void Kurs42FilesTest::addCoursesCases()
{
    const QString file = "Kurse.txt";
    const QString r = reading(file);
    // The match is exact: " --" with a blank and a single "-" are kept as names. In the kind
    // column "--" is an ordinary value and becomes the tag. One subject is added, because all
    // three courses are M with 3 hours.
    QTest::newRow("'--' means no teacher or room, not no kind")
        << QStringList() << file
        << QStringList{kurs("1", "M", "M-GK1", "--", "3", "--", "--"),
                       kurs("2", "M", "M-GK2", "-", "3", " --", "GK"),
                       kurs("3", "M", "M-GK3", " --", "3", "-", "GK")}
        << r + "3 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3),
                       course("1", "'M', 'M-GK1', '', 3, '', '--'"),
                       course("2", "'M', 'M-GK2', '-', 3, ' --', 'GK'"),
                       course("3", "'M', 'M-GK3', ' --', 3, '-', 'GK'")};
    // The course is kept with 1 hour rather than skipped. The kind X has no usual number of hours,
    // so no second message about the hours appears.
    QTest::newRow("hours 0, -3 and a letter become 1")
        << QStringList() << file
        << QStringList{kurs("1", "A", "A1", "T", "0", "R", "X"),
                       kurs("2", "B", "B1", "T", "-3", "R", "X"),
                       kurs("3", "C", "C1", "T", "x", "R", "X")}
        << r + "0 is not a valid hour value. It is changed to value 1.\n"
               "-3 is not a valid hour value. It is changed to value 1.\n"
               "x is not a valid hour value. It is changed to value 1.\n"
               "3 courses added.\n3 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "A", 1), course("1", "'A', 'A1', 'T', 1, 'R', 'X'"),
                       ImportTexts::subject(5, "B", 1), course("2", "'B', 'B1', 'T', 1, 'R', 'X'"),
                       ImportTexts::subject(5, "C", 1), course("3", "'C', 'C1', 'T', 1, 'R', 'X'")};
    // A refused line leaves nothing behind, not even its subject or a remark on the hours of a GK.
    // 99 is still allowed, and A is added with the hours of the second line.
    QTest::newRow("hours above 99 refused")
        << QStringList() << file
        << QStringList{kurs("1", "A", "A1", "T", "500", "R", "GK"),
                       kurs("2", "A", "A2", "T", "99", "R", "X")}
        << r + "Hours 500 in line 1 of file 'Kurse.txt' are more than 99. Line skipped.\n"
               "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "A", 99),
                       course("2", "'A', 'A2', 'T', 99, 'R', 'X'")};
    // A subject is kept once per number of hours, so D appears with 4 and with 5. The first line
    // is reported because an LK normally has 5 hours, the second because it differs from the
    // first. The third repeats the 4 hours and brings neither a message nor a new subject.
    QTest::newRow("LK at 4 then at 5 hours")
        << QStringList() << file
        << QStringList{kurs("1", "D", "D-LK1", "T", "4", "R", "LK"),
                       kurs("2", "D", "D-LK2", "T", "5", "R", "LK"),
                       kurs("3", "D", "D-LK3", "T", "4", "R", "LK")}
        << r + "D LK has 4 hours.\nCourses with D LK have different number of hours.\n"
               "3 courses added.\n2 subjects (by hours) added.\n\n"
        << QStringList{
               ImportTexts::subject(5, "D", 4), course("1", "'D', 'D-LK1', 'T', 4, 'R', 'LK'"),
               ImportTexts::subject(5, "D", 5), course("2", "'D', 'D-LK2', 'T', 5, 'R', 'LK'"),
               course("3", "'D', 'D-LK3', 'T', 4, 'R', 'LK'")};
    // Chained calls of arg() would take a "%1" or "%2" from the file for a placeholder and put the
    // next value there. Subject and course name must come through unchanged in log and statements.
    QTest::newRow("placeholders in the file's texts stay as they stand")
        << QStringList() << file
        << QStringList{kurs("1", "%2", "%1-LK1", "T", "4", "R", "LK"),
                       kurs("2", "%2", "%1-LK2", "T", "5", "R", "LK")}
        << r + "%2 LK has 4 hours.\nCourses with %2 LK have different number of hours.\n"
               "2 courses added.\n2 subjects (by hours) added.\n\n"
        << QStringList{
               ImportTexts::subject(5, "%2", 4), course("1", "'%2', '%1-LK1', 'T', 4, 'R', 'LK'"),
               ImportTexts::subject(5, "%2", 5), course("2", "'%2', '%1-LK2', 'T', 5, 'R', 'LK'")};
    // No message comes for PJK with 3 hours, GK with 3 and VTF with 2; other hours for these kinds
    // are reported, but the courses are kept as they are. The kind "gk" is not recognised as GK,
    // so its 7 hours pass without a remark.
    QTest::newRow("plausible hours per kind")
        << QStringList() << file << QStringList{kurs("1", "P", "P1", "T", "3", "R", "PJK"),
                                                kurs("2", "Q", "Q1", "T", "4", "R", "PJK"),
                                                kurs("3", "E", "E1", "T", "3", "R", "GK"),
                                                kurs("4", "F", "F1", "T", "2", "R", "GK"),
                                                kurs("5", "G", "G1", "T", "2", "R", "VTF"),
                                                kurs("6", "H", "H1", "T", "3", "R", "VTF"),
                                                kurs("7", "I", "I1", "T", "2", "R", "ZK"),
                                                kurs("8", "J", "J1", "T", "7", "R", "gk")}
        << r + "Q PJK has 4 hours.\nF GK has 2 hours.\nH VTF has 3 hours.\nI ZK has 2 hours.\n"
               "8 courses added.\n8 subjects (by hours) added.\n\n"
        << QStringList{
               ImportTexts::subject(5, "P", 3), course("1", "'P', 'P1', 'T', 3, 'R', 'PJK'"),
               ImportTexts::subject(5, "Q", 4), course("2", "'Q', 'Q1', 'T', 4, 'R', 'PJK'"),
               ImportTexts::subject(5, "E", 3), course("3", "'E', 'E1', 'T', 3, 'R', 'GK'"),
               ImportTexts::subject(5, "F", 2), course("4", "'F', 'F1', 'T', 2, 'R', 'GK'"),
               ImportTexts::subject(5, "G", 2), course("5", "'G', 'G1', 'T', 2, 'R', 'VTF'"),
               ImportTexts::subject(5, "H", 3), course("6", "'H', 'H1', 'T', 3, 'R', 'VTF'"),
               ImportTexts::subject(5, "I", 2), course("7", "'I', 'I1', 'T', 2, 'R', 'ZK'"),
               ImportTexts::subject(5, "J", 7), course("8", "'J', 'J1', 'T', 7, 'R', 'gk'")};
    // A missing or unreadable id does not cost the course: it is inserted without one. "007" is
    // read as 7.
    QTest::newRow("ids: letter, empty, leading zeros")
        << QStringList() << file
        << QStringList{kurs("x", "M", "M1", "T", "3", "R", "GK"),
                       kurs("", "M", "M2", "T", "3", "R", "GK"),
                       kurs("007", "M", "M3", "T", "3", "R", "GK")}
        << r + "3 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3), course("", "'M', 'M1', 'T', 3, 'R', 'GK'"),
                       course("", "'M', 'M2', 'T', 3, 'R', 'GK'"),
                       course("7", "'M', 'M3', 'T', 3, 'R', 'GK'")};
    // Just the first seven fields are used, so a missing eighth does no harm. The second line with
    // 10 fields comes after the one warning.
    QTest::newRow("9 fields warn once and are read, 7 need no warning")
        << QStringList() << file
        << QStringList{kurs("1", "M", "M1", "T", "3", "R", "GK") + ";9",
                       kurs("2", "M", "M2", "T", "3", "R", "GK") + ";9;10", "3;M;M3;T;3;R;GK"}
        << r + fieldCount(9, "7 or 8", 1) + "3 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3), course("1", "'M', 'M1', 'T', 3, 'R', 'GK'"),
                       course("2", "'M', 'M2', 'T', 3, 'R', 'GK'"),
                       course("3", "'M', 'M3', 'T', 3, 'R', 'GK'")};
    // Six fields end before the course kind: a short line.
    QTest::newRow("6 and 5 fields are short lines, one message")
        << QStringList() << file
        << QStringList{"1;M;M1;T;3;R", "2;M;M2;T;3;R", "3;M;M3;T;3", "4;M;M4;T;3;R;GK"}
        << r + shortLine(6, "7 or 8", 1) + unknownSeparator(3) +
               "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3),
                       course("4", "'M', 'M4', 'T', 3, 'R', 'GK'")};
    // The separator is found for each line, and the comma inside the quotes remains part of the
    // course name.
    QTest::newRow("comma separated")
        << QStringList() << file << QStringList{"1,M,\"M,1\",T,3,R,GK,0"}
        << r + "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3),
                       course("1", "'M', 'M,1', 'T', 3, 'R', 'GK'")};
    const QString longText(101, QLatin1Char('t'));
    // The teacher is checked before the room, so the message with the added "r" comes second. Both
    // texts are stored in full.
    QTest::newRow("long texts reported in field order")
        << QStringList() << file
        << QStringList{kurs("1", "M", "M1", longText, "3", longText + "r", "GK")}
        << r + "Name " + longText + " is too large.\nName " + longText +
               "r is too large.\n1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3),
                       course("1", "'M', 'M1', '" + longText + "', 3, '" + longText + "r', 'GK'")};
}

void Kurs42FilesTest::addElectionsCases()
{
    const QString file = "Fachwahlen.txt";
    const QString r = reading(file);
    const QString ann = "Doe,Ann,2008";
    const QString annValues = "'Doe', 'Ann', '2008'";
    // The student that most cases share. With her known, no insert for a student is expected.
    const QStringList known{"Schueler.txt:" + schueler("1", "w", "Doe", "Ann", "2008")};
    // LK1 is looked up as LK and gets the 4 hours of the course. The subject D with 4 hours exists
    // since the course file, so none is added. The log counts one hours value, but 4 has no hours
    // row.
    QTest::newRow("LK1 with an LK course of its subject")
        << QStringList(known +
                       QStringList{"Kurse.txt:" + kurs("1", "D", "D-LK1", "T", "4", "R", "LK")})
        << file << QStringList{wahl(ann, "D", "LK1")}
        << r + "1 Electives added.\n1 hours added.\n\n"
        << QStringList{election(annValues + ", 'D', 4, 'LK1'")};
    // All three forms are looked up as LK and fall back to 5 hours. The message comes once per
    // subject, for D and for E, as the later elections of D find the hours set by the first.
    QTest::newRow("LK1, LK2 and LK without an LK course: 5 hours, one message")
        << known << file
        << QStringList{wahl(ann, "D", "LK1"), wahl(ann, "D", "LK2"), wahl(ann, "D", "LK"),
                       wahl(ann, "E", "LK2")}
        << r + "Missing 'Kursart'=LK. Hours are set to 5.\n"
               "Missing 'Kursart'=LK. Hours are set to 5.\n"
               "2 subjects (by hours) added.\n4 Electives added.\n1 hours added.\n\n"
        << QStringList{ImportTexts::subject(5, "D", 5),
                       election(annValues + ", 'D', 5, 'LK1'"),
                       election(annValues + ", 'D', 5, 'LK2'"),
                       election(annValues + ", 'D', 5, 'LK'"),
                       ImportTexts::subject(5, "E", 5),
                       election(annValues + ", 'E', 5, 'LK2'"),
                       advancedHours};
    // AB3 and GKS are both looked up as GK and get its 4 hours. S has a VTF course with 2 hours; K
    // has none and falls back to 3. The values 4, 2 and 3 make three hours, and just the 3 has a
    // row.
    QTest::newRow("AB3 takes the GK course's hours, VTF its own kind's")
        << QStringList(known +
                       QStringList{"Kurse.txt:" + kurs("1", "M", "M-GK1", "T", "4", "R", "GK"),
                                   "Kurse.txt:" + kurs("2", "S", "S-V1", "T", "2", "R", "VTF")})
        << file
        << QStringList{wahl(ann, "M", "AB3"), wahl(ann, "M", "GKS"), wahl(ann, "S", "VTF"),
                       wahl(ann, "K", "VTF")}
        << r + "Missing 'Kursart'=VTF. Hours are set to 3.\n"
               "1 subjects (by hours) added.\n4 Electives added.\n3 hours added.\n\n"
        << QStringList{
               election(annValues + ", 'M', 4, 'AB3'"), election(annValues + ", 'M', 4, 'GKS'"),
               election(annValues + ", 'S', 2, 'VTF'"), ImportTexts::subject(5, "K", 3),
               election(annValues + ", 'K', 3, 'VTF'"), basicHours};
    // As "lk1" is not known, the LK course of D does not help and the hours fall back to 3. D is
    // then added a second time with 3 hours. Both hours rows follow, the 5 coming from the course
    // alone.
    QTest::newRow("kinds are case-sensitive: lk1 is no LK")
        << QStringList(known +
                       QStringList{"Kurse.txt:" + kurs("1", "D", "D-LK1", "T", "5", "R", "LK")})
        << file << QStringList{wahl(ann, "D", "lk1")}
        << r + "Missing 'Kursart'=lk1. Hours are set to 3.\n"
               "1 subjects (by hours) added.\n1 Electives added.\n2 hours added.\n\n"
        << QStringList{ImportTexts::subject(5, "D", 3), election(annValues + ", 'D', 3, 'lk1'"),
                       advancedHours, basicHours};
    // A student missing from Schueler.txt is added at the first election, here Roe once for two
    // lines. The sex stays empty although the line has "m". The third line has no birthday, and
    // the empty text is part of the key.
    QTest::newRow("new students, 8 fields warn, 10 do not")
        << QStringList() << file
        << QStringList{"Roe;Bo;2007;m;M;GK;;0", "Roe;Bo;2007;m;E;GK;;0;0;x",
                       "Poe;Cy;;m;M;GK;;0;0;x;y"}
        << r + fieldCount(8, "10", 1) + "Missing 'Kursart'=GK. Hours are set to 3.\n" +
               "Missing 'Kursart'=GK. Hours are set to 3.\n"
               "2 students added.\n2 subjects (by hours) added.\n3 Electives added.\n"
               "1 hours added.\n\n"
        << QStringList{
               student("", "'Roe', 'Bo', '2007', ''"),        ImportTexts::subject(5, "M", 3),
               election("'Roe', 'Bo', '2007', 'M', 3, 'GK'"), ImportTexts::subject(5, "E", 3),
               election("'Roe', 'Bo', '2007', 'E', 3, 'GK'"), student("", "'Poe', 'Cy', '', ''"),
               election("'Poe', 'Cy', '', 'M', 3, 'GK'"),     basicHours};
    // The last semicolon is quoted, so there are enough separators but only five fields, and the
    // line is skipped. Equal elections are both kept, unlike equal students.
    QTest::newRow("5 fields are short, a repeated election is kept")
        << known << file
        << QStringList{"Doe;Ann;2008;w;\"M;\"", wahl(ann, "M", "X"), wahl(ann, "M", "X")}
        << r + shortLine(5, "10", 1) + "Missing 'Kursart'=X. Hours are set to 3.\n" +
               "1 subjects (by hours) added.\n2 Electives added.\n1 hours added.\n\n"
        << QStringList{ImportTexts::subject(5, "M", 3), election(annValues + ", 'M', 3, 'X'"),
                       election(annValues + ", 'M', 3, 'X'"), basicHours};
    // The hours of courses count too: 5 comes from the course D1, which nobody elects here, and 2
    // from S1. The student is new, since no student file was read.
    QTest::newRow("5 and 2 hours: two hours values, only the 5 hours row")
        << QStringList{"Kurse.txt:" + kurs("1", "D", "D1", "T", "5", "R", "LK"),
                       "Kurse.txt:" + kurs("2", "S", "S1", "T", "2", "R", "VTF")}
        << file << QStringList{wahl(ann, "S", "VTF")}
        << r + "1 students added.\n1 Electives added.\n2 hours added.\n\n"
        << QStringList{student("", annValues + ", ''"), election(annValues + ", 'S', 2, 'VTF'"),
                       advancedHours};
    // Without courses and elections there is no hours value, so neither of the two rows is added
    // by default.
    QTest::newRow("an empty file gives no hours rows")
        << QStringList() << file << QStringList() << r + "0 Electives added.\n0 hours added.\n\n"
        << QStringList();
}

void Kurs42FilesTest::addDesiredCoursesCases()
{
    const QString file = "Kursbelegung.txt";
    const QString r = reading(file);
    // Ann comes from the student file and Bo just from an election, which must be enough to know
    // him.
    const QStringList known{"Schueler.txt:" + schueler("1", "w", "Doe", "Ann", "2008"),
                            "Kurse.txt:" + kurs("1", "M", "M-GK1", "T", "3", "R", "GK"),
                            "Kurse.txt:" + kurs("2", "D", "D-LK1", "T", "5", "R", "LK"),
                            "Fachwahlen.txt:" + wahl("Roe,Bo,2007", "M", "GK")};
    // Subject and hours in the update come from the course: M-GK1 stands for M with 3 hours, D-LK1
    // for D with 5. The kinds of the elections are not compared.
    QTest::newRow("known students and courses")
        << known << file
        << QStringList{belegung("Doe,Ann,2008", "M-GK1"), belegung("Roe,Bo,2007", "D-LK1")}
        << r + "2 desired courses added.\n\n"
        << QStringList{desire("Doe,Ann,2008", 3, "M", "M-GK1"),
                       desire("Roe,Bo,2007", 5, "D", "D-LK1")};
    // The birthday 2009 alone makes Ann unknown, as all three parts of the key must match. When
    // nothing is added, the closing line with the count is missing as well.
    QTest::newRow("unknown student and unknown course skipped")
        << known << file
        << QStringList{belegung("Doe,Ann,2009", "M-GK1"), belegung("Doe,Ann,2008", "X-GK1")}
        << r + "Unknown student found: Doe, Ann, 2009\nHis desired course will be skiped.\n"
               "Unknown course found: X-GK1\nThis desired course will be skiped.\n"
        << QStringList();
    // The first line has enough separators, but the quoted one leaves just four fields. Lines with
    // six and seven fields are read without a field-count warning, unlike in the other files.
    QTest::newRow("short and long lines")
        << known << file
        << QStringList{"Doe;Ann;2008;\"w;\"", belegung("Doe,Ann,2008", "M-GK1") + ";x",
                       "Doe;Ann;2008;w;D-LK1;x;y"}
        << r + shortLine(4, "5", 1) + "2 desired courses added.\n\n"
        << QStringList{desire("Doe,Ann,2008", 3, "M", "M-GK1"),
                       desire("Doe,Ann,2008", 5, "D", "D-LK1")};
}

void Kurs42FilesTest::addBlockPlanCases()
{
    const QString file = "Blockplan.txt";
    const QString twoReadings = reading(file);
    // D-LK1 is the one course whose name contains "-LK"; a case chooses the conversion by using it
    // or leaving it out. What counts is its place in the block plan, not in the course file.
    const QStringList courses{"Kurse.txt:" + kurs("1", "M", "M1", "T", "3", "R", "GK"),
                              "Kurse.txt:" + kurs("2", "D", "D-LK1", "T", "5", "R", "LK"),
                              "Kurse.txt:" + kurs("3", "K", "K1", "T", "3", "R", "GK"),
                              "Kurse.txt:" + kurs("4", "E", "E1", "T", "3", "R", "GK")};
    QTest::newRow("without -LK every line moves up by one")
        << courses << file << QStringList{"0;M1;1", "5;K1;1"}
        << twoReadings + "No LK found.\n" + twoReadings +
               "0 courses didn't got a fixed line.\n2 courses got a fixed line.\n\n"
        << QStringList{fixedLine("fixedLine", 1, "M1"), fixedLine("fixedLine", 6, "K1")};
    // A course without "-LK" in line 1 would land in line 0, which means
    // no fixed line; it is reported as an unknown line and not counted.
    QTest::newRow("with -LK the other courses move down by one")
        << courses << file << QStringList{"0;D-LK1;1", "3;M1;1", "1;K1;1", "0;E1;1"}
        << twoReadings + "Found LK.\n" + twoReadings +
               "Fixing course K1 skipped, because of an unknown line.\n"
               "Fixing course E1 skipped, because of an unknown line.\n"
               "0 courses didn't got a fixed line.\n2 courses got a fixed line.\n\n"
        << QStringList{fixedLine("fixedLine", 1, "D-LK1"), fixedLine("fixedLine", 2, "M1")};
    // K1 stands in 1, 4 and 6, which become 2, 5 and 7. The first goes to fixedLine; the other two
    // both go to fixedLine2, where the 7 replaces the 5 when the statements run. The log counts
    // the four fixings, not the two courses.
    QTest::newRow("two and three fixings make a two-line subject")
        << courses << file << QStringList{"1;K1;1", "4;K1;1", "6;K1;1", "2;M1;1"}
        << twoReadings + "No LK found.\n" + twoReadings +
               "0 courses didn't got a fixed line.\n4 courses got a fixed line.\n\n"
        << QStringList{fixedLine("fixedLine", 2, "K1"),  twoLines("K"),
                       fixedLine("fixedLine2", 5, "K1"), twoLines("K"),
                       fixedLine("fixedLine2", 7, "K1"), fixedLine("fixedLine", 3, "M1")};
    // A flag of 0 or an empty one means not fixed, which gives the count of 2. A letter, a
    // negative number and 2147483647 are unknown lines; adding one to the last would overflow an
    // int. These and the unknown course X9 are in neither count.
    QTest::newRow("not fixed, unknown line, unknown course")
        << courses << file
        << QStringList{"1;M1;0", "2;K1;", "x;E1;1", "3;X9;1", "-5;M1;1", "2147483647;K1;1"}
        << twoReadings + "No LK found.\n" + twoReadings +
               "Fixing course E1 skipped, because of an unknown line.\n"
               "Unknown course found: X9\nThis desired course will be skiped.\n"
               "Fixing course M1 skipped, because of an unknown line.\n"
               "Fixing course K1 skipped, because of an unknown line.\n"
               "2 courses didn't got a fixed line.\n0 courses got a fixed line.\n\n"
        << QStringList();
    // Two fields end before the flag: skipped without a message in both
    // passes; the first pass still finds the "-LK" in it.
    QTest::newRow("short lines, long lines and separators")
        << courses << file << QStringList{"0;\"D-LK1;\"", "4|M1|1|x", "7", "2,D-LK1,1"}
        << twoReadings + unknownSeparator(3) + "Found LK.\n" + twoReadings + fieldCount(4, "3", 2) +
               unknownSeparator(3) +
               "0 courses didn't got a fixed line.\n2 courses got a fixed line.\n\n"
        << QStringList{fixedLine("fixedLine", 3, "M1"), fixedLine("fixedLine", 3, "D-LK1")};
}

void Kurs42FilesTest::addYearNameCases()
{
    const QString file = "Blockung.txt";
    const QString r = reading(file);
    // The comment joins Jahr, Abschnitt and Bezeichnung with " - ", and keys that are not known
    // are ignored.
    QTest::newRow("year name and comment")
        << QStringList() << file
        << QStringList{"Jahrgang=Q1", "Jahr=2024", "Abschnitt=1", "Bezeichnung=Test", "Other=x"}
        << r + "Year name Q1 and comment 2024 - 1 - Test added.\n\n"
        << QStringList{names("Q1", "2024 - 1 - Test")};
    // The order in the file does not matter. Blanks around a value are kept, which gives the
    // double blank before " - 2". The apostrophe is doubled for the statement but not for the log.
    QTest::newRow("without Bezeichnung the comment ends in ' - '")
        << QStringList() << file << QStringList{"Jahr= 2024 ", "Abschnitt=2", "Jahrgang=O'Q"}
        << r + "Year name O'Q and comment  2024  - 2 -  added.\n\n"
        << QStringList{names("O''Q", " 2024  - 2 - ")};
    // "jahr" in lower case and " Jahr" with a leading blank are not recognised. With none of the
    // three parts found, the comment is empty and has no separators.
    QTest::newRow("a later Jahrgang wins, keys are exact")
        << QStringList() << file << QStringList{"Jahrgang=Q1", "jahr=1", " Jahr=2", "Jahrgang=Q2"}
        << r + "Year name Q2 and comment  added.\n\n"
        << QStringList{names("Q2", "")};
    // Year name and comment are each checked for length, in this order, and then stored uncut.
    const QString longYear(101, QLatin1Char('y'));
    QTest::newRow("long year name and comment stored whole")
        << QStringList() << file << QStringList{"Jahrgang=" + longYear, "Bezeichnung=" + longYear}
        << r + "Year name " + longYear + " is too large.\nComment " + longYear +
               " is too large.\nYear name " + longYear + " and comment " + longYear + " added.\n\n"
        << QStringList{names(longYear, longYear)};
}

// Runs the whole import with two of the six files present. A missing file is reported and the next
// one is read, each working with what is known so far.
void Kurs42FilesTest::missingFilesLeaveTheirStateEmpty()
{
    QTemporaryDir dir;
    // The line is well formed, but its student cannot be known without Schueler.txt and
    // Fachwahlen.txt, so it must be skipped.
    CsvFiles::write(dir.path(), "Kursbelegung.txt", {belegung("Doe,Ann,2008", "M-GK1")});
    // The header line is itself a Jahrgang entry here, and the year name must still come out as
    // Q1.
    CsvFiles::write(dir.path(), "Blockung.txt", {"Jahrgang=Q1"}, "Jahrgang=ignored");
    Kurs42Import import(5);
    import.readDirectory(dir.path());
    // The block plan is missing for both passes, and the search still gives its answer "No LK
    // found." in between. The files that cannot be opened give no counts.
    QCOMPARE(import.log, QString("Can't open file 'Schueler.txt'.\n"
                                 "Can't open file 'Kurse.txt'.\n"
                                 "Can't open file 'Fachwahlen.txt'.\n"
                                 "Reading file 'Kursbelegung.txt'.\n"
                                 "Unknown student found: Doe, Ann, 2008\n"
                                 "His desired course will be skiped.\n"
                                 "Can't open file 'Blockplan.txt'.\n"
                                 "No LK found.\n"
                                 "Can't open file 'Blockplan.txt'.\n"
                                 "Reading file 'Blockung.txt'.\n"
                                 "Year name Q1 and comment  added.\n\n"));
    // The year name is the one thing to store: no hours rows are added, since no course or
    // election gave a value.
    QCOMPARE(import.statements, QStringList{names("Q1", "")});
}

NORVAK_TEST_MAIN(Kurs42FilesTest)
#include "tst_kurs42files.moc"
