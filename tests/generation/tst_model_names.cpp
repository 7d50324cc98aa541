/*
 * Checks which names a loaded model lists, in what order, and what the load reports when names or
 * tables are missing. Each test fills a fresh database fixture, loads a model from it through
 * loadModel and compares the lists, the log text and the error flag. The fixture has to exist
 * before the builder writes and the model loads. Subject names carry their hours value, as in
 * "Math_4", and student names join last name, first name and birthday with underscores.
 */
#include "generation/GenerationData.h"
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

namespace {

// Spells out the full name and birthday, because the expected student names are built from these
// three parts. The hours are 4 and the last two fields stay empty.
ElectionRow election(const QString& last, const QString& first, const QString& birthday,
                     const QString& subject)
{
    return {last, first, birthday, subject, 4, {}, {}};
}

const ModelOptions allNames{.careTeachers = true, .careRooms = true};

} // namespace

// The teacher, subject, student and room lists of a loaded hours group.
class ModelNamesTest : public QObject {
    Q_OBJECT

private slots:
    // The comparison is case-sensitive, so "smith" and "Smith" are two teachers, while the
    // repeated "smith" and the second election of Rick Roe add nothing. The Bio course has an
    // empty teacher and room, which give no entry and no error.
    void namesAreDistinctInFirstSeenOrder()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .course(courseRow("Math", "M1", "smith", "R2"))
            .course(courseRow("Art", "A1", "Smith", "R1"))
            .course(courseRow("Math", "M2", "smith", "R2"))
            .course(courseRow("Bio", "B1", "", ""))
            .election(election("Roe", "Rick", "2008-06-01", "Art"))
            .election(election("Doe", "Jane", "2008-05-01", "Math"))
            .election(election("Roe", "Rick", "2008-06-01", "Math"));
        GenerationData model;
        loadModel(model, allNames);
        QCOMPARE(model.teachers(), QStringList({"smith", "Smith"}));
        QCOMPARE(model.rooms(), QStringList({"R2", "R1"}));
        QCOMPARE(model.subjects(), QStringList({"Math_4", "Art_4", "Bio_4"}));
        QCOMPARE(model.students(), QStringList({"Roe_Rick_2008-06-01", "Doe_Jane_2008-05-01"}));

        // The dataset store's loaders give the model exactly these lists.
        QString log;
        // The four loader calls share one log and one error flag, so checking both once at the end
        // covers them together.
        bool error = false;
        const QStringList hours{"4"};
        QCOMPARE(DatabaseTools::loadTeachers(1, hours, &log, &error), model.teachers());
        QCOMPARE(DatabaseTools::loadRooms(1, hours, &log, &error), model.rooms());
        QCOMPARE(DatabaseTools::loadSubjects(1, hours, &log, &error), model.subjects());
        QCOMPARE(DatabaseTools::loadStudents(1, hours, &log, &error), model.students());
        QCOMPARE(log, QString());
        QVERIFY(!error);
    }

    // The second load into the same model must also drop the teachers of the first one, so a
    // reused model keeps no names from an earlier load.
    void teachersAndRoomsOnlyWhenCaredAbout()
    {
        DatabaseFixture db;
        DatasetBuilder(1).course(courseRow("Math", "M1", "Smith", "R1"));
        GenerationData model;
        loadModel(model, {.careTeachers = true});
        QCOMPARE(model.teachers(), QStringList({"Smith"}));
        QVERIFY(model.rooms().isEmpty());
        loadModel(model, {.careRooms = true});
        QVERIFY(model.teachers().isEmpty());
        QCOMPARE(model.rooms(), QStringList({"R1"}));
    }

    // Subjects come from the courses and students from the elections, not
    // from the subjects and students tables.
    void namesComeFromCoursesAndElections()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .subject(subjectRow("Chem"))
            .student({"Poe", "Ann", "2008-01-01", "f"})
            .course(courseRow("Math", "M1", "", ""))
            .election(election("Doe", "Jane", "2008-05-01", "Math"));
        GenerationData model;
        loadModel(model);
        QCOMPARE(model.subjects(), QStringList({"Math_4"}));
        QCOMPARE(model.students(), QStringList({"Doe_Jane_2008-05-01"}));
    }

    // Compared as numbers, "04" would match the courses with 4 hours. As text it matches no row,
    // and the result is an empty model without a log entry or an error.
    void hoursAreComparedAsText()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .course(courseRow("Math", "M1", "Smith", "R1"))
            .course(courseRow("Art", "A1", "Jones", "R2", 2))
            .election(election("Doe", "Jane", "2008-05-01", "Math"));
        GenerationData model;
        ModelOptions options = allNames;
        options.hours = {"04"};
        ModelLoad load = loadModel(model, options);
        QCOMPARE(load.log, QString());
        QVERIFY(!load.error);
        QVERIFY(model.teachers().isEmpty());
        QVERIFY(model.subjects().isEmpty());
        QVERIFY(model.students().isEmpty());
        QVERIFY(model.rooms().isEmpty());

        options.hours = {"2", "4"};
        loadModel(model, options);
        // The names follow the order of the courses, not of the hours list: Math_4 comes first
        // although "2" is listed before "4".
        QCOMPARE(model.subjects(), QStringList({"Math_4", "Art_2"}));
        QCOMPARE(model.teachers(), QStringList({"Smith", "Jones"}));
    }

    // A student counts as missing when last name, first name and birthday are all empty. With just
    // the birthday empty the student stays, and the name keeps its trailing underscore.
    void studentWithoutAnyNameIsMissing()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .course(courseRow("Math", "M1", "", ""))
            .election(election("", "", "", "Math"))
            .election(election("Doe", "Jane", "", "Math"));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        QCOMPARE(load.log.count("Missing student in database.\n"), 1);
        QVERIFY(load.error);
        QCOMPARE(model.students(), QStringList({"Doe_Jane_"}));
    }

    void everyCourseWithoutSubjectIsReported()
    {
        DatabaseFixture db;
        DatasetBuilder(1)
            .course(courseRow("", "X1", "", ""))
            .course(courseRow("Math", "M1", "", ""))
            .course(courseRow("", "X2", "", ""))
            .course(courseRow("", "X3", "", "", 2));
        GenerationData model;
        const ModelLoad load = loadModel(model);
        // Three courses lack a subject, but X3 has 2 hours and lies outside the loaded hours
        // group, so two messages are expected.
        QCOMPARE(load.log.count("Missing subject in database.\n"), 2);
        QVERIFY(load.error);
        QCOMPARE(model.subjects(), QStringList({"Math_4"}));
    }

    // The builder is left out on purpose, so the tables of dataset 7 do not exist. The load must
    // carry on after a failed query, since the statements for courses and for elections are all
    // expected in the log.
    void datasetWithoutTablesReportsTheFailedQueries()
    {
        DatabaseFixture db;
        GenerationData model;
        ModelOptions options = allNames;
        options.datasetId = 7;
        const ModelLoad load = loadModel(model, options);
        QVERIFY(load.error);
        for (const char* statement :
             {"SELECT teacher, hours FROM table_7_courses; ",
              "SELECT room, hours FROM table_7_courses; ",
              "SELECT subject, hours FROM table_7_courses; ",
              "SELECT lastName, firstName, birthday, hours FROM table_7_elections; "}) {
            // The statements are matched to the letter, including the blank after the semicolon.
            const QString entry = QStringLiteral("SQL-Query: %1\n\n").arg(statement);
            QVERIFY2(load.log.contains(entry), statement);
        }
        QVERIFY(load.log.startsWith("SQL-Error: "));
        QVERIFY(load.log.contains(DatabaseFixture::missingTableText("table_7_courses")));
        QVERIFY(model.teachers().isEmpty());
        QVERIFY(model.subjects().isEmpty());
        QVERIFY(model.students().isEmpty());
        QVERIFY(model.rooms().isEmpty());
        QVERIFY(model.activities().isEmpty());
    }
};

NORVAK_TEST_MAIN(ModelNamesTest)
#include "tst_model_names.moc"
