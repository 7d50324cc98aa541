// The example generator's statements: pools, weights, the draws in their
// order, names from the lists and the rows each request gives.
#include "examples/ExampleGenerator.h"
#include "support/CsvFiles.h"
#include "support/ScriptedRandom.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace {

// The statement helpers below have the 3 written into their table names. A different id here needs
// the same change in each of those texts.
const int id = 3;

QString subject(const QString& name, int hours)
{
    // The helpers spell out whole statements, as the results are compared character by character.
    // The order of the columns and the blank after the semicolon belong to the expectation.
    return QStringLiteral("INSERT INTO table_3_subjects (subject, hours, maxPerLine, "
                          "allocateTwoLines, forceDesires, minStudents, maxStudents, maxLower, "
                          "maxHigher) VALUES ('%1', %2, 0, 0, 0, -1, -1, -1, -1); ")
        .arg(name)
        .arg(hours);
}

QString student(const QString& last, const QString& first)
{
    // Generated students have neither birthday nor sex, although the sex decides which list the
    // first name comes from. Elections refer to them with the same empty birthday.
    return QStringLiteral("INSERT INTO table_3_students (lastName, firstName, birthday, sex) "
                          "VALUES ('%1', '%2', '', ''); ")
        .arg(last, first);
}

QString election(const QString& last, const QString& first, const QString& subject, int hours)
{
    return QStringLiteral("INSERT INTO table_3_elections (lastName, firstName, birthday, subject, "
                          "hours, tag, desire) VALUES ('%1', '%2', '', '%3', %4, '', ''); ")
        .arg(last, first, subject)
        .arg(hours);
}

QString hoursRow(int hours, int maxLines, const QString& exportText)
{
    // %1 occurs three times and the first arg() fills them all: the hours are also the value of
    // placeInto and the text of export2.
    return QStringLiteral("INSERT INTO table_3_hours (hours, placeInto, maxLines, "
                          "maxSubjectConflicts, maxCourseConflicts, minStudents, maxStudents, "
                          "maxLower, maxHigher, prefix, suffix, export, export2) VALUES (%1, %1, "
                          "%2, 0, 999, 10, 35, 15, 15, '', '', '%3', '%1'); ")
        .arg(hours)
        .arg(maxLines)
        .arg(exportText);
}

QString update(const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = 'Example', comment = '%1' "
                          "WHERE id = 3; ")
        .arg(comment);
}

// Small name lists of a temporary directory.
ExampleNameLists smallLists(const QTemporaryDir& dir)
{
    // Three last names, but one name in each list of first names, so any draw for a first name
    // gives Anna or Max. The generator gets just the paths, and the directory has to outlive it.
    CsvFiles::writeBytes(dir.path(), "last.csv", "ALPHA\r\nBETA\r\nGAMMA\r\n");
    CsvFiles::writeBytes(dir.path(), "female.csv", "Anna\r\n");
    CsvFiles::writeBytes(dir.path(), "male.csv", "Max\r\n");
    return {dir.filePath("last.csv"), dir.filePath("female.csv"), dir.filePath("male.csv")};
}

ExampleRequest nothing(int students)
{
    // The loose bounds are not touched because their defaults already give no loose subjects. The
    // pools keep their default sizes, so a test that turns a kind on sets its pool as well.
    ExampleRequest request;
    request.students = students;
    request.compulsory = 0;
    request.strictSelected = 0;
    request.extraSelected = 0;
    return request;
}

// The texts of one column of the rows of a kind of statement.
QStringList valuesOf(const QStringList& statements, const QString& table, int column)
{
    QStringList values;
    // The first group takes a quoted text, in which a doubled quote does not end the value; the
    // second takes a bare integer. Doubled quotes are returned as they stand and not reduced to
    // one.
    static const QRegularExpression quotedValue("'((?:[^']|'')*)'|(-?\\d+)");
    for (const QString& statement : statements) {
        // The blank after the table name keeps a table whose name merely begins the same way from
        // matching.
        if (!statement.startsWith("INSERT INTO table_3_" + table + " "))
            continue;
        // Cutting at "VALUES (" leaves the column names out of the scan, so that column 0 is the
        // first value.
        const QString list = statement.section("VALUES (", 1);
        auto it = quotedValue.globalMatch(list);
        for (int k = 0; it.hasNext(); ++k) {
            const auto match = it.next();
            // The null test tells a group that took no part in the match from one that matched an
            // empty text, so '' is returned as an empty value and keeps its place in the count.
            if (k == column)
                values << (match.captured(1).isNull() ? match.captured(2) : match.captured(1));
        }
    }
    return values;
}

// The subjects each student elects, by student (last name), as sets.
QMap<QString, QSet<QString>> electionsByStudent(const QStringList& statements)
{
    // Students without any election do not appear in the map, and the last name alone is the key,
    // so callers need distinct last names. Being sets, the values would also hide a subject
    // elected twice.
    QMap<QString, QSet<QString>> elections;
    const QStringList last = valuesOf(statements, "elections", 0);
    const QStringList subjects = valuesOf(statements, "elections", 3);
    for (int k = 0; k < last.size(); ++k)
        elections[last.at(k)].insert(subjects.at(k));
    return elections;
}

} // namespace

// The tests come in two kinds. Scripted draws fix exactly which numbers are used and for what; an
// empty script leaves the draws open, and the test then checks counts and rules that hold for any
// of them.
class GeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void drawsInTheirOrder()
    {
        QTemporaryDir dir;
        ExampleRequest request;
        request.students = 2;
        request.compulsory = 1;
        request.strictSelected = 2;
        request.strictAvailable = 3;
        // The strict and extra pools get drawn weights, the loose one does not. So the script has
        // weights for three strict and two extra subjects and none for the loose pair.
        request.strictPopularity = true;
        request.looseMinimum = 0;
        request.looseMaximum = 1;
        request.looseAvailable = 2;
        request.extraSelected = 1;
        request.extraAvailable = 2;
        request.extraPopularity = true;
        // Weights come first, then each student in turn: last name, list, first name, strict
        // picks, loose count and picks, extra count and picks. Compulsory subjects need no draw. A
        // weight is 10 plus the draw modulo 118, so 117 gives 127 and 118 gives 10 again. A pick
        // takes two draws, the subject and a number whose value modulo 128 must be below the
        // weight. Picking a subject already chosen uses up both draws and adds nothing.
        ScriptedRandom random({
            0,  117, 118,    // strict weights 10, 127, 10
            20, 50,          // extra weights 30, 60
            1,  1,   0,      // BETA, female list, Anna
            0,  9,   0,   0, // BA accepted, BA again
            1,  127,         // BB refused: 127 is not below its weight 127
            1,  126,         // BB accepted
            1,  1,   200,    // one loose subject: CB
            3,  0,   30,     // one extra subject: DA refused at its weight 30
            1,  59,          // DB accepted
            5,  2,   7,      // GAMMA, male list, Max
            2,  10,          // BC refused
            2,  137,         // BC accepted (137 mod 128 = 9)
            3,  0,           // BA accepted
            0,               // no loose subject
            4,               // no extra subject
        });
        QString log;
        const QStringList statements =
            ExampleGenerator(id, request, random, smallLists(dir)).statements(log);
        // Both checks together mean that the script was used up exactly: no draw was left over and
        // none was asked for beyond its end.
        QCOMPARE(random.remaining(), 0);
        QCOMPARE(random.overrun(), 0);
        QVERIFY(log.isEmpty());

        // Subjects come first, each student is followed directly by his elections, and the
        // description and the hours close the list. The letter A, B, C or D stands for the kind.
        // The 3 lines for 3 hours are 2 strict subjects plus the loose maximum of 1.
        const QStringList expected{subject("AA", 4),
                                   subject("BA", 3),
                                   subject("BB", 3),
                                   subject("BC", 3),
                                   subject("CA", 3),
                                   subject("CB", 3),
                                   subject("DA", 2),
                                   subject("DB", 2),
                                   student("BETA", "Anna"),
                                   election("BETA", "Anna", "AA", 4),
                                   election("BETA", "Anna", "BA", 3),
                                   election("BETA", "Anna", "BB", 3),
                                   election("BETA", "Anna", "CB", 3),
                                   election("BETA", "Anna", "DB", 2),
                                   student("GAMMA", "Max"),
                                   election("GAMMA", "Max", "AA", 4),
                                   election("GAMMA", "Max", "BC", 3),
                                   election("GAMMA", "Max", "BA", 3),
                                   update("1 compulsory, 2 strict, 1 loose, 1 extra"),
                                   hoursRow(4, 1, "2+1+1"),
                                   hoursRow(3, 3, "2+1"),
                                   hoursRow(2, 1, "2")};
        // The sizes are compared first, because the loop takes the expected statement at each
        // index of the result.
        QCOMPARE(statements.size(), expected.size());
        // Within one pool the elections follow the set's order, which is
        // not kept in the result.
        const QList<QPair<int, int>> sets{{10, 2}, {16, 2}};
        for (int k = 0; k < statements.size(); ++k) {
            // Finds the group that index k lies in. The first covers 10 and 11, BETA's two strict
            // elections, and the second 16 and 17, those of GAMMA.
            const auto set = std::find_if(sets.begin(), sets.end(), [k](const auto& s) {
                return k >= s.first && k < s.first + s.second;
            });
            if (set == sets.end()) {
                QCOMPARE(statements.at(k), expected.at(k));
            } else if (k == set->first) {
                // The whole group is compared once, at its first index. Its second index, 11 or
                // 17, matches neither branch and is passed over.
                const QStringList got = statements.mid(set->first, set->second);
                const QStringList want = expected.mid(set->first, set->second);
                QCOMPARE(QSet<QString>(got.begin(), got.end()),
                         QSet<QString>(want.begin(), want.end()));
            }
        }
    }

    void equalLooseBoundsTakeNoCountDraw()
    {
        QTemporaryDir dir;
        ExampleRequest request = nothing(1);
        request.looseMinimum = 3;
        request.looseMaximum = 3;
        request.looseAvailable = 3;
        // Nine draws: three for the name, then a pair each for CA, CB and CC. There is no choice
        // of count between 3 and 3, and a draw taken for it would run past the end of the script.
        ScriptedRandom random({0, 0, 0, 0, 0, 1, 0, 2, 0});
        QString log;
        const QStringList statements =
            ExampleGenerator(id, request, random, smallLists(dir)).statements(log);
        QCOMPARE(random.remaining(), 0);
        QCOMPARE(random.overrun(), 0);
        QCOMPARE(electionsByStudent(statements).value("ALPHA"), QSet<QString>({"CA", "CB", "CC"}));
        // Loose subjects have 3 hours like the strict ones. With no other kind in use a single row
        // for the hours is written, and it is the last statement.
        QCOMPARE(statements.last(), hoursRow(3, 3, "2+1"));
    }

    void defaultsGiveTwentySevenSubjects()
    {
        ScriptedRandom random({}, true);
        QString log;
        const QStringList statements =
            ExampleGenerator(id, ExampleRequest(), random).statements(log);
        QVERIFY2(log.isEmpty(), qPrintable(log));
        // No name begins with C, since the default request elects no loose subjects and their pool
        // is then not written at all.
        QStringList names{"AA", "AB"};
        for (char c = 'A'; c <= 'O'; ++c)
            names << QStringLiteral("B%1").arg(QLatin1Char(c));
        for (char c = 'A'; c <= 'J'; ++c)
            names << QStringLiteral("D%1").arg(QLatin1Char(c));
        QCOMPARE(valuesOf(statements, "subjects", 0), names);
        QCOMPARE(valuesOf(statements, "subjects", 1),
                 QStringList(2, "4") + QStringList(15, "3") + QStringList(10, "2"));
        QCOMPARE(valuesOf(statements, "students", 0).size(), 100);
        const QStringList last = valuesOf(statements, "elections", 0);
        const QStringList hours = valuesOf(statements, "elections", 4);
        QMap<QString, QList<int>> perStudent; // elections of 4, 3 and 2 hours
        for (int k = 0; k < last.size(); ++k) {
            auto& counts = perStudent[last.at(k)];
            // New places are filled with zeros on the first visit, and a student who is already
            // known keeps his counts.
            counts.resize(3);
            // Maps 4, 3 and 2 hours to the places 0, 1 and 2.
            ++counts[4 - hours.at(k).toInt()];
        }
        QCOMPARE(perStudent.size(), 100);
        for (const QList<int>& counts : std::as_const(perStudent)) {
            QCOMPARE(counts.at(0), 2);
            QCOMPARE(counts.at(1), 8);
            // Extra subjects are optional: a student takes between none and the number selected,
            // here one.
            QVERIFY(counts.at(2) <= 1);
        }
        QCOMPARE(
            statements.mid(statements.size() - 4),
            QStringList({update("2 compulsory, 8 strict, 0 loose, 1 extra"),
                         hoursRow(4, 2, "2+1+1"), hoursRow(3, 8, "2+1"), hoursRow(2, 1, "2")}));
    }

    void noSubjectsGiveStudentsOnly()
    {
        ScriptedRandom random({}, true);
        QString log;
        const QStringList statements = ExampleGenerator(id, nothing(20), random).statements(log);
        // 20 students and the update of the description; without subjects there are no rows for
        // the hours either.
        QCOMPARE(statements.size(), 21);
        QCOMPARE(valuesOf(statements, "students", 0).size(), 20);
        QCOMPARE(statements.last(), update("0 compulsory, 0 strict, 0 loose, 0 extra"));
    }

    void largePoolNamesRunPastZ()
    {
        ScriptedRandom random({}, true);
        ExampleRequest request = nothing(20);
        request.strictSelected = 2;
        request.strictAvailable = 30;
        QString log;
        const QStringList names =
            valuesOf(ExampleGenerator(id, request, random).statements(log), "subjects", 0);
        QCOMPARE(names.size(), 30);
        QCOMPARE(names.at(25), QString("BZ"));
        // The second character is counted on from A in the character table: index 25 is Z, 26 is
        // the bracket that follows it, and 29 is the circumflex. The names look odd but stay
        // distinct, which is what the elections need.
        QCOMPARE(names.at(26), QString("B["));
        QCOMPARE(names.last(), QString("B^"));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 30);
    }

    void looseCountsBetweenTheirBounds()
    {
        ScriptedRandom random({}, true);
        ExampleRequest request = nothing(100);
        request.looseMinimum = 0;
        request.looseMaximum = 2;
        request.looseAvailable = 5;
        request.loosePopularity = true;
        QString log;
        const auto elections =
            electionsByStudent(ExampleGenerator(id, request, random).statements(log));
        QSet<int> counts;
        for (const QSet<QString>& chosen : elections)
            counts.insert(int(chosen.size()));
        // Students who drew no loose subject are missing from the map, so the 0 has to be added
        // from the difference to 100. If nobody is missing, a count already in the set is inserted
        // again, which changes nothing. An empty map makes the difference 100, so first() is not
        // reached with an empty set.
        counts.insert(100 - int(elections.size()) > 0 ? 0 : counts.values().first());
        QVERIFY2(counts == QSet<int>({0, 1, 2}), "0, 1 and 2 loose subjects all occur");
    }

    void fullPoolIsElectedWhole()
    {
        ScriptedRandom random({}, true);
        ExampleRequest request = nothing(40);
        request.strictSelected = 6;
        request.strictAvailable = 6;
        // With weights on, a subject can be refused again and again. Electing 6 out of 6 shows
        // that the picks go on until the number is reached, even when one unpopular subject is the
        // last one left.
        request.strictPopularity = true;
        QString log;
        const auto elections =
            electionsByStudent(ExampleGenerator(id, request, random).statements(log));
        QCOMPARE(elections.size(), 40);
        for (const QSet<QString>& chosen : elections)
            QCOMPARE(chosen, QSet<QString>({"BA", "BB", "BC", "BD", "BE", "BF"}));
    }

    void fourHundredStudentsGetDistinctLastNames()
    {
        ScriptedRandom random({}, true);
        QString log;
        const QStringList last =
            valuesOf(ExampleGenerator(id, nothing(400), random).statements(log), "students", 0);
        QVERIFY(log.isEmpty());
        // 400 is the most students the dialog allows, so last names stay unique up to its limit.
        QCOMPARE(QSet<QString>(last.begin(), last.end()).size(), 400);
        // A name like "Student 7" would mean that the list had run out and numbering had begun.
        for (const QString& name : last)
            QVERIFY2(!name.startsWith("Student "), qPrintable(name));
    }

    void missingLastNamesAreNumbered()
    {
        ScriptedRandom random({}, true);
        ExampleNameLists lists;
        lists.lastNames = "/nonexistent/last_names.csv";
        QString log;
        const QStringList last = valuesOf(
            ExampleGenerator(id, nothing(400), random, lists).statements(log), "students", 0);
        // The log gives the file's name without its directory, and one missing file is reported
        // once, not for each of the 400 students.
        QCOMPARE(log, QString("Can't open file 'last_names.csv'.\n"));
        QSet<QString> expected;
        // Numbering starts at 1 and has no gaps. The comparison uses sets, so the order of the
        // students is left open.
        for (int k = 1; k <= 400; ++k)
            expected.insert(QStringLiteral("Student %1").arg(k));
        QCOMPARE(QSet<QString>(last.begin(), last.end()), expected);
    }

    void emptyFirstNameListGivesEmptyNames()
    {
        QTemporaryDir dir;
        ExampleNameLists lists = smallLists(dir);
        lists.femaleFirstNames = dir.filePath("none.csv");
        // Traced: 0 gives ALPHA, 1 the female list, which is empty and takes no draw. The next 0
        // gives BETA, because ALPHA is already used, then 0 selects the male list and 4 gives Max.
        ScriptedRandom random({0, 1, 0, 0, 4});
        QString log;
        const QStringList statements =
            ExampleGenerator(id, nothing(2), random, lists).statements(log);
        QCOMPARE(random.remaining(), 0);
        QCOMPARE(random.overrun(), 0);
        QCOMPARE(log, QString("Can't open file 'none.csv'.\n"));
        QCOMPARE(statements.mid(0, 2), QStringList({student("ALPHA", ""), student("BETA", "Max")}));
    }

    void translationsWithoutPlaceholderAreNotUsed()
    {
        struct BrokenTranslator : QTranslator {
            QString translate(const char*, const char* source, const char*, int) const override
            {
                const QString text = QString::fromLatin1(source);
                // Both texts have lost their %1. Used as they are, they would give each subject
                // the name "B" and each student the same last name. The null string for other
                // texts means that there is no translation.
                return text == "B%1" ? "B" : text == "Student %1" ? "Schüler" : QString();
            }
            // A translator without a loaded file reports that it is empty; this one has to count
            // as filled to be asked.
            bool isEmpty() const override { return false; }
        } translator;
        QCoreApplication::installTranslator(&translator);
        ScriptedRandom random({}, true);
        ExampleRequest request = nothing(30);
        request.strictSelected = 3;
        request.strictAvailable = 4;
        ExampleNameLists lists;
        lists.lastNames = "/nonexistent/last_names.csv";
        QString log;
        const QStringList statements = ExampleGenerator(id, request, random, lists).statements(log);
        // Taken out again before the first comparison, since a failed one would leave the function
        // at once.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(valuesOf(statements, "subjects", 0), QStringList({"BA", "BB", "BC", "BD"}));
        QCOMPARE(valuesOf(statements, "students", 0).size(), 30);
        QVERIFY(valuesOf(statements, "students", 0).contains("Student 30"));
    }

    void nameListRules()
    {
        QTemporaryDir dir;
        const QString longName(101, QLatin1Char('L'));
        // Five cases in one file: a blank line is skipped, the text after a bar is dropped, a
        // repeated name is left out, a name of 101 characters is kept, and UTF-8 is read
        // correctly.
        CsvFiles::writeBytes(dir.path(), "names.csv",
                             "Ann\r\n\r\nBob|x\r\nAnn\r\n" + longName.toUtf8() + "\r\nZoë\r\n");
        QString log;
        QCOMPARE(ExampleGenerator::readNames(dir.filePath("names.csv"), log),
                 QStringList({"Ann", "Bob", longName, "Zoë"}));
        QCOMPARE(log, "Name Ann in line 4 is a duplicate.\nName " + longName + " is too large.\n");
    }

    void shippedNameLists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("minimum");
        // 400 last names match the most students the dialog allows, so that the shipped list is
        // enough for one each.
        QTest::newRow("last names") << ":/names/last_names.csv" << 400;
        QTest::newRow("female first names") << ":/names/female_first_names.csv" << 200;
        QTest::newRow("male first names") << ":/names/male_first_names.csv" << 200;
    }

    void shippedNameLists()
    {
        QFETCH(QString, path);
        QFETCH(int, minimum);
        QString log;
        const QStringList names = ExampleGenerator::readNames(path, log);
        // An empty log also means that the list has no duplicates, as readNames reports them.
        QVERIFY2(log.isEmpty(), qPrintable(log));
        QVERIFY(names.size() >= minimum);
        for (const QString& name : names)
            QVERIFY(name.size() <= 100 && name.trimmed() == name);
    }
};

NORVAK_TEST_MAIN(GeneratorTest)
#include "tst_generator.moc"
