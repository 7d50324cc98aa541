// The Orvo activities import: a table of small files, each checked by the
// exact log and statement list it gives, and a file imported as a user does.
#include "import/ImportOrvoDialog.h"
#include "import/OrvoActivitiesImport.h"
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

// Checks the Orvo activities import on two levels. The table-driven test writes a header and rows
// to a file, has dataset 5 read from it and compares the complete log and the complete list of SQL
// statements, which the helpers here build in the same form. A second test covers files without
// data, where no statement may come out. The last one goes through the dialog into a real database
// and looks at the stored rows. The helpers and the reader must agree on the dataset number 5, and
// the order of the statements counts.
const QString commaHeader = QStringLiteral(
    "\"Students Sets\",\"Subject\",\"Teachers\",\"Activity Tags\",\"Total Duration\",\"Split "
    "Duration\",\"Min Days\",\"Weight\",\"Consecutive\",\"Comments\"");
// Ten column names give nine separators. The copy is needed because replace() changes the string
// in place; no name contains a comma, so only separators are exchanged.
const QString semicolonHeader = QString(commaHeader).replace(',', ';');
QString student(const QString& name)
{
    return ImportTexts::student(5, name);
}

// The values go into the text as they are, so a caller has to pass quotes already doubled, as in
// O''Neil. In a file row the third field becomes the desire and the fourth the tag, the reverse of
// the order of the last two parameters.
QString election(const QString& name, const QString& subject, int hours,
                 const QString& tag = QString(), const QString& desire = QString())
{
    return QStringLiteral("INSERT INTO table_5_elections (lastName, firstName, birthday, subject, "
                          "hours, tag, desire) VALUES ('%1', '', '', '%2', %3, '%4', '%5'); ")
        .arg(name, subject, QString::number(hours), tag, desire);
}

// The result of a row whose first field is empty: the third field is the teacher and the fourth
// the course name. The other columns have fixed values, because the file gives nothing for them.
QString course(const QString& subject, const QString& name, const QString& teacher, int hours)
{
    return QStringLiteral("INSERT INTO table_5_courses (subject, course, teacher, hours, room, "
                          "tag, minStudents, maxStudents, minStudentsInternal, "
                          "maxStudentsInternal, sameStartingTime, fixedLine, fixedLine2) VALUES "
                          "('%1', '%2', '%3', %4, '', '', -1, -1, -1, -1, -1, 0, 0); ")
        .arg(subject, name, teacher, QString::number(hours));
}

QString subject(const QString& name, int hours)
{
    return ImportTexts::subject(5, name, hours);
}

// The five count lines: students, subjects, hours, courses, electives.
QString counts(int students, int subjects, int hours, int courses, int electives)
{
    return QStringLiteral("%1 students added.\n%2 subjects (by hours) added.\n%3 hours added.\n%4 "
                          "courses added.\n%5 Electives added.\n\n")
        .arg(QString::number(students), QString::number(subjects), QString::number(hours),
             QString::number(courses), QString::number(electives));
}

// Expected when the hours field exists but is no positive number. A row that ends before that
// field gets 1 hour without this message.
QString unknownHour(const QString& value)
{
    return QStringLiteral("Unknown hour %1. Set hour to 1.)\n").arg(value);
}

} // namespace

class OrvoTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    // Shared by all tests of the class; they don't disturb each other because each one writes
    // under its own file name.
    QTemporaryDir dir;

private slots:
    void init()
    {
        // Runs before every data row, so a setting changed by one row can't reach the next.
        settings = AppSettings();
        currentSettings = &settings;
    }

    void readFile_data()
    {
        QTest::addColumn<QString>("header"); // the first line
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("messages"); // "@" stands for the file's path
        QTest::addColumn<QString>("countLines");
        // The order matters, as the lists are compared element by element. The UPDATE for the year
        // name is added by the test itself.
        QTest::addColumn<QStringList>("statements"); // without the year name's

        // The hours are missing and become 1. The one row yields a student, an election and the
        // subject with its hours, in this order.
        QTest::newRow("a row of two fields")
            << commaHeader << QStringList{"Smith,Math"} << QString() << counts(1, 1, 1, 0, 1)
            << QStringList{student("Smith"), election("Smith", "Math", 1), subject("Math", 1)};
        // The comma in the last field does not split it, as the header has settled on semicolons.
        // Fields after the fifth leave no trace in the statements.
        QTest::newRow("header with nine semicolons")
            << semicolonHeader << QStringList{"Smith;Math;Miller;Exam;2;1;1;95;0;x,y"} << QString()
            << counts(1, 1, 1, 0, 1)
            << QStringList{student("Smith"), election("Smith", "Math", 2, "Exam", "Miller"),
                           subject("Math", 2)};
        // Eight separators, thus nine columns, are enough for the header to be accepted; together
        // with the next case this marks the limit.
        QTest::newRow("header with exactly eight separators")
            << "a,b,c,d,e,f,g,h,i" << QStringList{"Smith,Math,,,3"} << QString()
            << counts(1, 1, 1, 0, 1)
            << QStringList{student("Smith"), election("Smith", "Math", 3), subject("Math", 3)};
        // Seven semicolons and seven commas both miss the limit of eight. The reader warns and
        // takes commas, so "Smith;Math,Bio" splits into "Smith;Math" and "Bio".
        QTest::newRow("header with seven of each: the rows are read with commas")
            << "a;,b;,c;,d;,e;,f;,g;,h" << QStringList{"Smith;Math,Bio"}
            << "Unknown field separator in line 1. Please use full header.\n"
            << counts(1, 1, 1, 0, 1)
            << QStringList{student("Smith;Math"), election("Smith;Math", "Bio", 1),
                           subject("Bio", 1)};
        // Nine commas against eight semicolons: the semicolon is chosen as soon as it reaches the
        // limit, even when commas are more frequent. "Math,Bio" thus stays one subject.
        QTest::newRow("semicolons win over commas")
            << commaHeader + ";;;;;;;;" << QStringList{"Smith;Math,Bio;;;2"} << QString()
            << counts(1, 1, 1, 0, 1)
            << QStringList{student("Smith"), election("Smith", "Math,Bio", 2),
                           subject("Math,Bio", 2)};
        // The quoted "Smith,Math" is a single field, as the comma inside quotes does not separate.
        // A blank line is reported like any other short row and keeps its number.
        QTest::newRow("too short rows; the first data row is line 2")
            << commaHeader << QStringList{"Smith", "", "\"Smith,Math\""}
            << "Line 2 skipped: Not enough columns\nLine 3 skipped: Not enough columns\nLine 4 "
               "skipped: Not enough columns\n"
            << counts(0, 0, 0, 0, 0) << QStringList();
        QTest::newRow("course with teacher and tag")
            << commaHeader << QStringList{",Math,Miller,Math-A,3"} << QString()
            << counts(0, 1, 1, 1, 0)
            << QStringList{course("Math", "Math-A", "Miller", 3), subject("Math", 3)};
        // The value moves instead of being copied: the teacher becomes "Math-A" and the course
        // name stays empty.
        QTest::newRow("an empty teacher takes the tag")
            << commaHeader << QStringList{",Math,,Math-A,3"} << QString() << counts(0, 1, 1, 1, 0)
            << QStringList{course("Math", "", "Math-A", 3), subject("Math", 3)};
        // Teacher and tag are both empty, so nothing can stand in for the teacher. The hours are
        // counted before the row is skipped: 3 from the first row and the default 1 from the
        // second make 2, while no subject is added.
        QTest::newRow("a course without teacher is skipped, its hours count")
            << commaHeader << QStringList{",Math,,,3", ",Math"}
            << "Line 2 skipped: Missing teacher\nLine 3 skipped: Missing teacher\n"
            << counts(0, 0, 2, 0, 0) << QStringList();
        // All four rows end up as Math with 1 hour, so student, subject and hours count once but
        // the elections count four times. The last row has an empty fifth field, which is
        // reported, unlike a missing one.
        QTest::newRow("hours 0, -2, abc and empty become 1")
            << commaHeader
            << QStringList{"Smith,Math,,,0", "Smith,Math,,,-2", "Smith,Math,,,abc", "Smith,Math,,,"}
            << unknownHour("0") + unknownHour("-2") + unknownHour("abc") + unknownHour("")
            << counts(1, 1, 1, 0, 4)
            << QStringList{student("Smith"),
                           election("Smith", "Math", 1),
                           subject("Math", 1),
                           election("Smith", "Math", 1),
                           election("Smith", "Math", 1),
                           election("Smith", "Math", 1)};
        // This check comes before anything is counted: even the hours stay at 0, in contrast to a
        // course skipped for its teacher. It applies to elections and courses alike.
        QTest::newRow("hours above 99 refuse the row")
            << commaHeader << QStringList{"Smith,Math,,,500", ",Math,Miller,M1,100"}
            << "Hours 500 in line 2 of file '@' are more than 99. Line skipped.\nHours 100 in "
               "line 3 of file '@' are more than 99. Line skipped.\n"
            << counts(0, 0, 0, 0, 0) << QStringList();
        // A subject is told apart by name and hours together, so Math with 1 hour and Math with 2
        // hours are two subjects.
        QTest::newRow("four fields give 1 hour silently, later fields change nothing")
            << commaHeader << QStringList{"Smith,Math,D,T", "Smith,Math,D,T,2,x,x,x,x,x,x"}
            << QString() << counts(1, 2, 2, 0, 2)
            << QStringList{student("Smith"), election("Smith", "Math", 1, "T", "D"),
                           subject("Math", 1), election("Smith", "Math", 2, "T", "D"),
                           subject("Math", 2)};
        // The first line is always taken as the header. Smith is therefore lost, and four commas
        // are too few to pass as a full header.
        QTest::newRow("without its header the first row only decides the separator")
            << "Smith,Math,,,2" << QStringList{"Jones,Bio"}
            << "Unknown field separator in line 1. Please use full header.\n"
            << counts(1, 1, 1, 0, 1)
            << QStringList{student("Jones"), election("Jones", "Bio", 1), subject("Bio", 1)};
        // The second row brings a new pair, Math with 3 hours, and so a subject; the third repeats
        // it and adds just an election. That makes 2 subjects and 3 elections for 1 student.
        QTest::newRow("a students set met again adds only its election")
            << commaHeader << QStringList{"Smith,Math,,,2", "Smith,Math,,,3", "Smith,Math,,,3"}
            << QString() << counts(1, 2, 2, 0, 3)
            << QStringList{student("Smith"),   election("Smith", "Math", 2),
                           subject("Math", 2), election("Smith", "Math", 3),
                           subject("Math", 3), election("Smith", "Math", 3)};
        // Courses and elections share the subjects: the course in the first row adds Math with 3
        // hours, and the two later rows find it there.
        QTest::newRow("a subject follows the first row that uses it")
            << commaHeader << QStringList{",Math,Miller,M1,3", "Smith,Math,M1,,3", ",Math,Roe,M2,3"}
            << QString() << counts(1, 1, 1, 2, 1)
            << QStringList{course("Math", "M1", "Miller", 3), subject("Math", 3), student("Smith"),
                           election("Smith", "Math", 3, "", "M1"), course("Math", "M2", "Roe", 3)};
        // This letter takes two bytes in UTF-8, so 100 of them are 200 bytes. The row without a
        // message shows that the limit counts characters.
        const QString name100(100, QChar(u'ä'));
        const QString name101 = name100 + "x";
        // The second row uses the long text as students set, subject, desire and tag, which gives
        // four messages. The warning changes nothing: the statements carry all 101 characters.
        QTest::newRow("texts of 101 characters are named and kept whole")
            << commaHeader
            << QStringList{name100 + ",Math",
                           name101 + "," + name101 + "," + name101 + "," + name101}
            << QString("Name %1 is too large.\n")
                   .repeated(4)
                   .arg(name101, name101, name101, name101)
            << counts(2, 2, 1, 0, 2)
            << QStringList{student(name100),
                           election(name100, "Math", 1),
                           subject("Math", 1),
                           student(name101),
                           election(name101, name101, 1, name101, name101),
                           subject(name101, 1)};
        // Two kinds of quoting meet here. The doubled double quotes of the csv field become single
        // ones on reading, and each apostrophe is doubled for the SQL text.
        QTest::newRow("quotes") << commaHeader << QStringList{"\"O'Neil, \"\"Jr\"\"\",Bio's"}
                                << QString() << counts(1, 1, 1, 0, 1)
                                << QStringList{student("O''Neil, \"Jr\""),
                                               election("O''Neil, \"Jr\"", "Bio''s", 1),
                                               subject("Bio''s", 1)};
    }

    void readFile()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, rows);
        QFETCH(QString, messages);
        QFETCH(QString, countLines);
        QFETCH(QStringList, statements);

        CsvFiles::write(dir.path(), "my.activities.csv", rows, header);
        const QString path = dir.filePath("my.activities.csv");
        // No database is set up here; the test compares the log and statements that the reading
        // hands back.
        const ImportReading reading = OrvoActivitiesImport(5).read(path);

        QCOMPARE(reading.outcome, ImportReading::Outcome::Read);
        // The placeholder is replaced just in the messages. The year name is the file name up to
        // its last dot, so "my.activities.csv" gives "my.activities", and the comment is the
        // directory.
        QCOMPARE(reading.log, "Reading file '" + path + "'.\n" +
                                  QString(messages).replace('@', path) + countLines +
                                  "\nYear name 'my.activities' and comment '" + dir.path() +
                                  "' added.\n");
        // The year name must come last, after all inserts, and for a file whose rows were all
        // skipped it is the sole statement.
        QCOMPARE(reading.statements,
                 statements + QStringList{"UPDATE indexTableOfContent SET yearName = "
                                          "'my.activities', comment = '" +
                                          dir.path() + "' WHERE id =5; "});
    }

    // No data line: nothing to import, not even the dataset's name.
    void emptyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("header only") << (commaHeader + "\n").toUtf8();
        // Carriage returns and a line with a single space count as blank too, not as data.
        QTest::newRow("header and blank lines") << (commaHeader + "\r\n\r\n \n").toUtf8();
    }

    void emptyFile()
    {
        QFETCH(QByteArray, content);
        CsvFiles::writeBytes(dir.path(), "empty.csv", content);
        const QString path = dir.filePath("empty.csv");
        const ImportReading reading = OrvoActivitiesImport(5).read(path);
        QCOMPARE(reading.outcome, ImportReading::Outcome::Empty);
        // Blank lines still get the reader's messages.
        QVERIFY(reading.log.startsWith("Reading file '" + path + "'.\n"));
        // Not even the UPDATE for the year name may appear.
        QVERIFY(reading.statements.isEmpty());
    }

    // The file dialog, the rows in the database and the dataset's name.
    void importsTheChosenFile()
    {
        // Holds no dataset yet, which is why the import's tables are numbered 1 below.
        DatabaseFixture db;
        TestClock clock;
        // The apostrophes in the file name end up in the year name, so they pass through an SQL
        // statement and must come back unchanged. Both rows use Math with 3 hours and so share one
        // subject.
        CsvFiles::write(dir.path(), "Q1 'A' 2026.csv", {"Smith,Math,,,3", ",Math,Miller,M-GK1,3"},
                        commaHeader);
        const QString path = dir.filePath("Q1 'A' 2026.csv");
        ImportOrvoDialog dialog;
        ScriptedDialogs dialogs;
        // Queued before the click, because the click waits for the file dialog's answer.
        dialogs.then(ScriptedDialogs::chooseFile(path));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialogs.prompts().first().title, QString("Open File"));
        QCOMPARE(dialog.pathEdit->text(), path);
        QCOMPARE(dialog.logEdit->toPlainText(), ImportTexts::logHeader() + "Reading file '" + path +
                                                    "'.\n" + counts(1, 1, 1, 1, 1) +
                                                    "\nYear name 'Q1 'A' 2026' and comment '" +
                                                    dir.path() + "' added.\n");
        using Rows = QList<QStringList>;
        // Selects without a WHERE, so a second dataset would fail the comparison too.
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent"),
                 Rows{QStringList({"Q1 'A' 2026", dir.path()})});
        QCOMPARE(SqlRows::query("SELECT lastName, firstName, birthday, sex FROM table_1_students"),
                 Rows{QStringList({"Smith", "", "", ""})});
        QCOMPARE(SqlRows::query("SELECT lastName, subject, hours, tag, desire FROM "
                                "table_1_elections"),
                 Rows{QStringList({"Smith", "Math", "3", "", ""})});
        QCOMPARE(SqlRows::query("SELECT subject, course, teacher, hours FROM table_1_courses"),
                 Rows{QStringList({"Math", "M-GK1", "Miller", "3"})});
        QCOMPARE(SqlRows::query("SELECT subject, hours FROM table_1_subjects"),
                 Rows{QStringList({"Math", "3"})});
        // The log reports 1 hours added, yet the table stays empty: the import counts the distinct
        // hours it met but writes no row for them.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_hours").toInt(), 0);
    }
};

NORVAK_TEST_MAIN(OrvoTest)
#include "tst_orvo.moc"
