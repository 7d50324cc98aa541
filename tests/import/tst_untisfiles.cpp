// The two passes over the Untis file GPU015.TXT: the years it offers, and
// the statements and log of the chosen year, compared whole.
#include "import/UntisImport.h"
#include "support/CsvFiles.h"
#include "support/ImportTexts.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

// In the expected logs this follows the first warning about the number of fields. A later line
// with too few fields then adds no warning of its own.
const QString moreLines = "There are maybe more lines with a similar problem. Those warnings "
                          "will be skipped now.\n\n";
// Opens the expected log of both passes once the file could be opened. In missingFile() it is
// absent.
const QString reading = "Reading file 'GPU015.TXT'.\n";

// A line of 14 fields: student, course of the student, year, tag, course list.
QString gpu(const QString& student, const QString& course, const QString& year, const QString& tag,
            const QString& courses, const QString& separator = ",")
{
    // The positions count from 0, as the log texts do: the student is field 0, the student's
    // course field 2, the year field 4, the tag field 5 and the course list field 10. Joining 14
    // fields puts in 13 separators, the number the separator rows below are built around. Nothing
    // is quoted here, so a text holding the separator would shift the fields after it.
    return QStringList{student, "x", course, "x", year, tag, "", "", "", "", courses, "", "", ""}
        .join(separator);
}

// An empty entry in the list becomes a blank line, which still counts in the line numbers of the
// log.
void writeFile(const QString& directory, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    CsvFiles::writeBytes(directory, "GPU015.TXT", text.toUtf8());
}

// Subject and course name are separate arguments because they need not match: course("D-GK",
// "E-GK2", 3) is a course filed under the subject of another name. The blank after the semicolon
// belongs to the compared text.
QString course(const QString& subject, const QString& name, int hours)
{
    // One arg() call with three strings replaces all places in a single step. Chained calls would
    // search the inserted text again, so a subject "%2x" would have its own "%2" replaced. The
    // hours are turned into a string to fit this overload.
    return QStringLiteral("INSERT INTO table_5_courses (subject, course, teacher, hours, room, "
                          "tag, minStudents, maxStudents, minStudentsInternal, "
                          "maxStudentsInternal, sameStartingTime, fixedLine, fixedLine2) VALUES "
                          "('%1', '%2', '', %3, '', '', -1, -1, -1, -1, -1, 0, 0); ")
        .arg(subject, name, QString::number(hours));
}

// An election names the subject, not one of its courses. Texts go in as given, so a caller must
// pass a quote already doubled, as in "O''Neil".
QString election(const QString& name, const QString& subjectName, int hours, const QString& tag)
{
    return QStringLiteral("INSERT INTO table_5_elections (lastName, firstName, birthday, subject, "
                          "hours, tag, desire) VALUES ('%1', '', '', '%2', %3, '%4', ''); ")
        .arg(name, subjectName, QString::number(hours), tag);
}

// The single argument fills both places of %1. The year is not escaped here, so a year with a
// quote in it has to be written out by the test itself.
QString names(const QString& year)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = '%1', comment = '%1' WHERE "
                          "id =5; ")
        .arg(year);
}

} // namespace

// Each test writes its own temporary directory and makes a new UntisImport, so log and statements
// start empty and no row depends on another.
class UntisFilesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name plus "_data" and calls it once for each
    // row that one adds.
    void years_data();
    void years();
    void chosenYear_data();
    void chosenYear();
    void sortedStatementsComparedWhole();
    void missingFile();
};

// The separator is found by counting characters in the raw line, including those inside quotes. In
// the line with Q3 there are 5 commas before the quoted text, 2 in it and 6 after it. That makes
// 13, so the comma is accepted, although the line splits into 12 fields.
void UntisFilesTest::years_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("log");
    const QString list = "D-GK1~D-GK2";
    // Q1 comes up twice and is offered once, at its first place. "q1" is a year of its own, since
    // case counts.
    QTest::newRow("first-seen order, each once")
        << QStringList{gpu("A", "", "Q1", "", list), gpu("B", "", "Q2", "", list),
                       gpu("C", "", "Q1", "", list), gpu("D", "", "Q3", "", list),
                       gpu("E", "", "q1", "", list)}
        << QStringList{"Q1", "Q2", "Q3", "q1"} << reading;
    QTest::newRow("one year") << QStringList{gpu("A", "", "EF", "", list)} << QStringList{"EF"}
                              << reading;
    // Joined with commas this gives exactly 13 of them. Field 5 of each variant then adds the
    // rival separator, and the year in field 4 shows which one was taken: split at the wrong
    // character, field 4 would not hold it.
    const QStringList fourteen{"A", "", "", "", "Q1", "", "", "", "", "", "", "", "", ""};
    QStringList commasWin = fourteen;
    commasWin[5] = ";;;;;;;;;;;;;";
    QStringList semicolonsNext = fourteen;
    semicolonsNext[4] = "Q2";
    semicolonsNext[5] = ",,,,,,,,,,,,";
    // Dropping one field leaves 13, which join with 12 commas, one too few to be accepted.
    QStringList twelveOfEach = fourteen.mid(0, 13);
    twelveOfEach[4] = "Q3";
    twelveOfEach[5] = ";;;;;;;;;;;;";
    QTest::newRow("13 ',' win over 13 ';', 13 ';' over 12 ',', 12 of each unknown")
        << QStringList{commasWin.join(','), semicolonsNext.join(';'), twelveOfEach.join(',')}
        << QStringList{"Q1", "Q2"}
        << reading + "Unknown field separator in line 3. Please report this error.\n";
    // The first faulty line has one field, the next twelve: only the first
    // gets a warning, and the second is still used.
    QTest::newRow("13 commas inside one quoted text give fewer than 6 fields")
        << QStringList{"\"A,,,,,,,,,,,,,Q9\"",
                       gpu("B", "", "Q1", "", list),
                       "A,x,,,Q2",
                       "A,x,,,Q3,\"t,,\",,,,,,",
                       "",
                       gpu("C", "", "Q4", "", list)}
        << QStringList{"Q1", "Q3", "Q4"}
        << reading +
               "Only 1 fields found. Exdpected 14 fields in line 1. Please report this error.\n" +
               moreLines + "Unknown field separator in line 3. Please report this error.\n" +
               "Unknown field separator in line 5. Please report this error.\n";
    // The two lengths stand on either side of the limit. The long year comes first, to show that
    // the pass goes on after refusing it.
    const QString year100(100, QLatin1Char('y'));
    const QString year101(101, QLatin1Char('y'));
    QTest::newRow("a year of 101 characters is not offered, one of 100 is")
        << QStringList{gpu("A", "", year101, "", list), gpu("B", "", year100, "", list)}
        << QStringList{year100} << reading + "Name " + year101 + " is too large.\n";
}

void UntisFilesTest::years()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, years);
    QFETCH(QString, log);
    QTemporaryDir dir;
    writeFile(dir.path(), lines);
    // The 5 is the dataset number that appears as "table_5_" and "id =5" in the expected
    // statements.
    UntisImport import(5);
    QStringList found;
    QVERIFY(import.readYears(dir.path(), found));
    QCOMPARE(found, years);
    QCOMPARE(import.log, log);
    // The first pass just looks for years. Statements come from readYear().
    QVERIFY(import.statements.isEmpty());
}

// Each row gives the whole file, the log after its first line and the sorted statements. A subject
// is a course name without its final number, and its hours follow from how that subject ends.
void UntisFilesTest::chosenYear_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("log");            // after the "Reading file" line
    QTest::addColumn<QStringList>("statements"); // sorted, without the year update
    // D-LK2 is in the list, so it causes no warning. All three listed courses are made, but the
    // student gets a single election, for the subject D-LK.
    QTest::newRow("LK course list with the student's course")
        << QStringList{gpu("Abel", "D-LK2", "Q1", "", "D-LK1~D-LK2~D-LK3")}
        << "1 students added.\n1 subjects (by hours) added.\n3 courses added.\n"
           "1 Electives added.\n"
        << QStringList{course("D-LK", "D-LK1", 5),      course("D-LK", "D-LK2", 5),
                       course("D-LK", "D-LK3", 5),      election("Abel", "D-LK", 5, ""),
                       ImportTexts::student(5, "Abel"), ImportTexts::subject(5, "D-LK", 5)};
    QTest::newRow("hours from the subject's ending")
        << QStringList{gpu("A", "", "Q1", "t", "E-GK1~E-GK2"), gpu("A", "", "Q1", "", "Ch-LK_1"),
                       gpu("A", "", "Q1", "", "BioL1"), gpu("A", "", "Q1", "", "d-lk1"),
                       gpu("A", "", "Q1", "", "KuGK__1")}
        << "Line 4: Unknown number of hours. It is set to 3. Please report this bug.\n"
           "1 students added.\n5 subjects (by hours) added.\n6 courses added.\n"
           "5 Electives added.\n"
        << QStringList{course("BioL", "BioL1", 5),         course("Ch-LK_", "Ch-LK_1", 5),
                       course("E-GK", "E-GK1", 3),         course("E-GK", "E-GK2", 3),
                       course("KuGK__", "KuGK__1", 3),     course("d-lk", "d-lk1", 3),
                       election("A", "BioL", 5, ""),       election("A", "Ch-LK_", 5, ""),
                       election("A", "E-GK", 3, "t"),      election("A", "KuGK__", 3, ""),
                       election("A", "d-lk", 3, ""),       ImportTexts::student(5, "A"),
                       ImportTexts::subject(5, "BioL", 5), ImportTexts::subject(5, "Ch-LK_", 5),
                       ImportTexts::subject(5, "E-GK", 3), ImportTexts::subject(5, "KuGK__", 3),
                       ImportTexts::subject(5, "d-lk", 3)};
    // The number of an entry must equal its place in the list: D-LK3 stands second, which is
    // reported, yet the course is made. E-GK2 has the right number but another name, and goes
    // under D-GK, the subject of the first entry. Sport has no number to cut off and serves as
    // subject and course alike.
    QTest::newRow("out of order, different names, Sport")
        << QStringList{gpu("A", "", "Q1", "", "D-LK1~D-LK3"), gpu("A", "", "Q1", "", "D-GK1~E-GK2"),
                       gpu("A", "", "Q1", "", "Sport")}
        << "Line 1: Course names are out of order.\n"
           "Line 2: Course name E-GK of field 10 is different from name D-GK.\n"
           "Line 3: Course names are out of order.\n"
           "Line 3: Course name Sport of field 10 is not ending with a number.\n"
           "Line 3: Unknown number of hours. It is set to 3. Please report this bug.\n"
           "1 students added.\n3 subjects (by hours) added.\n5 courses added.\n"
           "3 Electives added.\n"
        << QStringList{course("D-GK", "D-GK1", 3),         course("D-GK", "E-GK2", 3),
                       course("D-LK", "D-LK1", 5),         course("D-LK", "D-LK3", 5),
                       course("Sport", "Sport", 3),        election("A", "D-GK", 3, ""),
                       election("A", "D-LK", 5, ""),       election("A", "Sport", 3, ""),
                       ImportTexts::student(5, "A"),       ImportTexts::subject(5, "D-GK", 3),
                       ImportTexts::subject(5, "D-LK", 5), ImportTexts::subject(5, "Sport", 3)};
    QStringList twelve;
    for (int p = 1; p <= 12; ++p)
        twelve << "M-GK" + QString::number(p);
    QStringList twelveCourses;
    for (const QString& name : twelve)
        twelveCourses << course("M-GK", name, 3);
    // The statements are sorted as text, so M-GK10 comes before M-GK2. The loop order 1 to 12
    // would not match.
    twelveCourses.sort();
    // Up to the ninth entry one character is cut off, from the tenth on two: M-GK10 becomes M-GK
    // and Y10 becomes Y. The 22 courses are 12 from the first line and 10 from the second.
    QTest::newRow("ten and more entries lose two characters by position")
        << QStringList{gpu("A", "", "Q1", "", twelve.join('~')),
                       gpu("B", "", "Q1", "", "X1~X2~X3~X4~X5~X6~X7~X8~X9~Y10")}
        << "Line 2: Course name Y of field 10 is different from name X.\n"
           "Line 2: Unknown number of hours. It is set to 3. Please report this bug.\n"
           "2 students added.\n2 subjects (by hours) added.\n22 courses added.\n"
           "2 Electives added.\n"
        << QStringList(twelveCourses +
                       QStringList{course("X", "X1", 3), course("X", "X2", 3), course("X", "X3", 3),
                                   course("X", "X4", 3), course("X", "X5", 3), course("X", "X6", 3),
                                   course("X", "X7", 3), course("X", "X8", 3), course("X", "X9", 3),
                                   course("X", "Y10", 3), election("A", "M-GK", 3, ""),
                                   election("B", "X", 3, ""), ImportTexts::student(5, "A"),
                                   ImportTexts::student(5, "B"), ImportTexts::subject(5, "M-GK", 3),
                                   ImportTexts::subject(5, "X", 3)});
    QTest::newRow("field 2 not in the list, empty field 10")
        << QStringList{gpu("A", "D-LK4", "Q1", "", "D-LK1~D-LK2"), gpu("B", "", "Q1", "", ""),
                       gpu("C", "D-LK1", "Q1", "", ""), gpu("D", " D-LK1", "Q1", "", "D-LK1")}
        << "Line 1: Course D-LK4 of field 2 is not included in course list of field 10.\n"
           "Line 2: Empty field 10. Please report this bug.\n"
           "Line 3: Course D-LK1 of field 2 is not included in course list of field 10.\n"
           "Line 4: Course  D-LK1 of field 2 is not included in course list of field 10.\n"
           "4 students added.\n0 Electives added.\n"
        << QStringList{ImportTexts::student(5, "A"), ImportTexts::student(5, "B"),
                       ImportTexts::student(5, "C"), ImportTexts::student(5, "D")};
    // Six fields of the year are skipped whole; eleven carry a course list.
    QTest::newRow("one student on three lines, other years and short lines skipped")
        << QStringList{gpu("Abel", "", "Q1", "", "D-GK1~D-GK2"),
                       gpu("Abel", "", "Q2", "", "E-GK1"),
                       gpu("Abel", "", "Q1", "", "E-GK1"),
                       "Abel,x,,x,Q1,\"a,,,,,,,,\"",
                       "Abel,x,,x,Q1,\"t,,,\",,,,,E-GK1",
                       gpu("Abel", "D-GK2", "Q1", "Abi", "D-GK1~D-GK2"),
                       gpu("Abel Smith", "", "Q1", "", "E-GK1"),
                       gpu("O'Neil", "", "Q1", "", "E-GK1")}
        << "6 fields found. Expected 14 fields in line 4. Import might be incorrect.\n" +
               moreLines +
               "3 students added.\n2 subjects (by hours) added.\n3 courses added.\n"
               "6 Electives added.\n"
        << QStringList{course("D-GK", "D-GK1", 3),         course("D-GK", "D-GK2", 3),
                       course("E-GK", "E-GK1", 3),         election("Abel Smith", "E-GK", 3, ""),
                       election("Abel", "D-GK", 3, ""),    election("Abel", "D-GK", 3, "Abi"),
                       election("Abel", "E-GK", 3, ""),    election("Abel", "E-GK", 3, "t,,,"),
                       election("O''Neil", "E-GK", 3, ""), ImportTexts::student(5, "Abel Smith"),
                       ImportTexts::student(5, "Abel"),    ImportTexts::student(5, "O''Neil"),
                       ImportTexts::subject(5, "D-GK", 3), ImportTexts::subject(5, "E-GK", 3)};
    // D-GK2 already belongs to D-GK when the second line names it, so it is neither made again nor
    // moved to E-LK. That leaves 3 courses from 4 entries. The election of B follows the first
    // entry of its list, E-LK.
    QTest::newRow("a course of two lists is made once, by the first")
        << QStringList{gpu("A", "", "Q1", "", "D-GK1~D-GK2"), gpu("B", "", "Q1", "", "E-LK1~D-GK2")}
        << "Line 2: Course name D-GK of field 10 is different from name E-LK.\n"
           "2 students added.\n2 subjects (by hours) added.\n3 courses added.\n"
           "2 Electives added.\n"
        << QStringList{course("D-GK", "D-GK1", 3),        course("D-GK", "D-GK2", 3),
                       course("E-LK", "E-LK1", 5),        election("A", "D-GK", 3, ""),
                       election("B", "E-LK", 5, ""),      ImportTexts::student(5, "A"),
                       ImportTexts::student(5, "B"),      ImportTexts::subject(5, "D-GK", 3),
                       ImportTexts::subject(5, "E-LK", 5)};
    // Students, subjects and courses are made once however often they occur. Elections are not
    // compared with each other, so both lines count.
    QTest::newRow("two identical lines give two elections")
        << QStringList{gpu("A", "", "Q1", "x", "M-GK1"), gpu("A", "", "Q1", "x", "M-GK1")}
        << "1 students added.\n1 subjects (by hours) added.\n1 courses added.\n"
           "2 Electives added.\n"
        << QStringList{course("M-GK", "M-GK1", 3), election("A", "M-GK", 3, "x"),
                       election("A", "M-GK", 3, "x"), ImportTexts::student(5, "A"),
                       ImportTexts::subject(5, "M-GK", 3)};
    // Student, tag and course look like places for arg(). If the import filled in its texts one
    // after another, the tag or the name would turn up inside another value.
    QTest::newRow("placeholders in the file's texts stay as they stand")
        << QStringList{gpu("%1", "", "Q1", "%2", "%2x")}
        << "Line 1: Course names are out of order.\n"
           "Line 1: Course name %2x of field 10 is not ending with a number.\n"
           "Line 1: Unknown number of hours. It is set to 3. Please report this bug.\n"
           "1 students added.\n1 subjects (by hours) added.\n1 courses added.\n"
           "1 Electives added.\n"
        << QStringList{course("%2x", "%2x", 3), election("%1", "%2x", 3, "%2"),
                       ImportTexts::student(5, "%1"), ImportTexts::subject(5, "%2x", 3)};
    // The file has lines for Q2 alone while Q1 is read. What remains is the year update, which
    // chosenYear() adds to the empty list.
    QTest::newRow("a year without usable lines")
        << QStringList{gpu("A", "", "Q2", "", "D-GK1")} << "0 Electives added.\n"
        << QStringList();
}

// Reads Q1 directly, without a readYears() call before it: the second pass does not depend on the
// first.
void UntisFilesTest::chosenYear()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, log);
    QFETCH(QStringList, statements);
    QTemporaryDir dir;
    writeFile(dir.path(), lines);
    UntisImport import(5);
    import.readYear(dir.path(), "Q1");
    QCOMPARE(import.log, reading + log);
    // The lists are compared entry by entry, so the order is checked too. The year update stands
    // last, after the sorted inserts.
    QCOMPARE(import.statements, statements + QStringList{names("Q1")});
}

// The order decides the ids the rows get: a blank sorts before the quote
// that closes a shorter name, so "Abel Smith" comes before "Abel".
void UntisFilesTest::sortedStatementsComparedWhole()
{
    QTemporaryDir dir;
    // The students are written in an order that differs from the expected one, so the result
    // cannot pass by keeping the order of the file. The quote in the year tests both passes.
    writeFile(dir.path(), {gpu("Zoe", "", "Q'1", "", "M-GK1"), gpu("Abel", "", "Q'1", "x", "M-GK1"),
                           gpu("Abel Smith", "", "Q'1", "", "B-LK1~B-LK2")});
    UntisImport import(5);
    QStringList years;
    // Here one import object runs both passes in turn, and the statements must hold the second
    // pass alone. The year goes from one to the other as it was read, with its quote not yet
    // doubled.
    QVERIFY(import.readYears(dir.path(), years));
    QCOMPARE(years, QStringList{"Q'1"});
    import.readYear(dir.path(), years.first());
    // The round brackets around the braces are needed: without them the preprocessor would take
    // the commas in the list as separators of macro arguments.
    QCOMPARE(import.statements,
             QStringList({course("B-LK", "B-LK1", 5), course("B-LK", "B-LK2", 5),
                          course("M-GK", "M-GK1", 3), election("Abel Smith", "B-LK", 5, ""),
                          election("Abel", "M-GK", 3, "x"), election("Zoe", "M-GK", 3, ""),
                          ImportTexts::student(5, "Abel Smith"), ImportTexts::student(5, "Abel"),
                          ImportTexts::student(5, "Zoe"), ImportTexts::subject(5, "B-LK", 5),
                          ImportTexts::subject(5, "M-GK", 3),
                          "UPDATE indexTableOfContent SET yearName = 'Q''1', comment = 'Q''1' "
                          "WHERE id =5; "}));
}

// Nothing is written to the directory, so opening fails. The caller learns it from the return
// value, and the list of years stays empty.
void UntisFilesTest::missingFile()
{
    QTemporaryDir dir;
    UntisImport import(5);
    QStringList years;
    QVERIFY(!import.readYears(dir.path(), years));
    QVERIFY(years.isEmpty());
    QCOMPARE(import.log, QString("Can't open file 'GPU015.TXT'.\n"));
}

// The test class is declared in a .cpp file, so its meta-object code has to be included below,
// after the class.
NORVAK_TEST_MAIN(UntisFilesTest)
#include "tst_untisfiles.moc"
