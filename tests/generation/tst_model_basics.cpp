/*
 * Loads a small dataset of two courses and two students into a GenerationData and checks what its
 * getters return when new, loaded, cleared and loaded again. A test that loads creates its
 * DatabaseFixture first, then writes the rows, then calls loadModel. The new and the cleared model
 * go through the same verifyEmpty, so both have to meet one definition of empty.
 */
#include "generation/GenerationData.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ModelLoad.h"
#include "support/TestMain.h"

// The model as a value holder: empty, loaded, cleared.
class ModelBasicsTest : public QObject {
    Q_OBJECT

private:
    static void buildSmallDataset()
    {
        DatasetBuilder(1)
            .hours({.hours = 4, .maxLines = 5})
            .course({.subject = "Math",
                     .course = "M1",
                     .teacher = "Smith",
                     .hours = 4,
                     .room = "R1",
                     .sameStartingTime = 1})
            .course({.subject = "Art",
                     .course = "A1",
                     .teacher = "Jones",
                     .hours = 4,
                     .room = "R2",
                     .sameStartingTime = 1})
            .election({"Doe", "Jane", "2008-05-01", "Math", 4, {}, {}})
            .election({"Roe", "Rick", "2008-06-01", "Art", 4, {}, {}})
            .notTogether({"Doe", "Jane", "2008-05-01", {}}, {"Roe", "Rick", "2008-06-01", {}});
    }

    // A failing check leaves only this helper, so the calling test runs on although QtTest has
    // recorded the failure. An empty model has dataset id -1, not 0.
    static void verifyEmpty(const GenerationData& model)
    {
        QCOMPARE(model.datasetId(), -1);
        QVERIFY(model.teachers().isEmpty());
        QVERIFY(model.subjects().isEmpty());
        QVERIFY(model.students().isEmpty());
        QVERIFY(model.rooms().isEmpty());
        QVERIFY(model.activities().isEmpty());
        QVERIFY(model.courseElectives().isEmpty());
        QVERIFY(model.sameLineMates().isEmpty());
        QVERIFY(model.studentsNotTogether().isEmpty());
    }

private slots:
    void newModelIsEmpty()
    {
        GenerationData model;
        verifyEmpty(model);
    }

    void loadFillsEveryListAndClearEmptiesThem()
    {
        DatabaseFixture db;
        buildSmallDataset();
        GenerationData model;
        const ModelLoad load = loadModel(
            model,
            {.careTeachers = true, .careRooms = true, .maxSubjectConflicts = 0, .lineCount = 5});
        QVERIFY2(!load.error, qPrintable(load.log));
        QCOMPARE(model.datasetId(), 1);
        QCOMPARE(model.teachers(), QStringList({"Smith", "Jones"}));
        QCOMPARE(model.subjects(), QStringList({"Math_4", "Art_4"}));
        QCOMPARE(model.students(), QStringList({"Doe_Jane_2008-05-01", "Roe_Rick_2008-06-01"}));
        QCOMPARE(model.rooms(), QStringList({"R1", "R2"}));
        // The courses take indexes 0 and 1, the elections 2 and 3. The index lists below build on
        // that order: {{2}, {3}} gives Math election 2 and Art election 3, while {{1}, {0}} pairs
        // the courses through their equal sameStartingTime.
        QCOMPARE(model.activities().size(), 4);
        QCOMPARE(model.courseElectives(), QList<QList<int>>({{2}, {3}}));
        QCOMPARE(model.sameLineMates(), QList<QList<int>>({{1}, {0}}));
        // These are indexes into students(), not activities(): Doe is 0, Roe is 1, and the single
        // rule shows up in both directions.
        QCOMPARE(model.studentsNotTogether(), QList<QList<int>>({{1}, {0}}));

        model.clear();
        verifyEmpty(model);
    }

    void handedOutListsSurviveClearAndReload()
    {
        DatabaseFixture db;
        buildSmallDataset();
        GenerationData model;
        loadModel(model);
        const QList<activity> activities = model.activities();
        const QStringList students = model.students();
        model.clear();
        QCOMPARE(activities.size(), 4);
        QCOMPARE(students.size(), 2);
        DatabaseFixture::exec("DELETE FROM table_1_elections");
        loadModel(model);
        QCOMPARE(model.activities().size(), 2);
        QCOMPARE(activities.size(), 4);
        // Index 2 is the first election, whose id is 1 because elections are numbered separately
        // from courses.
        QCOMPARE(activities.at(2).id, 1);
    }

    void reloadStartsFromAnEmptyModel()
    {
        DatabaseFixture db;
        buildSmallDataset();
        GenerationData model;
        loadModel(model, {.careTeachers = true});
        QCOMPARE(model.teachers().size(), 2);
        // The rows are all for 4 hours, so loading "3" finds nothing; with no clear() in between,
        // any entry still there would stem from the first load.
        loadModel(model, {.hours = {"3"}});
        QVERIFY(model.teachers().isEmpty());
        QVERIFY(model.activities().isEmpty());
        QVERIFY(model.students().isEmpty());
    }
};

NORVAK_TEST_MAIN(ModelBasicsTest)
#include "tst_model_basics.moc"
