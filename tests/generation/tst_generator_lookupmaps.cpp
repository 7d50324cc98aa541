/*
 * Fills a fresh database with a few rows per test, calls the lookup functions and compares the
 * returned map, the logged text and the error flag. Rows get their ids in the order they are
 * added, starting at 1, and those ids are the keys of the course and election maps. The lookups
 * append to the log they are given, so a test that reuses one sees the messages add up.
 */
#include "generation/LookupMaps.h"
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

namespace {

// Receives the messages and the error flag of one or more lookups. A test that needs a clean
// result after a reported error takes a new one.
struct Built {
    QString log;
    bool error = false;
};

// Only the name and birthday matter to these tests; subject and hours are the same filler in every
// row.
ElectionRow election(const QString& last, const QString& first, const QString& birthday)
{
    ElectionRow row;
    row.lastName = last;
    row.firstName = first;
    row.birthday = birthday;
    row.subject = QStringLiteral("M");
    row.hours = 3;
    return row;
}

} // namespace

// The texts the reports and exports look up, with the rows they skip.
class GeneratorLookupMapsTest : public QObject {
    Q_OBJECT

private slots:
    // Quotes and outer blanks must come back unchanged, as in " Bo ". Course 2 has neither teacher
    // nor room, so it is absent from those two maps but present in the others.
    void courseMaps()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.course(courseRow("M", "M-GK1", "Ada", "A101", 3))
            .course(courseRow("M", "M-GK2", "", "", 3))
            .course(courseRow("D", "D'Or \"x\"", " Bo ", "B 2", 5));
        // All five lookups share this log and flag, so the checks at the end cover each of them.
        Built built;
        const int id = builder.id();
        QCOMPARE(DatabaseTools::courseNameMap(id, &built.log, &built.error),
                 (QMap<int, QString>{{1, "M-GK1"}, {2, "M-GK2"}, {3, "D'Or \"x\""}}));
        QCOMPARE(DatabaseTools::courseTeacherMap(id, &built.log, &built.error),
                 (QMap<int, QString>{{1, "Ada"}, {3, " Bo "}}));
        QCOMPARE(DatabaseTools::courseRoomMap(id, &built.log, &built.error),
                 (QMap<int, QString>{{1, "A101"}, {3, "B 2"}}));
        QCOMPARE(DatabaseTools::courseSubjectMap(id, &built.log, &built.error),
                 (QMap<int, QString>{{1, "M"}, {2, "M"}, {3, "D"}}));
        QCOMPARE(DatabaseTools::courseHoursMap(id, &built.log, &built.error),
                 (QMap<int, QString>{{1, "3"}, {2, "3"}, {3, "5"}}));
        // Empty teachers and rooms are no error.
        QVERIFY(built.log.isEmpty());
        QVERIFY(!built.error);
    }

    void missingTextsAreReported_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("course") << "course"
                                << "Missing course name.\n";
        QTest::newRow("subject") << "subject"
                                 << "Missing subject name.\n";
    }
    void missingTextsAreReported()
    {
        QFETCH(QString, column);
        QFETCH(QString, message);
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.course(courseRow("M", "M-GK1", "", "", 3))
            .course(courseRow("M", "M-GK2", "", "", 3));
        // Blanks the column directly in the table, and only in row 2, so that row 1 shows what
        // happens to intact rows.
        DatabaseFixture::exec(
            QStringLiteral("UPDATE table_1_courses SET %1 = '' WHERE id = 2").arg(column));
        Built built;
        const QMap<int, QString> map =
            column == "course" ? DatabaseTools::courseNameMap(1, &built.log, &built.error)
                               : DatabaseTools::courseSubjectMap(1, &built.log, &built.error);
        // The row with the missing text is skipped and reported once; the other row stays in the
        // map.
        QCOMPARE(map.keys(), QList<int>{1});
        QCOMPARE(built.log, message);
        QVERIFY(built.error);
    }

    // Last name, first name and birthday are joined with single blanks, and empty parts keep
    // theirs: a row with only "2009" gives two blanks and the year. Only the row with all three
    // parts empty is skipped and reported.
    void studentNames()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.election(election("Lee", "Ann", "2008-01-02"))
            .election(election("", "", "2009"))
            .election(election("", "", ""));
        Built built;
        QCOMPARE(DatabaseTools::electionStudentNameMap(1, &built.log, &built.error),
                 (QMap<int, QString>{{1, "Lee Ann 2008-01-02"}, {2, "  2009"}}));
        QCOMPARE(built.log, QStringLiteral("Missing name.\n"));
        QVERIFY(built.error);
        // The expected CSV text has no quote after the birthday.
        QCOMPARE(
            DatabaseTools::electionStudentCsvMap(1, &built.log, &built.error),
            (QMap<int, QString>{{1, "\"Lee\";\"Ann\";\"2008-01-02"}, {2, "\"\";\"\";\"2009"}}));
        // The second lookup reports the same row again, after the message already in the log.
        QCOMPARE(built.log, QStringLiteral("Missing name.\nMissing name.\n"));
    }

    // Both Lee rows give the key "Lee Ann 2008", so "m" replaces "f". An empty sex is kept as a
    // value and is no error.
    void laterStudentRowWins()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        builder.student({"Lee", "Ann", "2008", "f"}).student({"Lee", "Ann", "2008", "m"});
        builder.student({"Ray", "Bob", "2009", ""});
        Built built;
        QCOMPARE(DatabaseTools::studentSexMap(1, &built.log, &built.error),
                 (QMap<QString, QString>{{"Lee Ann 2008", "m"}, {"Ray Bob 2009", ""}}));
        QVERIFY(!built.error);
    }

    // Course texts are found through the hours of the course: course 1 has 3 hours and gets "GK".
    // The second lookup reads the other export text and is keyed by the hours themselves.
    void hoursExportTexts()
    {
        DatabaseFixture db;
        DatasetBuilder builder;
        HoursRow three;
        three.hours = 3;
        three.exportText = QStringLiteral("GK");
        three.export2 = QStringLiteral("3");
        HoursRow five;
        five.hours = 5;
        five.export2 = QString(); // empty texts are kept
        builder.hours(three).hours(five);
        builder.course(courseRow("M", "M-GK1", "", "", 3)).course(courseRow("M", "M-X", "", "", 4));
        Built built;
        // Hours 4 has no row: empty text, no message. Hours 5 has no export
        // text: a message although no course uses it.
        QCOMPARE(DatabaseTools::courseHoursExportMap(1, &built.log, &built.error),
                 (QMap<int, QString>{{1, "GK"}, {2, ""}}));
        QCOMPARE(built.log, QStringLiteral("Missing hour export.\n"));
        QVERIFY(built.error);
        // The first log and flag already hold an error, so the check for no error needs new ones.
        Built second;
        QCOMPARE(hoursExport2Map(1, &second.log, &second.error),
                 (QMap<QString, QString>{{"3", "3"}, {"5", ""}}));
        QVERIFY(!second.error);
    }

    // No dataset is built, so table_9_courses does not exist and the query fails.
    void sqlErrorLeavesTheMapEmpty()
    {
        DatabaseFixture db;
        Built built;
        QVERIFY(DatabaseTools::courseNameMap(9, &built.log, &built.error).isEmpty());
        QVERIFY(built.error);
        QVERIFY(built.log.startsWith("SQL-Error: "));
        // Only the start and the end of the message are compared, because the text between them
        // comes from the database.
        QVERIFY(built.log.endsWith("\nSQL-Query: SELECT id, course FROM table_9_courses; \n\n"));
    }
};

NORVAK_TEST_MAIN(GeneratorLookupMapsTest)
#include "tst_generator_lookupmaps.moc"
