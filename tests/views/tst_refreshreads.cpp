#include "ViewFixture.h"
#include "settings/AppSettings.h"
#include "support/Capture.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

// The refresh reads the elections once for all its steps. The rows stand for
// the table only until the run changes the database; a step after such a
// change, or after the shared read failed, reads the table itself as ever.
class RefreshReadsTest : public QObject {
    Q_OBJECT

    AppSettings settings;

    static QString electivesOf(const ViewFixture& view, int studentId)
    {
        return ViewFixture::text(view.electives, studentId, ElectivesColumn::Electives);
    }

    // Ann elects Math and Art, both of 4 hours, whose rows are complete.
    static DatasetBuilder annWithTwoElections()
    {
        DatasetBuilder dataset(1);
        dataset.subject({.subject = "Math", .hours = 4})
            .subject({.subject = "Art", .hours = 4})
            .hours({.hours = 4, .maxLines = 1, .export2 = "4"})
            .maxCoursesPerLine(4)
            .studentWithElections({"Smith", "Ann", "2008-01-01", "f"}, {{"Math", 4}, {"Art", 4}});
        return dataset;
    }

    // The elections as a view over the stored ones: only Math while any
    // course keeps a second fixed line.
    static void electionsSeenThroughTheCourses()
    {
        DatabaseFixture::exec("ALTER TABLE table_1_elections RENAME TO stored_elections");
        DatabaseFixture::exec("CREATE VIEW table_1_elections AS SELECT * FROM stored_elections "
                              "WHERE subject = 'Math' OR (SELECT SUM(fixedLine2) FROM "
                              "table_1_courses) = 0");
    }

private slots:
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    // The repair of a second fixed line changes what the elections read give:
    // the matrix shows them as before it, the lines and the Special tab as after.
    void aRepairMakesTheLaterStepsReadAgain()
    {
        DatabaseFixture db;
        annWithTwoElections().course(
            {.subject = "Math", .course = "M1", .hours = 4, .fixedLine = 3, .fixedLine2 = 3});
        electionsSeenThroughTheCourses();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 1);
        // The tables are held from repainting while they are filled only.
        for (const QTableWidget* table :
             {&view.datasets, &view.students, &view.subjects, &view.electives, &view.hours,
              &view.maxCourses, &view.planning, &view.courses, &view.tags, &view.elections})
            QVERIFY2(table->updatesEnabled(), qPrintable(table->objectName()));
        QCOMPARE(electivesOf(view, 1), QString("1"));
        QCOMPARE(view.elections.rowCount(), 2);
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MinLines), QString("2"));
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MaxLines), QString("2"));
    }

    // Without a change every step sees the same rows.
    void withoutAChangeEveryStepSeesTheSameRows()
    {
        DatabaseFixture db;
        annWithTwoElections().course({.subject = "Math", .course = "M1", .hours = 4});
        ViewFixture view;
        view.refresh();
        QCOMPARE(electivesOf(view, 1), QString("2"));
        QCOMPARE(view.elections.rowCount(), 2);
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MinLines), QString("2"));
    }

    // Raising the maximum of lines changes what the subjects read gives: the
    // planning limits are read after it.
    void raisedLinesMakeThePlanningLimitsReadAgain()
    {
        DatabaseFixture db;
        annWithTwoElections();
        DatabaseFixture::exec("UPDATE table_1_subjects SET minStudents = 12");
        DatabaseFixture::exec("ALTER TABLE table_1_subjects RENAME TO stored_subjects");
        DatabaseFixture::exec(
            "CREATE VIEW table_1_subjects AS SELECT id, subject, hours, maxPerLine, "
            "allocateTwoLines, forceDesires, CASE WHEN (SELECT MAX(maxLines) FROM "
            "table_1_hours) >= 2 THEN minStudents ELSE -1 END AS minStudents, maxStudents, "
            "maxLower, maxHigher FROM stored_subjects");
        ViewFixture view;
        view.refresh();
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MaxLines), QString("2"));
        QCOMPARE(ViewFixture::text(view.planning, 1, PlanningColumn::MinStudents), QString("12"));
    }

    // Elections without a desired course: the shared read fails unseen, the
    // matrix and the lines read their own fields, and only the Special tab's
    // statement is logged, as it was before.
    void aFailedSharedReadLogsOnlyTheSpecialTab()
    {
        DatabaseFixture db;
        annWithTwoElections();
        DatabaseFixture::exec("ALTER TABLE table_1_elections RENAME TO stored_elections");
        DatabaseFixture::exec("CREATE VIEW table_1_elections AS SELECT id, lastName, firstName, "
                              "birthday, subject, hours, tag FROM stored_elections");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ViewFixture view;
        view.refresh();
        QCOMPARE(dialogs.prompts().size(), 1);
        QStringList statements;
        for (const QString& line : dialogs.prompts().first().text.split('\n'))
            if (line.startsWith("SQL-Query: "))
                statements << line;
        QCOMPARE(statements, QStringList({"SQL-Query: SELECT id, lastName, firstName, birthday, "
                                          "subject, hours, tag, desire FROM table_1_elections; "}));
        QCOMPARE(electivesOf(view, 1), QString("2"));
        QCOMPARE(ViewFixture::text(view.hours, 1, HoursColumn::MinLines), QString("2"));
        QCOMPARE(view.elections.rowCount(), 0);
    }
};

NORVAK_TEST_MAIN(RefreshReadsTest)
#include "tst_refreshreads.moc"
