// The LuPO/SchILD import: a table of small files, each checked by the exact
// log and statement list it gives, the default hours rows by their values,
// and a file imported as a user does.
#include "import/ImportLuPODialog.h"
#include "import/LuPOImport.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The fields a line names; the ones the import does not read hold "-".
struct Line {
    QString last = QStringLiteral("Doe");
    QString first = QStringLiteral("Ann");
    QString birthday = QStringLiteral("01.02.2008");
    QString year = QStringLiteral("2026");
    QString term = QStringLiteral("1");
    QString subject = QStringLiteral("M");
    QString tag = QStringLiteral("LK");
    QString hours = QStringLiteral("5");
    QString form = QStringLiteral("Q1");
    // How many fields text() writes. Lower values cut the line from the end: 12 keeps the hours at
    // index 11 but loses the form at index 15.
    int fields = 16;

    // Fills all fields with "-" and then puts the named ones at their indexes. The defaults give
    // "Doe|Ann|01.02.2008|2026|1|M|-|LK|-|-|-|5|-|-|-|Q1".
    QString text() const
    {
        QStringList values(fields, QStringLiteral("-"));
        const QList<QPair<int, QString>> read{{0, last}, {1, first},  {2, birthday},
                                              {3, year}, {4, term},   {5, subject},
                                              {7, tag},  {11, hours}, {15, form}};
        // Skips values beyond the end of a shortened line; with 12 fields the write to index 15
        // would be out of range.
        for (const auto& [index, value] : read)
            if (index < fields)
                values[index] = value;
        return values.join('|');
    }
};

// The insert expected for a line's student. The 5 here and in the helpers below is the dataset id
// given to LuPOImport(5), so they have to change together.
QString student(const Line& line = Line())
{
    return ImportTexts::student(5, line.last, line.first, line.birthday);
}

QString subject(const QString& name, int hours)
{
    return ImportTexts::subject(5, name, hours);
}

// The hours are passed separately because the stored number can differ from the line's text, as
// "2,5" is stored as 1. The texts go in unescaped, so a caller with quotes in a field passes a
// Line that already holds them doubled.
QString election(const Line& line, int hours)
{
    return QStringLiteral("INSERT INTO table_5_elections (lastName, firstName, birthday, subject, "
                          "hours, tag, desire) VALUES ('%1', '%2', '%3', '%4', %5, '%6', ''); ")
        .arg(line.last, line.first, line.birthday, line.subject, QString::number(hours), line.tag);
}

QString update(const QString& yearName, const QString& comment)
{
    return QStringLiteral("UPDATE indexTableOfContent SET yearName = '%1', comment = '%2' WHERE "
                          "id =5; ")
        .arg(yearName, comment);
}

// The counts follow different rules: subjects are different pairs of name and hours, while hours
// are different texts in the file. Texts "05" and "3" for one subject count as 2 subjects and 2
// hours; a repeated line adds just an elective.
QString summary(const QString& yearName, const QString& comment, int students, int subjects,
                int hours, int electives)
{
    return QStringLiteral("\nYear name %1 and comment %2 added.\n%3 students added.\n%4 subjects "
                          "(by hours) added.\n%5 hours added.\n%6 Electives added.\n\n")
        .arg(yearName, comment, QString::number(students), QString::number(subjects),
             QString::number(hours), QString::number(electives));
}

// Expected when some line has the hours text "5" exactly; "05" does not bring it. The same values
// stand as a list in defaultHoursRows_data().
const QString fiveHoursRow = QStringLiteral(
    "INSERT INTO table_5_hours (hours, placeInto, maxLines, maxSubjectConflicts, "
    "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, export, "
    "export2) VALUES (5, 5, 3, 0, 999, 10, 35, 15, 15, '', '-LK', '2+2+1', '5'); ");
const QString threeHoursRow = QStringLiteral(
    "INSERT INTO table_5_hours (hours, placeInto, maxLines, maxSubjectConflicts, "
    "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, prefix, suffix, export, "
    "export2) VALUES (3, 3, 15, 0, 999, 10, 35, 15, 15, '', '-GK', '2+1', '3'); ");

// The value is the text as the file has it, not the 1 that replaces it.
QString hoursMessage(const QString& value, const char* reason)
{
    return QStringLiteral("'Wochenstd.'=%1 %2 Hours are set to 1. Please report this error.\n")
        .arg(value, QString::fromLatin1(reason));
}

// "recorded" is the value the import keeps and "found" the differing one of the current line. %1
// stands twice in the text and both places are filled from "what".
QString yearWarning(const char* what, const QString& recorded, const QString& found)
{
    return QStringLiteral("Import might be incorrect, because some students have got %1 %2 while "
                          "others have got %1 %3.\n")
        .arg(QString::fromLatin1(what), recorded, found);
}

} // namespace

// readFile() and emptyFile() call LuPOImport directly and compare the log and the SQL it returns,
// without a database. defaultHoursRows() and importsTheChosenFile() go through the dialog and look
// at the tables it leaves, so they need a DatabaseFixture.
class LuPOTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    // One directory for the whole run: files of an earlier test or row are still there, so a test
    // has to write or remove the file it depends on.
    QTemporaryDir dir;

private slots:
    // Assigns fresh settings before each test and data row, so that no change made by one reaches
    // the next.
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    void readFile_data()
    {
        QTest::addColumn<QString>("header"); // the first line
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("log"); // after "Reading file"; "@" stands for the path
        // Compared as a whole, so both the order and the number of statements count.
        QTest::addColumn<QStringList>("statements");

        const Line doe;
        const QString year = "2026 - 1";
        // 12 fields are the fewest that are read. The empty hours are no number and become 1, and
        // as their text is not "5" or "3", no hours row follows.
        Line eleven;
        eleven.fields = 12;
        eleven.tag.clear();
        eleven.hours.clear();
        // The last field is empty, so the text ends in a separator; taking that off leaves 10
        // separators, one too few.
        QString tenSeparators = eleven.text();
        tenSeparators.chop(1);
        // The short line and the empty line each give a message but no statement, and they do not
        // count in the summary.
        QTest::newRow("11 and 10 separators, an empty line")
            << "h" << QStringList{eleven.text(), tenSeparators, ""}
            << hoursMessage("", "is not a number.") +
                   "Unknown field separator in line 2. Please report this error.\nUnknown field "
                   "separator in line 3. Please report this error.\n" +
                   summary(year, year, 1, 1, 1, 1)
            << QStringList{student(), subject("M", 1), election(eleven, 1), update(year, year)};
        // Student and subject are inserted once, but the election twice, as equal elections are
        // not merged. The form Q1 becomes the year name, while year and term make the comment. The
        // hours row comes last, after the update.
        QTest::newRow("one student, two elections, the form names the year")
            << "h" << QStringList{doe.text(), doe.text()} << summary("Q1", year, 1, 1, 1, 2)
            << QStringList{student(),        subject("M", 5),    election(doe, 5),
                           election(doe, 5), update("Q1", year), fiveHoursRow};
        // The same day written differently makes another student, since birthdays are compared as
        // text.
        Line otherBirthday = doe;
        otherBirthday.birthday = "1.2.2008";
        // Both names read "a_b_c" when joined with an underscore, so a key built that way would
        // merge the two students.
        Line joinedA = doe, joinedB = doe;
        joinedA.last = "a_b";
        joinedA.first = "c";
        joinedB.last = "a";
        joinedB.first = "b_c";
        QTest::newRow("students are equal by their three fields each")
            << "h" << QStringList{doe.text(), otherBirthday.text(), joinedA.text(), joinedB.text()}
            << summary("Q1", year, 4, 1, 1, 4)
            << QStringList{student(),
                           subject("M", 5),
                           election(doe, 5),
                           student(otherBirthday),
                           election(otherBirthday, 5),
                           student(joinedA),
                           election(joinedA, 5),
                           student(joinedB),
                           election(joinedB, 5),
                           update("Q1", year),
                           fiveHoursRow};
        // Six hours texts for one student and one subject. The first four are stored as 1, "05" as
        // 5 and "3" as 3, which makes 3 subjects but 6 hours in the summary.
        Line decimal = doe, word = doe, zero = doe, negative = doe, leadingZero = doe, three = doe;
        decimal.hours = "2,5";
        word.hours = "x";
        zero.hours = "0";
        negative.hours = "-3";
        leadingZero.hours = "05";
        three.hours = "3";
        QTest::newRow("hours 2,5, x, 0 and -3 become 1; 05 is 5 but no hours row")
            << "h" << QStringList{decimal.text(),  word.text(),        zero.text(),
                                  negative.text(), leadingZero.text(), three.text()}
            << hoursMessage("2,5", "is not a number.") + hoursMessage("x", "is not a number.") +
                   hoursMessage("0", "is to small.") + hoursMessage("-3", "is to small.") +
                   summary("Q1", year, 1, 3, 6, 6)
            << QStringList{student(),          subject("M", 1),          election(decimal, 1),
                           election(word, 1),  election(zero, 1),        election(negative, 1),
                           subject("M", 5),    election(leadingZero, 5), subject("M", 3),
                           election(three, 3), update("Q1", year),       threeHoursRow};
        // The student is inserted before the hours are checked, but year, term and form of the
        // skipped line are not recorded. That leaves the fallback year name and a comment of just
        // the " - " between two empty parts.
        Line tooMany = doe;
        tooMany.hours = "500";
        QTest::newRow("hours above 99 refuse the election, the student stays")
            << "h" << QStringList{tooMany.text()}
            << "Hours 500 in line 1 of file '@' are more than 99. Line skipped.\n" +
                   summary("unkown", " - ", 1, 0, 0, 0)
            << QStringList{student(), update("unkown", " - ")};
        // The first year is kept and each later one is compared with it: the second A is silent, B
        // and the empty year each give a warning against A.
        Line yearA = doe, yearB = doe, yearEmpty = doe;
        yearA.year = "A";
        yearB.year = "B";
        yearEmpty.year.clear();
        QTest::newRow("years A, A, B and empty")
            << "h" << QStringList{yearA.text(), yearA.text(), yearB.text(), yearEmpty.text()}
            << yearWarning("year", "A", "B") + yearWarning("year", "A", "") +
                   summary("Q1", "A - 1", 1, 1, 1, 4)
            << QStringList{student(),
                           subject("M", 5),
                           election(yearA, 5),
                           election(yearA, 5),
                           election(yearB, 5),
                           election(yearEmpty, 5),
                           update("Q1", "A - 1"),
                           fiveHoursRow};
        // An empty year counts as not yet recorded, so A takes its place without a warning. In the
        // other order, as in the row above, the empty year is warned about.
        QTest::newRow("an empty year before the first one is replaced")
            << "h" << QStringList{yearEmpty.text(), yearA.text()}
            << summary("Q1", "A - 1", 1, 1, 1, 2)
            << QStringList{student(),          subject("M", 5),       election(yearEmpty, 5),
                           election(yearA, 5), update("Q1", "A - 1"), fiveHoursRow};
        QStringList withoutForm;
        QStringList withoutFormStatements{student(), subject("M", 5)};
        // The term is set to the field count, so the lines differ in it and each warning shows
        // which line caused it.
        for (int fields = 12; fields <= 15; ++fields) {
            Line line = doe;
            line.fields = fields;
            line.term = QString::number(fields);
            withoutForm << line.text();
            withoutFormStatements << election(line, 5);
        }
        // Starts at 13 because the line with 12 fields comes first and its term is the recorded
        // one.
        QString termWarnings;
        for (int fields = 13; fields <= 15; ++fields)
            termWarnings += yearWarning("term", "12", QString::number(fields));
        // Without a form the year name falls back to year and term, so it equals the comment.
        QTest::newRow("12 to 15 fields name no form")
            << "h" << withoutForm << termWarnings + summary("2026 - 12", "2026 - 12", 1, 1, 1, 4)
            << withoutFormStatements + QStringList{update("2026 - 12", "2026 - 12"), fiveHoursRow};
        Line formQ2 = doe, formEmpty = doe;
        formQ2.form = "Q2";
        formEmpty.form.clear();
        // The first line has 12 fields, term 12 and no form, so Q1 from the second line is
        // recorded without a form warning. The three later lines have term 1 and each warn about
        // it, and for one line the term warning comes before the form warning.
        QTest::newRow("16 fields name the form; forms that differ are warned about")
            << "h" << QStringList{withoutForm.first(), doe.text(), formQ2.text(), formEmpty.text()}
            << yearWarning("term", "12", "1") + yearWarning("term", "12", "1") +
                   yearWarning("form", "Q1", "Q2") + yearWarning("term", "12", "1") +
                   yearWarning("form", "Q1", "") + summary("Q1", "2026 - 12", 1, 1, 1, 4)
            << QStringList{student(),
                           subject("M", 5),
                           election(doe, 5),
                           election(doe, 5),
                           election(formQ2, 5),
                           election(formEmpty, 5),
                           update("Q1", "2026 - 12"),
                           fiveHoursRow};
        // The file holds plain quotes, and the log repeats them as they are.
        Line quoted = doe;
        quoted.last = "O'Neil \"Jr\"";
        quoted.subject = "M's";
        quoted.year = "2026'";
        // The same line as the statements must show it: single quotes doubled, double quotes
        // unchanged. The year needs no change here, because student() and election() do not use
        // it.
        Line quotedSql = quoted;
        quotedSql.last = "O''Neil \"Jr\"";
        quotedSql.subject = "M''s";
        QTest::newRow("quotes") << "h" << QStringList{quoted.text()}
                                << summary("Q1", "2026' - 1", 1, 1, 1, 1)
                                << QStringList{student(quotedSql), subject("M''s", 5),
                                               election(quotedSql, 5), update("Q1", "2026'' - 1"),
                                               fiveHoursRow};
        // "ü" takes two bytes in UTF-8, so the 100 characters that pass without a message are 200
        // bytes: the limit counts characters. The longer name is reported, but its student and
        // election are still inserted.
        Line longName = doe;
        longName.last = QString(101, QChar(u'ü'));
        Line limitName = doe;
        limitName.last = QString(100, QChar(u'ü'));
        QTest::newRow("a last name of 101 characters is named and kept whole")
            << "h" << QStringList{limitName.text(), longName.text()}
            << "Name " + longName.last + " is too large.\n" + summary("Q1", year, 2, 1, 1, 2)
            << QStringList{student(limitName), subject("M", 5),       election(limitName, 5),
                           student(longName),  election(longName, 5), update("Q1", year),
                           fiveHoursRow};
    }

    void readFile()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, lines);
        QFETCH(QString, log);
        QFETCH(QStringList, statements);

        // The header is passed explicitly because the import drops the first line; the numbers in
        // the messages start at the line after it.
        CsvFiles::write(dir.path(), "export.dat", lines, header);
        const QString path = dir.filePath("export.dat");
        const ImportReading reading = LuPOImport(5).read(path);

        QCOMPARE(reading.outcome, ImportReading::Outcome::Read);
        // The path is not known until the test runs, so it replaces each "@" here. An expected log
        // can therefore not contain an "@" of its own.
        QCOMPARE(reading.log, "Reading file '" + path + "'.\n" + QString(log).replace('@', path));
        QCOMPARE(reading.statements, statements);
    }

    // No data line: nothing to import, not even the year name.
    void emptyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        // The enum is held as an int, so it needs no metatype declaration; the test casts the
        // result in the same way.
        QTest::addColumn<int>("outcome");
        QTest::newRow("empty file") << QByteArray() << true << int(ImportReading::Outcome::Empty);
        QTest::newRow("header only")
            << QByteArray("h\n") << true << int(ImportReading::Outcome::Empty);
        // The line has the 12 fields of a readable one, which shows that the header is skipped by
        // position and not recognised by its content.
        QTest::newRow("the first line is dropped even when it is a data line")
            << QByteArray("A|a|1|Y|1|M|-|-|-|-|-|3\n") << true
            << int(ImportReading::Outcome::Empty);
        QTest::newRow("header and blank lines")
            << QByteArray("h\n\n\r\n") << true << int(ImportReading::Outcome::Empty);
        // A file that cannot be opened is Refused, which differs from Empty, the outcome of a file
        // that was read but had no data.
        QTest::newRow("missing file")
            << QByteArray() << false << int(ImportReading::Outcome::Refused);
    }

    void emptyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(int, outcome);
        const QString path = dir.filePath("input.dat");
        // The directory is shared by the rows, so the file of the row before would otherwise still
        // be there for the missing one.
        QFile::remove(path);
        if (present)
            CsvFiles::writeBytes(dir.path(), "input.dat", content);
        const ImportReading reading = LuPOImport(5).read(path);
        QCOMPARE(int(reading.outcome), outcome);
        // Blank lines still get the reader's messages.
        QVERIFY(reading.log.startsWith(present ? "Reading file '" + path + "'.\n"
                                               : "Can't open file '" + path + "'.\n"));
        QVERIFY(reading.statements.isEmpty());
    }

    // The hours rows as they stand in the database, for the hours texts of a file.
    void defaultHoursRows_data()
    {
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QList<QStringList>>("rows");
        // The values of fiveHoursRow as the database gives them back, all as text, in the column
        // order of the query in defaultHoursRows().
        const QStringList five{"5",  "5",  "3", "0",   "999",   "10", "35",
                               "15", "15", "",  "-LK", "2+2+1", "5"};
        const QStringList three{"3",  "3",  "15", "0",   "999", "10", "35",
                                "15", "15", "",   "-GK", "2+1", "3"};
        // The row for 5 is expected before the one for 3 although 3 comes first in the file, and
        // the repeated 3 adds no second row.
        QTest::newRow("3 and 5") << QStringList{"3", "5", "3"} << QList<QStringList>{five, three};
        // The 2 is imported as an hours value but has no default row of its own.
        QTest::newRow("5 and 2") << QStringList{"5", "2"} << QList<QStringList>{five};
        // The rows are chosen by the text, so "05" and "03" bring none although they are read as 5
        // and 3.
        QTest::newRow("05 and 03") << QStringList{"05", "03"} << QList<QStringList>();
    }

    void defaultHoursRows()
    {
        QFETCH(QStringList, hours);
        QFETCH(QList<QStringList>, rows);
        DatabaseFixture db;
        QStringList lines;
        // The lines differ in their hours alone, so any difference in the hours table comes from
        // these texts.
        for (const QString& value : hours) {
            Line line;
            line.hours = value;
            lines << line.text();
        }
        CsvFiles::write(dir.path(), "export.dat", lines);
        ImportLuPODialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.filePath("export.dat")));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        // The fixture's database starts without datasets, so the import gets id 1. ORDER BY id
        // gives the rows as they were inserted, which makes their order part of the check.
        QCOMPARE(SqlRows::query("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                                "maxCourseConflicts, minStudents, maxStudents, maxLower, "
                                "maxHigher, prefix, suffix, export, export2 FROM table_1_hours "
                                "ORDER BY id"),
                 rows);
    }

    void importsTheChosenFile()
    {
        DatabaseFixture db;
        TestClock clock;
        Line doe;
        // Keeps all 16 fields but leaves the form empty, so the year name falls back to "2026 - 1"
        // just as for a line too short to have a form.
        doe.form.clear();
        CsvFiles::write(dir.path(), "SchuelerLeistungsdaten.dat", {doe.text()});
        const QString path = dir.filePath("SchuelerLeistungsdaten.dat");
        ImportLuPODialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(path));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialogs.prompts().first().title, QString("Open File"));
        // Compares the whole log, so an additional message fails the test too.
        QCOMPARE(dialog.logEdit->toPlainText(), ImportTexts::logHeader() + "Reading file '" + path +
                                                    "'.\n" +
                                                    summary("2026 - 1", "2026 - 1", 1, 1, 1, 1));
        using Rows = QList<QStringList>;
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent"),
                 Rows{QStringList({"2026 - 1", "2026 - 1"})});
        // The birthday is stored as the file writes it, not turned into another date format, and
        // the desire is empty.
        QCOMPARE(SqlRows::query("SELECT lastName, firstName, birthday, subject, hours, tag, desire "
                                "FROM table_1_elections"),
                 Rows{QStringList({"Doe", "Ann", "01.02.2008", "M", "5", "LK", ""})});
        // The text "5" brings the one default row, even for a file that names no form.
        QCOMPARE(SqlRows::query("SELECT hours FROM table_1_hours"), Rows{QStringList{"5"}});
    }
};

NORVAK_TEST_MAIN(LuPOTest)
#include "tst_lupo.moc"
