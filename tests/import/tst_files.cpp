// The readers of the seven own csv files, one table of cases per file: the
// log each gives (from its "Reading file" line on) and the statements it adds.
#include "import/NorvakCsvImport.h"
#include "support/CsvFiles.h"
#include "support/TestMain.h"

#include <QMap>

namespace {

using Reader = void (NorvakCsvImport::*)(const QString&);

// Readers by file name, held as pointers to members that take the folder, not the file. readFile
// looks up a case's file with value(), which gives a null pointer for a name that is no key, and
// calling through that is undefined behaviour. A new csv file therefore needs its entry here
// before it gets cases.
const QMap<QString, Reader> readers{
    {"Tags.csv", &NorvakCsvImport::readTags},
    {"Students.csv", &NorvakCsvImport::readStudents},
    {"Hours.csv", &NorvakCsvImport::readHours},
    {"Hours_max_courses_per_line.csv", &NorvakCsvImport::readMaxCoursesPerLine},
    {"Subjects.csv", &NorvakCsvImport::readSubjects},
    {"Courses.csv", &NorvakCsvImport::readCourses},
    {"Elections.csv", &NorvakCsvImport::readElections},
};

QString reading(const QString& file)
{
    return QStringLiteral("Reading file '%1'.\n").arg(file);
}

QString fieldCount(int found, int expected, int line)
{
    return QStringLiteral("%1 fields found. Expected %2 fields in line %3. Import might be "
                          "incorrect.\nThere are maybe more lines with a similar problem. Those "
                          "warnings will be skipped now.\n\n")
        .arg(found)
        .arg(expected)
        .arg(line);
}

// Unlike the field count warning, this one comes for each line concerned, and such a line is
// neither stored nor counted.
QString unknownSeparator(int line)
{
    return QStringLiteral("Unknown field separator in line %1. Please report this error.\n")
        .arg(line);
}

// Columns count from 1 with the id as column 1, so the -1 in "1,Exam,-1" is tooSmall("-1", 1, 3).
// The line is still stored, with the field's default in place of the value. The spelling is
// compared letter by letter with the log, so it has to stay as the reader writes it.
QString tooSmall(const QString& value, int line, int column)
{
    return QStringLiteral("Number %1 in line %2 coloumn %3 is too small.\n")
        .arg(value)
        .arg(line)
        .arg(column);
}

// Values is the finished SQL list: the case itself supplies the quotes around text and the doubled
// apostrophes. An empty id picks the form without the id column, which is expected when the csv id
// is empty or not a number.
QString tag(const QString& id, const QString& values)
{
    // The space after the semicolon belongs to the statement and is compared too.
    return id.isEmpty()
               ? QStringLiteral("INSERT INTO table_5_tags (tag, forceDesires) VALUES (%1); ")
                     .arg(values)
               : QStringLiteral("INSERT INTO table_5_tags (id, tag, forceDesires) VALUES (%1, "
                                "%2); ")
                     .arg(id, values);
}

QString student(const QString& id, const QString& values)
{
    // One column list serves both forms, so they can't drift apart. The arg call with several
    // arguments fills the markers in one pass, so a %1 inside values would stay plain text.
    const QString columns = QStringLiteral("lastName, firstName, birthday, sex");
    return id.isEmpty() ? QStringLiteral("INSERT INTO table_5_students (%1) VALUES (%2); ")
                              .arg(columns, values)
                        : QStringLiteral("INSERT INTO table_5_students (id, %1) VALUES (%2, %3); ")
                              .arg(columns, id, values);
}

// Takes 13 values after the id, in the order of the column names. The last four are text, so even
// a numeric export2 has to be given in quotes, as '3'. There is no form without an id here.
QString hours(const QString& id, const QString& values)
{
    return QStringLiteral("INSERT INTO table_5_hours (id, hours, placeInto, maxLines, "
                          "maxSubjectConflicts, maxCourseConflicts, minStudents, maxStudents, "
                          "maxLower, maxHigher, prefix, suffix, export, export2) VALUES (%1, "
                          "%2); ")
        .arg(id, values);
}

QString maxPerLine(const QString& id, const QString& values)
{
    QStringList columns{"hours"};
    // Names line1 to line25. With id and hours that makes 27 columns, the number of fields the
    // file's lines are expected to have.
    for (int k = 1; k <= 25; ++k)
        columns << QStringLiteral("line%1").arg(k);
    return QStringLiteral(
               "INSERT INTO table_5_hours_max_courses_per_line (id, %1) VALUES (%2, %3); ")
        .arg(columns.join(", "), id, values);
}

// The nine values follow the order of the csv fields after the id. Fields left empty show up as 0
// for maxPerLine, allocateTwoLines and forceDesires and as -1 for the four limits.
QString subject(const QString& id, const QString& values)
{
    const QString columns = QStringLiteral("subject, hours, maxPerLine, allocateTwoLines, "
                                           "forceDesires, minStudents, maxStudents, maxLower, "
                                           "maxHigher");
    return id.isEmpty() ? QStringLiteral("INSERT INTO table_5_subjects (%1) VALUES (%2); ")
                              .arg(columns, values)
                        : QStringLiteral("INSERT INTO table_5_subjects (id, %1) VALUES (%2, %3); ")
                              .arg(columns, id, values);
}

// The subject a course or an election creates.
QString newSubject(const QString& name, int hours)
{
    // Name and hours come from the course or election line, the rest are the defaults of an
    // otherwise empty subject line, and there is no id. The name is put between the quotes
    // unchanged, so a caller has to pass apostrophes already doubled, as in "Latin''s".
    return subject(QString(),
                   QStringLiteral("'%1', %2, 0, 0, 0, -1, -1, -1, -1").arg(name).arg(hours));
}

QString course(const QString& id, const QString& values)
{
    // The order differs from the csv line, where the course stands before the subject and the
    // hours before the teacher. The two Internal columns have no csv field and are expected as -1,
    // so 11 fields after the id become 13 values.
    const QString columns = QStringLiteral("subject, course, teacher, hours, room, tag, "
                                           "minStudents, maxStudents, minStudentsInternal, "
                                           "maxStudentsInternal, sameStartingTime, fixedLine, "
                                           "fixedLine2");
    return id.isEmpty() ? QStringLiteral("INSERT INTO table_5_courses (%1) VALUES (%2); ")
                              .arg(columns, values)
                        : QStringLiteral("INSERT INTO table_5_courses (id, %1) VALUES (%2, %3); ")
                              .arg(columns, id, values);
}

QString election(const QString& id, const QString& values)
{
    // The two spaces before desire are part of the expected text. Tidying them here would fail the
    // cases that expect an election statement.
    const QString columns =
        QStringLiteral("lastName, firstName, birthday, subject, hours, tag,  desire");
    return id.isEmpty() ? QStringLiteral("INSERT INTO table_5_elections (%1) VALUES (%2); ")
                              .arg(columns, values)
                        : QStringLiteral("INSERT INTO table_5_elections (id, %1) VALUES (%2, %3); ")
                              .arg(columns, id, values);
}

// Joins the copies without a separator at either end, so repeated("3", 2) is "3, 3" and callers
// add the ", " that links it to other values.
QString repeated(const QString& text, int times)
{
    QStringList copies;
    for (int i = 0; i < times; ++i)
        copies << text;
    return copies.join(", ");
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private:
    // These are plain members, not slots, because Qt Test runs private slots as tests of their
    // own.
    void addTagsCases();
    void addStudentsCases();
    void addHoursCases();
    void addMaxCoursesPerLineCases();
    void addSubjectsCases();
    void addCoursesCases();
    void addElectionsCases();

private slots:
    // Qt Test pairs this with readFile by the _data suffix: it runs first, then readFile runs once
    // for each row.
    void readFile_data();
    void readFile();
    void byteOrderMarkAndCrLf();
};

// The columns have to exist before the first row is added. A row's values are matched to them by
// position and type, while readFile fetches them by name, so a change here has to be made in the
// rows and in the QFETCH calls as well.
void FilesTest::readFile_data()
{
    QTest::addColumn<QStringList>("prior"); // "File.csv:line", read before the file
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("statements");
    addTagsCases();
    addStudentsCases();
    addHoursCases();
    addMaxCoursesPerLineCases();
    addSubjectsCases();
    addCoursesCases();
    addElectionsCases();
}

// One separator is enough for a tag line to be read, since forceDesires may be missing. A line
// refused for its id still counts as added in this file.
void FilesTest::addTagsCases()
{
    const QString file = "Tags.csv";
    const QString r = reading(file);
    QTest::newRow("tag with id and forceDesires")
        << QStringList() << file << QStringList{"3,Exam,2"} << r + "1 tags added.\n\n"
        << QStringList{tag("3", "'Exam', 2")};
    QTest::newRow("tag without forceDesires warns once")
        << QStringList() << file << QStringList{"4,Exam", "5,Oral"}
        << r + fieldCount(2, 3, 1) + "2 tags added.\n\n"
        << QStringList{tag("4", "'Exam', 0"), tag("5", "'Oral', 0")};
    // The bad value becomes 0, the same as a missing one, and the tag is still added.
    QTest::newRow("forceDesires too small") << QStringList() << file << QStringList{"1,Exam,-1"}
                                            << r + tooSmall("-1", 1, 3) + "1 tags added.\n\n"
                                            << QStringList{tag("1", "'Exam', 0")};
    // Shows that the field has a lower bound but that a larger number is not cut down to 1.
    QTest::newRow("forceDesires above 1 kept")
        << QStringList() << file << QStringList{"1,Exam,7"} << r + "1 tags added.\n\n"
        << QStringList{tag("1", "'Exam', 7")};
    // The first line wins. The second gives no statement and is not counted.
    QTest::newRow("duplicate tag") << QStringList() << file << QStringList{"1,Exam,0", "2,Exam,1"}
                                   << r + "Duplicat tag Exam.\n1 tags added.\n\n"
                                   << QStringList{tag("1", "'Exam', 0")};
    QTest::newRow("duplicate id keeps its tag")
        << QStringList() << file << QStringList{"1,Exam,0", "1,Oral,0", "2,Oral,0"}
        << r + "Duplicat ID 1.\nDuplicat tag Oral.\n2 tags added.\n\n"
        << QStringList{tag("1", "'Exam', 0")};
    QTest::newRow("missing tag") << QStringList() << file << QStringList{"1,,0"}
                                 << r + "Missing tag in line 1.\n0 tags added.\n\n"
                                 << QStringList();
    // The log line starts with a space because the empty id is printed before the message. The tag
    // is kept and the statement leaves the id out.
    QTest::newRow("empty id") << QStringList() << file << QStringList{",Exam,1"}
                              << r + " is not a number.\n1 tags added.\n\n"
                              << QStringList{tag("", "'Exam', 1")};
    QTest::newRow("id not a number") << QStringList() << file << QStringList{"x7,Exam,1"}
                                     << r + "x7 is not a number.\n1 tags added.\n\n"
                                     << QStringList{tag("", "'Exam', 1")};
    QTest::newRow("ids 7 and 07 both pass")
        << QStringList() << file << QStringList{"7,Exam,0", "07,Oral,0"} << r + "2 tags added.\n\n"
        << QStringList{tag("7", "'Exam', 0"), tag("7", "'Oral', 0")};
    // 101 characters draw the message, but it is a warning and no refusal: the tag is neither
    // shortened nor dropped.
    const QString longTag(101, QLatin1Char('t'));
    QTest::newRow("tag too large, stored whole")
        << QStringList() << file << QStringList{"1," + longTag + ",0"}
        << r + "Tag " + longTag + " is too large.\n1 tags added.\n\n"
        << QStringList{tag("1", "'" + longTag + "', 0")};
    // The separator is found for each line separately, so one file may mix them.
    QTest::newRow("semicolon and bar separators")
        << QStringList() << file << QStringList{"1;Exam;1", "2|Oral|0"} << r + "2 tags added.\n\n"
        << QStringList{tag("1", "'Exam', 1"), tag("2", "'Oral', 0")};
    QTest::newRow("empty line and no separator")
        << QStringList() << file << QStringList{"", "1 Exam 1", "2,Oral,0"}
        << r + unknownSeparator(1) + unknownSeparator(2) + "1 tags added.\n\n"
        << QStringList{tag("2", "'Oral', 0")};
    // The comma inside the quotes satisfies the search for a separator, but splitting then gives a
    // single field. That is why the message differs from the one for an unknown separator.
    QTest::newRow("separator only inside quotes")
        << QStringList() << file << QStringList{"\"1,Exam\""}
        << r + "Not enough fields in line 1.\n0 tags added.\n\n"
        << QStringList();
    // Two ways of escaping meet here: the doubled csv quote becomes a single one, and the single
    // apostrophe is doubled for SQL. The quoted comma stays part of the tag.
    QTest::newRow("quoted tag with quote and comma")
        << QStringList() << file << QStringList{"1,\"Say \"\"hi\"\", O'Neil\",0"}
        << r + "1 tags added.\n\n"
        << QStringList{tag("1", "'Say \"hi\", O''Neil', 0")};
    // Without data lines the reader still logs its closing count.
    QTest::newRow("header only") << QStringList() << file << QStringList()
                                 << r + "0 tags added.\n\n"
                                 << QStringList();
}

// A student needs a last or a first name. The other fields may be empty, and birthdays such as
// 2008 or C pass as plain text.
void FilesTest::addStudentsCases()
{
    const QString file = "Students.csv";
    const QString r = reading(file);
    QTest::newRow("student with apostrophe")
        << QStringList() << file << QStringList{"1,O'Neil,Ann,2008-01-02,f"}
        << r + "1 students added.\n\n"
        << QStringList{student("1", "'O''Neil', 'Ann', '2008-01-02', 'f'")};
    QTest::newRow("student without names") << QStringList() << file << QStringList{"1,,,,f"}
                                           << r + "Missing name in line 1.\n0 students added.\n\n"
                                           << QStringList();
    // One of the two names is enough. The missing one is stored as an empty text, not as NULL.
    QTest::newRow("student with first name only")
        << QStringList() << file << QStringList{"1,,Ann,,"} << r + "1 students added.\n\n"
        << QStringList{student("1", "'', 'Ann', '', ''")};
    QTest::newRow("missing trailing fields") << QStringList() << file << QStringList{"1,Doe"}
                                             << r + fieldCount(2, 5, 1) + "1 students added.\n\n"
                                             << QStringList{student("1", "'Doe', '', '', ''")};
    QTest::newRow("birthday tells students apart, duplicate skipped")
        << QStringList() << file
        << QStringList{"1,Doe,Ann,2008,f", "2,Doe,Ann,2009,f", "3,Doe,Ann,2008,m"}
        << r + "Duplicat Student Doe Ann 2008.\n2 students added.\n\n"
        << QStringList{student("1", "'Doe', 'Ann', '2008', 'f'"),
                       student("2", "'Doe', 'Ann', '2009', 'f'")};
    // Joined with underscores, both students would read A_B_C_2008. The case makes sure that the
    // fields are told apart and both are stored.
    QTest::newRow("underscores do not join students")
        << QStringList() << file << QStringList{"1,A_B,C,2008,m", "2,A,B_C,2008,m"}
        << r + "2 students added.\n\n"
        << QStringList{student("1", "'A_B', 'C', '2008', 'm'"),
                       student("2", "'A', 'B_C', '2008', 'm'")};
    QTest::newRow("duplicate id keeps the student key")
        << QStringList() << file << QStringList{"1,A,B,C,m", "1,D,E,F,m", "2,D,E,F,m"}
        << r + "Duplicat ID 1.\nDuplicat Student D E F.\n2 students added.\n\n"
        << QStringList{student("1", "'A', 'B', 'C', 'm'")};
    // With the letter put before it, each name has 102 characters. The letters a, b and s show
    // which field a message is about: the id is reported first, then last name, first name and
    // sex, the last one also called a name.
    const QString longName(101, QLatin1Char('n'));
    QTest::newRow("names too large in field order")
        << QStringList() << file
        << QStringList{",a" + longName + ",b" + longName + ",,s" + longName}
        << r + " is not a number.\nName a" + longName + " is too large.\nName b" + longName +
               " is too large.\nName s" + longName + " is too large.\n1 students added.\n\n"
        << QStringList{
               student("", "'a" + longName + "', 'b" + longName + "', '', 's" + longName + "'")};
}

// A line needs the separators for its full 14 fields, though the fields themselves may be empty.
// Unlike in Tags.csv, a line refused for its id is not counted.
void FilesTest::addHoursCases()
{
    const QString file = "Hours.csv";
    const QString r = reading(file);
    const QString added1 = "1 hours added.\n\n";
    QTest::newRow("hours full line")
        << QStringList() << file << QStringList{"1,5,5,3,0,999,10,35,15,15,,-LK,2+2+1,5"}
        << r + added1
        << QStringList{hours("1", "5, 5, 3, 0, 999, 10, 35, 15, 15, '', '-LK', "
                                  "'2+2+1', '5'")};
    // An empty placeInto and an empty export2 take the value of hours, here 3 and '3'. The other
    // numbers are fixed defaults.
    QTest::newRow("hours defaults")
        << QStringList() << file << QStringList{"7,3,,,,,,,,,,,,"} << r + added1
        << QStringList{hours("7", "3, 3, 15, 0, 999, 10, 35, 15, 15, '', '', '', '3'")};
    QTest::newRow("hours too few separators")
        << QStringList() << file << QStringList{"1,3", "2,3,,,,,,,,,,,"}
        << r + unknownSeparator(1) + unknownSeparator(2) + "0 hours added.\n\n"
        << QStringList();
    QTest::newRow("placeInto taken and too small")
        << QStringList() << file << QStringList{"1,3,2,,,,,,,,,,,", "2,4,0,,,,,,,,,,,"}
        << r + tooSmall("0", 2, 3) + "2 hours added.\n\n"
        << QStringList{hours("1", "3, 2, 15, 0, 999, 10, 35, 15, 15, '', '', '', '3'"),
                       hours("2", "4, 4, 15, 0, 999, 10, 35, 15, 15, '', '', '', '4'")};
    // -1 is the lowest value accepted and is stored as it is. -2 falls back to the default 999,
    // not to the bound -1.
    QTest::newRow("maxCourseConflicts -1 and -2")
        << QStringList() << file << QStringList{"1,3,,,,-1,,,,,,,,", "2,4,,,,-2,,,,,,,,"}
        << r + tooSmall("-2", 2, 6) + "2 hours added.\n\n"
        << QStringList{hours("1", "3, 3, 15, 0, -1, 10, 35, 15, 15, '', '', '', '3'"),
                       hours("2", "4, 4, 15, 0, 999, 10, 35, 15, 15, '', '', '', '4'")};
    // The neighbouring fields have different bounds: minStudents starts at 1, so 0 becomes the
    // default 10, while maxStudents may be 0.
    QTest::newRow("minStudents 0 refused, maxStudents 0 kept")
        << QStringList() << file << QStringList{"1,3,,,,,0,0,,,,,,"}
        << r + tooSmall("0", 1, 7) + added1
        << QStringList{hours("1", "3, 3, 15, 0, 999, 10, 0, 15, 15, '', '', '', '3'")};
    // The 0 falls back to the hours of its line, giving '3'. The 05 is stored as '5', so the text
    // in the statement comes from the parsed number and not from the csv.
    QTest::newRow("export2 too small and written as parsed")
        << QStringList() << file << QStringList{"1,3,,,,,,,,,,,,0", "2,4,,,,,,,,,,,,05"}
        << r + tooSmall("0", 1, 14) + "2 hours added.\n\n"
        << QStringList{hours("1", "3, 3, 15, 0, 999, 10, 35, 15, 15, '', '', '', '3'"),
                       hours("2", "4, 4, 15, 0, 999, 10, 35, 15, 15, '', '', '', '5'")};
    // The fallback is 1, and the fields that take their value from hours follow it: placeInto is 1
    // and export2 is '1'.
    QTest::newRow("hours not a number")
        << QStringList() << file << QStringList{"1,abc,,,,,,,,,,,,"}
        << r + "abc is not a number.\n" + added1
        << QStringList{hours("1", "1, 1, 15, 0, 999, 10, 35, 15, 15, '', '', '', '1'")};
    // An empty hours field drops the line here, while in the subjects, courses and elections files
    // it falls back to 1.
    QTest::newRow("hours missing") << QStringList() << file << QStringList{"1,,,,,,,,,,,,,"}
                                   << r + "Missing hours in line 1.\n0 hours added.\n\n"
                                   << QStringList();
    // The bound is inclusive: 99 is stored and 100 drops its line, which is then not counted.
    QTest::newRow("hours above 99 refused")
        << QStringList() << file << QStringList{"1,100,,,,,,,,,,,,", "2,99,,,,,,,,,,,,"}
        << r + "Hours 100 in line 1 of file 'Hours.csv' are more than 99. Line skipped.\n" + added1
        << QStringList{hours("2", "99, 99, 15, 0, 999, 10, 35, 15, 15, '', '', '', '99'")};
    // A number below 1 drops the line instead of falling back to 1 as text does. The message is a
    // separate one that names the file, not the general one for a number that is too small.
    QTest::newRow("hours below 1 refused")
        << QStringList() << file
        << QStringList{"1,0,,,,,,,,,,,,", "2,-3,,,,,,,,,,,,", "3,2,,,,,,,,,,,,"}
        << r +
               "Hours 0 in line 1 of file 'Hours.csv' are less than 1. Line skipped.\n"
               "Hours -3 in line 2 of file 'Hours.csv' are less than 1. Line skipped.\n" +
               added1
        << QStringList{hours("3", "2, 2, 15, 0, 999, 10, 35, 15, 15, '', '', '', '2'")};
    QTest::newRow("duplicate hours and duplicate id")
        << QStringList() << file
        << QStringList{"1,3,,,,,,,,,,,,", "2,3,,,,,,,,,,,,", "1,3,,,,,,,,,,,,", "2,4,,,,,,,,,,,,"}
        << r + "Duplicat hours 3.\nDuplicat ID 1.\nDuplicat ID 2.\n" + added1
        << QStringList{hours("1", "3, 3, 15, 0, 999, 10, 35, 15, 15, '', '', '', '3'")};
    // The sign and the leading zero are gone in the statement, which holds the parsed 7.
    QTest::newRow("id written as parsed number")
        << QStringList() << file << QStringList{"+07,3,,,,,,,,,,,,"} << r + added1
        << QStringList{hours("7", "3, 3, 15, 0, 999, 10, 35, 15, 15, '', '', '', '3'")};
}

void FilesTest::addMaxCoursesPerLineCases()
{
    const QString file = "Hours_max_courses_per_line.csv";
    const QString r = reading(file);
    const QString added1 = "1 hours added.\n\n";
    // 25 commas for 25 empty limits. Together with the one between id and hours a line has 26
    // separators, which is 27 fields.
    const QString allEmpty = QString(25, QLatin1Char(','));
    // After the hours come 12 limits of 3, then an explicit -1 and 12 empty ones. Empty limits are
    // stored as -1 too, so the statement ends in 13 of them.
    QTest::newRow("limits full line")
        << QStringList() << file << QStringList{"1,3,3,3,3,3,3,3,3,3,3,3,3,3,-1" + QString(12, ',')}
        << r + added1
        << QStringList{maxPerLine("1", "3, " + repeated("3", 12) + ", " + repeated("-1", 13))};
    // 1 + 24 commas make 25 separators, one short of the 26 needed, so the line is not split at
    // all.
    QTest::newRow("limits 26 fields too few separators")
        << QStringList() << file << QStringList{"1,3" + QString(24, ',')}
        << r + unknownSeparator(1) + "0 hours added.\n\n"
        << QStringList();
    QTest::newRow("limits quoted fields")
        << QStringList() << file << QStringList{"\"1\",\"3\",\"2\"" + QString(24, ',')}
        << r + added1 << QStringList{maxPerLine("1", "3, 2, " + repeated("-1", 24))};
    // The 27 quoted commas are enough for the separator search, but the line holds one field and
    // is dropped after splitting.
    QTest::newRow("limits separators inside one quoted text")
        << QStringList() << file << QStringList{"\"" + QString(27, ',') + "\""}
        << r + "Not enough fields in line 1.\n0 hours added.\n\n"
        << QStringList();
    // Both lines have 28 fields. The surplus 9 at the end is ignored, both are stored, and the
    // warning names the first line alone.
    QTest::newRow("limits 28 fields warns once")
        << QStringList() << file
        << QStringList{"1,3," + QString(24, ',') + ",9", "2,4,5" + QString(24, ',') + ",9"}
        << r + fieldCount(28, 27, 1) + "2 hours added.\n\n"
        << QStringList{maxPerLine("1", "3, " + repeated("-1", 25)),
                       maxPerLine("2", "4, 5, " + repeated("-1", 24))};
    // Text and 0 are treated differently: abc becomes 1 and the line is stored, while 0 is a valid
    // number out of range and drops the line.
    QTest::newRow("limits hours: not a number falls back to 1, 0 is refused")
        << QStringList() << file << QStringList{"1,abc" + allEmpty, "2,0" + allEmpty}
        << r +
               "abc is not a number.\nHours 0 in line 2 of file "
               "'Hours_max_courses_per_line.csv' are less than 1. Line skipped.\n" +
               added1
        << QStringList{maxPerLine("1", "1, " + repeated("-1", 25))};
    // -2 is below the bound and x is no number, so each has its own message, and both become -1.
    // The 0 is a real limit and is kept. The x and the 22 empty fields after it give the 23 values
    // of -1.
    QTest::newRow("limit too small")
        << QStringList() << file << QStringList{"1,3,-2,0,x" + QString(22, ',')}
        << r + tooSmall("-2", 1, 3) + "x is not a number.\n" + added1
        << QStringList{maxPerLine("1", "3, -1, 0, " + repeated("-1", 23))};
    QTest::newRow("limits hours above 99")
        << QStringList() << file << QStringList{"1,120" + allEmpty}
        << r + "Hours 120 in line 1 of file 'Hours_max_courses_per_line.csv' are more than 99. "
               "Line skipped.\n0 hours added.\n\n"
        << QStringList();
}

// A line needs 9 separators for its 10 fields. Name and hours together identify a subject, and a
// line refused for its id is not counted.
void FilesTest::addSubjectsCases()
{
    const QString file = "Subjects.csv";
    const QString r = reading(file);
    const QString added1 = "1 subjects added.\n\n";
    QTest::newRow("subject full line")
        << QStringList() << file << QStringList{"1,Biology,3,1,1,1,5,25,4,6"} << r + added1
        << QStringList{subject("1", "'Biology', 3, 1, 1, 1, 5, 25, 4, 6")};
    QTest::newRow("subject defaults")
        << QStringList() << file << QStringList{"1,Biology,3,,,,,,,"} << r + added1
        << QStringList{subject("1", "'Biology', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("subject 9 fields too few separators")
        << QStringList() << file << QStringList{"1,Biology,3,,,,,,"}
        << r + unknownSeparator(1) + "0 subjects added.\n\n"
        << QStringList();
    QTest::newRow("subject with quoted comma")
        << QStringList() << file << QStringList{"1,\"Bio,logy\",3,,,,,,,"} << r + added1
        << QStringList{subject("1", "'Bio,logy', 3, 0, 0, 0, -1, -1, -1, -1")};
    // There are 8 real separators, and the quoted comma brings the number up to the 9 needed, so
    // the line is accepted. Splitting then finds 9 fields, which gives the warning, and the
    // missing maxHigher becomes -1.
    QTest::newRow("9 real fields with quoted comma")
        << QStringList() << file << QStringList{"1,\"Bio,logy\",3,,,,,,"}
        << r + fieldCount(9, 10, 1) + added1
        << QStringList{subject("1", "'Bio,logy', 3, 0, 0, 0, -1, -1, -1, -1")};
    // The name holds 9 commas, as many as the line has semicolons, so both characters reach the
    // number needed. The line must still be split at the semicolons. The next case has 8 commas,
    // just below that number.
    QTest::newRow("semicolon line with 9 quoted commas")
        << QStringList() << file << QStringList{"1;\"a,b,c,d,e,f,g,h,i,j\";3;;;;;;;"} << r + added1
        << QStringList{subject("1", "'a,b,c,d,e,f,g,h,i,j', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("semicolon line with 8 commas in the name")
        << QStringList() << file << QStringList{"1;\"a,b,c,d,e,f,g,h,i\";3;;;;;;;"} << r + added1
        << QStringList{subject("1", "'a,b,c,d,e,f,g,h,i', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("same name at two hours, then duplicate")
        << QStringList() << file
        << QStringList{"1,Bio,2,,,,,,,", "2,Bio,3,,,,,,,", "3,Bio,3,,,,,,,", "4,bio,3,,,,,,,"}
        << r + "Duplicat subject Bio.\n3 subjects added.\n\n"
        << QStringList{subject("1", "'Bio', 2, 0, 0, 0, -1, -1, -1, -1"),
                       subject("2", "'Bio', 3, 0, 0, 0, -1, -1, -1, -1"),
                       subject("4", "'bio', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("subject hours: empty and not a number fall back to 1, 0 is refused")
        << QStringList() << file
        << QStringList{"1,A,,,,,,,,", "2,B,abc,,,,,,,", "3,C,0,,,,,,,", "4,A,1,,,,,,,"}
        << r + "abc is not a number.\n"
               "Hours 0 in line 3 of file 'Subjects.csv' are less than 1. Line skipped.\n"
               "Duplicat subject A.\n2 subjects added.\n\n"
        << QStringList{subject("1", "'A', 1, 0, 0, 0, -1, -1, -1, -1"),
                       subject("2", "'B', 1, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("subject missing") << QStringList() << file << QStringList{"1,,3,,,,,,,"}
                                     << r + "Missing subject in line 1.\n0 subjects added.\n\n"
                                     << QStringList();
    // The bounds differ by field. -1 is too small for maxPerLine and forceDesires, which become 0,
    // but fine as minStudents, where it is also the default. maxStudents refuses -2 and becomes
    // -1, and allocateTwoLines keeps its 2.
    QTest::newRow("subject limits too small")
        << QStringList() << file << QStringList{"1,A,3,-1,2,-1,-1,-2,,"}
        << r + tooSmall("-1", 1, 4) + tooSmall("-1", 1, 6) + tooSmall("-2", 1, 8) + added1
        << QStringList{subject("1", "'A', 3, 0, 2, 0, -1, -1, -1, -1")};
    // 100 characters pass without a message and 101 are the first to give one. Both names are
    // stored whole.
    QTest::newRow("subject name of 100 and 101 characters")
        << QStringList() << file
        << QStringList{"1," + QString(100, 'a') + ",3,,,,,,,",
                       "2," + QString(101, 'b') + ",3,,,,,,,"}
        << r + "Name " + QString(101, 'b') + " is too large.\n2 subjects added.\n\n"
        << QStringList{subject("1", "'" + QString(100, 'a') + "', 3, 0, 0, 0, -1, -1, -1, -1"),
                       subject("2", "'" + QString(101, 'b') + "', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("duplicate subject keeps its id taken")
        << QStringList() << file << QStringList{"1,A,3,,,,,,,", "2,A,3,,,,,,,", "2,B,3,,,,,,,"}
        << r + "Duplicat subject A.\nDuplicat ID 2.\n1 subjects added.\n\n"
        << QStringList{subject("1", "'A', 3, 0, 0, 0, -1, -1, -1, -1")};
    QTest::newRow("subject hours above 99")
        << QStringList() << file << QStringList{"1,A,100,,,,,,,"}
        << r + "Hours 100 in line 1 of file 'Subjects.csv' are more than 99. Line skipped.\n"
               "0 subjects added.\n\n"
        << QStringList();
}

// A line needs 11 separators for its 12 fields. The reader adds a subject for a name and hours not
// yet known, with its statement before that of the course, and logs both counts even when they are
// 0.
void FilesTest::addCoursesCases()
{
    const QString file = "Courses.csv";
    const QString r = reading(file);
    // Makes Bio at 3 hours known before the courses are read, so that a course with these hours
    // adds no subject.
    const QStringList bio3{"Subjects.csv:1,Bio,3,,,,,,,"};
    QTest::newRow("course of a known subject")
        << bio3 << file << QStringList{"1,Bio-GK1,Bio,3,Mr O'Neil,A1,Bili,5,25,1,2,0"}
        << r + "1 courses added.\n0 subjects (by hours) added.\n\n"
        << QStringList{course("1", "'Bio', 'Bio-GK1', 'Mr O''Neil', 3, 'A1', 'Bili', 5, 25, -1, "
                                   "-1, 1, 2, 0")};
    QTest::newRow("course creates its subject once")
        << bio3 << file
        << QStringList{"1,Bio-GK1,Bio,2,,,,,,,,", "2,Bio-GK2,Bio,2,,,,,,,,",
                       "3,Bio-GK3,Bio,3,,,,,,,,"}
        << r + "3 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{newSubject("Bio", 2),
                       course("1", "'Bio', 'Bio-GK1', '', 2, '', '', -1, -1, -1, -1, -1, 0, 0"),
                       course("2", "'Bio', 'Bio-GK2', '', 2, '', '', -1, -1, -1, -1, -1, 0, 0"),
                       course("3", "'Bio', 'Bio-GK3', '', 3, '', '', -1, -1, -1, -1, -1, 0, 0")};
    QTest::newRow("course 11 fields too few separators")
        << QStringList() << file << QStringList{"1,C,Bio,3,,,,,,,"}
        << r + unknownSeparator(1) + "0 courses added.\n0 subjects (by hours) added.\n\n"
        << QStringList();
    // The counterpart to the subject line with quoted commas: the 11 quoted semicolons equal the
    // 11 commas, and here the comma has to win.
    QTest::newRow("comma line with 11 quoted semicolons")
        << QStringList() << file << QStringList{"7,\"a;b;c;d;e;f;g;h;i;j;k;l\",Bio,3,,,,,,,,"}
        << r + "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{newSubject("Bio", 3),
                       course("7", "'Bio', 'a;b;c;d;e;f;g;h;i;j;k;l', '', 3, '', '', -1, -1, "
                                   "-1, -1, -1, 0, 0")};
    QTest::newRow("course hours: empty falls back to 1, 0 is refused")
        << QStringList() << file << QStringList{"1,C1,Bio,,,,,,,,,", "2,C2,Bio,0,,,,,,,,"}
        << r + "Hours 0 in line 2 of file 'Courses.csv' are less than 1. Line skipped.\n"
               "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{newSubject("Bio", 1),
                       course("1", "'Bio', 'C1', '', 1, '', '', -1, -1, -1, -1, -1, 0, 0")};
    QTest::newRow("course hours above 99 refused, 99 kept")
        << QStringList() << file << QStringList{"1,C1,Bio,100,,,,,,,,", "2,C2,Bio,99,,,,,,,,"}
        << r + "Hours 100 in line 1 of file 'Courses.csv' are more than 99. Line skipped.\n"
               "1 courses added.\n1 subjects (by hours) added.\n\n"
        << QStringList{newSubject("Bio", 99),
                       course("2", "'Bio', 'C2', '', 99, '', '', -1, -1, -1, -1, -1, 0, 0")};
    // Columns 8 to 12 in turn: minStudents keeps 0, maxStudents refuses 0 and becomes -1,
    // sameStartingTime refuses -2 and becomes -1, and the two fixed lines refuse -1 and become 0.
    // The two values of -1 in the middle of the statement are the Internal columns.
    QTest::newRow("course limits")
        << bio3 << file << QStringList{"1,C1,Bio,3,,,,0,0,-2,-1,-1"}
        << r + tooSmall("0", 1, 9) + tooSmall("-2", 1, 10) + tooSmall("-1", 1, 11) +
               tooSmall("-1", 1, 12) + "1 courses added.\n0 subjects (by hours) added.\n\n"
        << QStringList{course("1", "'Bio', 'C1', '', 3, '', '', 0, -1, -1, -1, -1, 0, 0")};
    // The subject is created before the id is checked, so Chem stays although its course is
    // refused. The refused course is counted as well, hence 2 courses with one course statement.
    QTest::newRow("course duplicate id counted, subject kept")
        << QStringList() << file << QStringList{"7,C1,Bio,3,,,,,,,,", "7,C2,Chem,3,,,,,,,,"}
        << r + "Duplicat ID 7.\n2 courses added.\n2 subjects (by hours) added.\n\n"
        << QStringList{newSubject("Bio", 3),
                       course("7", "'Bio', 'C1', '', 3, '', '', -1, -1, -1, -1, -1, 0, 0"),
                       newSubject("Chem", 3)};
    QTest::newRow("course missing name creates nothing")
        << QStringList() << file << QStringList{"1,,Bio,3,,,,,,,,", "2,C,,3,,,,,,,,"}
        << r + "Missing course in line 1.\nMissing subject in line 2.\n0 courses added.\n0 "
               "subjects (by hours) added.\n\n"
        << QStringList();
    // The 13th field is ignored apart from the warning.
    QTest::newRow("course 13 fields warns")
        << bio3 << file << QStringList{"1;C;Bio;3;;;;;;;;;x"}
        << r + fieldCount(13, 12, 1) + "1 courses added.\n0 subjects (by hours) added.\n\n"
        << QStringList{course("1", "'Bio', 'C', '', 3, '', '', -1, -1, -1, -1, -1, 0, 0")};
}

// Four separators are enough here, for a line up to the subject. An unknown student is added
// first, then an unknown subject, then the election. The counts of students and subjects are
// logged just when they are above 0, and the log ends without an empty line.
void FilesTest::addElectionsCases()
{
    const QString file = "Elections.csv";
    const QString r = reading(file);
    // One student and one subject at 3 hours that an election can refer to without adding
    // anything.
    const QStringList known{"Students.csv:1,Doe,Ann,2008,f", "Subjects.csv:1,Bio,3,,,,,,,"};
    QTest::newRow("election of 5 fields")
        << QStringList() << file << QStringList{"1;Doe;Ann;2008;Bio", "2;Doe;Ann;2008"}
        << r + fieldCount(5, 8, 1) + unknownSeparator(2) +
               "1 students added.\n1 subjects (by hours) added.\n1 Electives added.\n"
        << QStringList{student("", "'Doe', 'Ann', '2008', ''"), newSubject("Bio", 1),
                       election("1", "'Doe', 'Ann', '2008', 'Bio', 1, '', ''")};
    // The quoted semicolons number 4, which would be enough for an election line, yet the 7 commas
    // must be chosen. The semicolons stay in the names, so this is a new student and not the known
    // Ann Doe.
    QTest::newRow("comma line with quoted semicolons")
        << known << file << QStringList{"1,\"Doe;;\",\"Ann;;\",2008,Bio,3,,"}
        << r + "1 students added.\n1 Electives added.\n"
        << QStringList{student("", "'Doe;;', 'Ann;;', '2008', ''"),
                       election("1", "'Doe;;', 'Ann;;', '2008', 'Bio', 3, '', ''")};
    QTest::newRow("semicolon line")
        << known << file << QStringList{"1;Doe;Ann;2008;Bio;3;\"a,b\";"}
        << r + "1 Electives added.\n"
        << QStringList{election("1", "'Doe', 'Ann', '2008', 'Bio', 3, 'a,b', ''")};
    QTest::newRow("election of known student and subject")
        << known << file << QStringList{"1,Doe,Ann,2008,Bio,3,Abi,Bio-GK1"}
        << r + "1 Electives added.\n"
        << QStringList{election("1", "'Doe', 'Ann', '2008', 'Bio', 3, 'Abi', 'Bio-GK1'")};
    // The birthday is part of what identifies a student, so 2009 adds another Ann Doe. The
    // election line holds no sex, and the new student gets an empty one and no id.
    QTest::newRow("election creates a student differing in birthday")
        << known << file << QStringList{"1,Doe,Ann,2009,Bio,3,,"}
        << r + "1 students added.\n1 Electives added.\n"
        << QStringList{student("", "'Doe', 'Ann', '2009', ''"),
                       election("1", "'Doe', 'Ann', '2009', 'Bio', 3, '', ''")};
    QTest::newRow("election student with underscores is new")
        << QStringList{"Students.csv:1,A_B,C,2008,m"} << file
        << QStringList{"1,A,B_C,2008,Bio,3,,", "2,A_B,C,2008,Bio,3,,"}
        << r + "1 students added.\n1 subjects (by hours) added.\n2 Electives added.\n"
        << QStringList{student("", "'A', 'B_C', '2008', ''"), newSubject("Bio", 3),
                       election("1", "'A', 'B_C', '2008', 'Bio', 3, '', ''"),
                       election("2", "'A_B', 'C', '2008', 'Bio', 3, '', ''")};
    QTest::newRow("election last name only")
        << known << file << QStringList{"1,Roe,,,Bio,3,,"}
        << r + "1 students added.\n1 Electives added.\n"
        << QStringList{student("", "'Roe', '', '', ''"),
                       election("1", "'Roe', '', '', 'Bio', 3, '', ''")};
    QTest::newRow("election without names") << QStringList() << file << QStringList{"1,,,,Bio,3,,"}
                                            << r + "Missing name in line 1.\n0 Electives added.\n"
                                            << QStringList();
    // The student is added before the subject is checked, so it remains although the election is
    // dropped.
    QTest::newRow("election without subject keeps its student")
        << QStringList() << file << QStringList{"1,Roe,Max,2008,,3,,"}
        << r + "Missing subject in line 1.\n1 students added.\n0 Electives added.\n"
        << QStringList{student("", "'Roe', 'Max', '2008', ''")};
    QTest::newRow("election hours: empty and not a number fall back to 1, 0 is refused")
        << known << file
        << QStringList{"1,Doe,Ann,2008,Bio,,,", "2,Doe,Ann,2008,Bio,abc,,",
                       "3,Doe,Ann,2008,Bio,0,,"}
        << r + "abc is not a number.\n"
               "Hours 0 in line 3 of file 'Elections.csv' are less than 1. Line skipped.\n"
               "1 subjects (by hours) added.\n2 Electives added.\n"
        << QStringList{newSubject("Bio", 1),
                       election("1", "'Doe', 'Ann', '2008', 'Bio', 1, '', ''"),
                       election("2", "'Doe', 'Ann', '2008', 'Bio', 1, '', ''")};
    // The id is checked last: Roe and Chem at 2 hours are added before the second election is
    // refused. The refused election still counts, which gives 2 with one election statement.
    QTest::newRow("election duplicate id counted")
        << known << file << QStringList{"12,Doe,Ann,2008,Bio,3,,", "12,Roe,Max,,Chem,2,,"}
        << r + "Duplicat ID 12.\n1 students added.\n1 subjects (by hours) added.\n2 Electives "
               "added.\n"
        << QStringList{election("12", "'Doe', 'Ann', '2008', 'Bio', 3, '', ''"),
                       student("", "'Roe', 'Max', '', ''"), newSubject("Chem", 2)};
    // Apostrophes are doubled in the statements for the added student and subject as well as in
    // the election. The empty id gives the message and a statement without the id column.
    QTest::newRow("election quotes doubled")
        << QStringList() << file << QStringList{",D'Balsen,Zoë,,Latin's,3,Tag's,L'1"}
        << r + " is not a number.\n1 students added.\n1 subjects (by hours) added.\n1 "
               "Electives added.\n"
        << QStringList{student("", "'D''Balsen', 'Zoë', '', ''"), newSubject("Latin''s", 3),
                       election("", "'D''Balsen', 'Zoë', '', 'Latin''s', 3, 'Tag''s', 'L''1'")};
    QTest::newRow("election hours above 99")
        << known << file << QStringList{"1,Doe,Ann,2008,Bio,300,,"}
        << r + "Hours 300 in line 1 of file 'Elections.csv' are more than 99. Line skipped.\n"
               "0 Electives added.\n"
        << QStringList();
    QTest::newRow("election header only")
        << QStringList() << file << QStringList() << r + "0 Electives added.\n"
        << QStringList();
}

// Runs one row: it first brings the importer to the state the row asks for, then reads the file
// under test and compares just what that last read added.
void FilesTest::readFile()
{
    QFETCH(QStringList, prior);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, log);
    QFETCH(QStringList, statements);

    // The folder and its files are removed at the end of the row, so rows can't see each other's
    // files.
    QTemporaryDir dir;
    // A new importer for each row keeps the known ids, names and subjects of one row out of the
    // next. The 5 is also the number in the helpers' table names, so change both together.
    NorvakCsvImport import(5);
    QMap<QString, QStringList> priorFiles;
    // Splits at the first colon and leaves later ones in the line. Entries for the same file are
    // collected in their given order, so they become successive lines of one file.
    for (const QString& entry : prior)
        priorFiles[entry.section(':', 0, 0)] << entry.section(':', 1);
    // The map goes through the files by name, which is fine for writing but not for reading, so
    // the readers are called in a separate loop. That loop knows four names, and an entry for
    // another file would be written but not read.
    for (auto it = priorFiles.cbegin(); it != priorFiles.cend(); ++it)
        CsvFiles::write(dir.path(), it.key(), it.value());
    // Earlier files are read in the import's own order.
    for (const char* name : {"Tags.csv", "Students.csv", "Subjects.csv", "Courses.csv"})
        if (priorFiles.contains(QString::fromLatin1(name)))
            (import.*readers.value(QString::fromLatin1(name)))(dir.path());
    // Taken after the prior files are read, so their messages and statements are left out of the
    // comparison below.
    const qsizetype logStart = import.log.size();
    const qsizetype statementsStart = import.statements.size();

    CsvFiles::write(dir.path(), file, lines);
    (import.*readers.value(file))(dir.path());

    // QCOMPARE leaves the function when it fails, so a wrong log hides the result for the
    // statements.
    QCOMPARE(import.log.mid(logStart), log);
    QCOMPARE(import.statements.mid(statementsStart), statements);
}

// Checks input that the table can't express as lines: the bytes of a UTF-8 file with a byte order
// mark, quoted header names and CRLF line ends.
void FilesTest::byteOrderMarkAndCrLf()
{
    QTemporaryDir dir;
    // Written as raw bytes, header included, so that mark and line ends reach the reader exactly
    // as given. The last tag combines a two-byte character with a doubled quote.
    CsvFiles::writeBytes(dir.path(), "Tags.csv",
                         "\xEF\xBB\xBF\"ID\",\"Tag\",\"Force Desires\"\r\n1,Abi,1\r\n"
                         "2,\"B\xC3\xBC\"\"li\",0\r\n");
    NorvakCsvImport import(5);
    import.readTags(dir.path());
    // The full log is compared, so neither the mark nor the carriage returns may cause a warning,
    // and the header must not be counted as a tag.
    QCOMPARE(import.log, reading("Tags.csv") + "2 tags added.\n\n");
    // The round brackets around the list keep the preprocessor from taking its comma as a
    // separator of macro arguments. Braces alone would not do that.
    QCOMPARE(import.statements, QStringList({tag("1", "'Abi', 1"),
                                             tag("2", QString::fromUtf8("'B\xC3\xBC\"li', 0"))}));
}

NORVAK_TEST_MAIN(FilesTest)
#include "tst_files.moc"
