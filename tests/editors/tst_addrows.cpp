// The add buttons of the Students, Subjects and Tags tabs and the buttons
// that hide and show all subjects, through the real window.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// Sets the input fields of the real window, clicks one button, and compares the message boxes, the
// stored rows and the tables shown. The tests share an order: the EditorWindow comes first, then
// the stored data, then open(), then the edits. Box answers are queued in ScriptedDialogs before
// the click, because the click runs the whole add, boxes included, before it returns. The expected
// texts are compared in full, so a changed wording in the window has to be changed here too.
const QString duplicateStudent =
    QStringLiteral("Impossible. There is already a student with that name.");
const QString emptyStudent =
    QStringLiteral("Impossible. You need at least a last name, first name or birthsday.");
const QString duplicateSubject =
    QStringLiteral("Impossible. There is already a subject with that number of hours.");
const QString emptySubject = QStringLiteral("Impossible. You need at least a subject name.");

// Replaces the whole text at once through setText(), so no key events are involved and a validator
// would not filter the value.
void type(MainWindow& window, const char* edit, const QString& text)
{
    child<QLineEdit>(window, edit)->setText(text);
}

// split() keeps empty parts, so "|||x" becomes three empty fields and "x". Callers index row[0] to
// row[3] and compare whole rows with query results, so each compact row needs all its separators.
QList<QStringList> rows(const QStringList& compact)
{
    QList<QStringList> list;
    for (const QString& row : compact)
        list << row.split(QLatin1Char('|'));
    return list;
}

} // namespace

// Qt Test pairs each X_data() slot with X() by name and runs X() once per data row. The names and
// types in QFETCH have to match those given to addColumn, and the values of a row are streamed in
// column order.
class AddRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row as well as every plain test. Together with cleanup(), which also
    // runs after a failed check, it keeps one case from seeing the state of another.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // Keys compare field by field, the sex apart; nothing is trimmed; the
    // duplicate test comes first.
    void addStudent_data()
    {
        QTest::addColumn<QStringList>("stored"); // last|first|birthday|sex
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning"); // empty: added
        const QStringList eva{"Lang|Eva|2009-01-02|f"};
        QTest::newRow("the same student again")
            << eva << "Lang|Eva|2009-01-02|f" << duplicateStudent;
        // The key is last name, first name and birthday, so the changed sex still meets the stored
        // Eva.
        QTest::newRow("differs in sex only") << eva << "Lang|Eva|2009-01-02|m" << duplicateStudent;
        QTest::newRow("differs in birthday") << eva << "Lang|Eva|2009-01-03|f" << QString();
        QTest::newRow("nothing trimmed") << eva << "Lang |Eva|2009-01-02|f" << QString();
        QTest::newRow("case-sensitive") << eva << "lang|Eva|2009-01-02|f" << QString();
        QTest::newRow("a birthday alone") << eva << "||2010-05-05|m" << QString();
        // No stored row has three empty key fields here, so the duplicate test passes and the
        // emptiness test answers. The sex does not count as content.
        QTest::newRow("a sex alone") << eva << "|||m" << emptyStudent;
        // Joined with underscores, both keys would read "a_b_c"; only a comparison field by field
        // tells them apart.
        QTest::newRow("a_b / c and a / b_c are two students")
            << QStringList{"a_b|c||"} << "a|b_c||" << QString();
        // Both refusals apply to this input. The stored sex "x" is no part of the key, so the
        // duplicate text is the one expected.
        QTest::newRow("an empty student stored: a duplicate before the emptiness")
            << QStringList{"|||x"} << "|||" << duplicateStudent;
        // A bare quote would end an SQL literal early, and "%1" would be replaced if the text ever
        // passed through QString::arg() as a pattern. The birthday is taken as free text.
        QTest::newRow("quotes stored as typed") << eva << "O'Neil|Ann 'Nan'|%1|'" << QString();
    }

    void addStudent()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        EditorWindow w;
        {
            DatasetBuilder dataset(1, "Q1");
            for (const QStringList& row : rows(stored))
                dataset.student({row[0], row[1], row[2], row[3]});
        }
        MainWindow& window = w.open();
        const QStringList fields = typed.split('|');
        type(window, "lastNameEdit", fields[0]);
        type(window, "firstNameEdit", fields[1]);
        type(window, "birthdayEdit", fields[2]);
        type(window, "sexEdit", fields[3]);
        ScriptedDialogs dialogs;
        // An answer is queued only when a box is expected; the other branch below checks that none
        // appeared.
        if (!warning.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        w.click("addStudentButton");
        // Starts from the stored rows, so after a warning the query has to return exactly these,
        // which shows that nothing was inserted.
        QList<QStringList> expected = rows(stored);
        if (warning.isEmpty()) {
            // The new row goes last because the query sorts by id.
            expected << fields;
            QVERIFY(dialogs.prompts().isEmpty());
        } else {
            QCOMPARE(titles(dialogs), QStringList{"Norvak"});
            QCOMPARE(texts(dialogs), QStringList{warning});
        }
        QCOMPARE(SqlRows::query(
                     "SELECT lastName, firstName, birthday, sex FROM table_1_students ORDER BY id"),
                 expected);
        // The tab shows what is stored, and the fields keep their texts.
        QCOMPARE(w.table("studentsTable")->rowCount(), expected.size());
        QCOMPARE(child<QLineEdit>(window, "lastNameEdit")->text(), fields[0]);
    }

    void addSubject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the same name with other hours") << "Math" << 5 << QString();
        QTest::newRow("the same name and hours") << "Math" << 3 << duplicateSubject;
        // The stored empty name has 2 hours, so 3 hours make no duplicate and the emptiness test
        // is reached.
        QTest::newRow("an empty name") << "" << 3 << emptySubject;
        // Name and hours equal the stored pair of "" and 2, so the duplicate text comes before the
        // emptiness text.
        QTest::newRow("an empty name stored with these hours") << "" << 2 << duplicateSubject;
        // The typed name equals "Math" and 3 joined by an underscore, which a joined key could
        // mistake for the stored subject.
        QTest::newRow("Math_3 is no subject Math with 3 hours") << "Math_3" << 3 << QString();
    }

    void addSubject()
    {
        QFETCH(QString, name);
        QFETCH(int, hours);
        QFETCH(QString, warning);
        EditorWindow w;
        DatasetBuilder(1, "Q1").subject({"Math", 3}).subject({"", 2});
        MainWindow& window = w.open();
        type(window, "subjectEdit", name);
        child<QSpinBox>(window, "subjectHoursSpinBox")->setValue(hours);
        ScriptedDialogs dialogs;
        if (!warning.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        w.click("addSubjectButton");
        QList<QStringList> expected{{"Math", "3", "0", "0", "0", "-1", "-1", "-1", "-1"},
                                    {"", "2", "0", "0", "0", "-1", "-1", "-1", "-1"}};
        // A new subject gets zeros and -1 for what the tab does not ask. These defaults also stand
        // in the INSERT text of failingInsertIsLogged_data(), so both change together.
        if (warning.isEmpty())
            expected << QStringList{name, QString::number(hours), "0", "0", "0", "-1", "-1", "-1",
                                    "-1"};
        else
            QCOMPARE(texts(dialogs), QStringList{warning});
        QCOMPARE(SqlRows::query("SELECT subject, hours, maxPerLine, allocateTwoLines, "
                                "forceDesires, minStudents, maxStudents, maxLower, maxHigher FROM "
                                "table_1_subjects ORDER BY id"),
                 expected);
        QCOMPARE(w.table("subjectsTable")->rowCount(), expected.size());
    }

    // The statements as they run, seen in the log of an INSERT that an SQLite
    // trigger refuses.
    void failingInsertIsLogged_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("statement");
        // The quote in O'Neil is doubled inside the literal, and the space after the semicolon
        // belongs to the logged text.
        QTest::newRow("student") << "addStudentButton"
                                 << "students"
                                 << "INSERT INTO table_1_students (lastName, firstName, birthday, "
                                    "sex) VALUES ('O''Neil', 'Ann', '2009-01-02', 'f'); ";
        QTest::newRow("subject")
            << "addSubjectButton"
            << "subjects"
            << "INSERT INTO table_1_subjects (subject, hours, maxPerLine, allocateTwoLines, "
               "forceDesires, minStudents, maxStudents, maxLower, maxHigher) VALUES ('O''Neil', "
               "4, 0, 0, 0, -1, -1, -1, -1); ";
        QTest::newRow("tag") << "addTagButton"
                             << "tags"
                             << "INSERT INTO table_1_tags (tag, forceDesires) VALUES ('O''Neil', "
                                "0); ";
    }

    void failingInsertIsLogged()
    {
        QFETCH(QString, button);
        QFETCH(QString, table);
        QFETCH(QString, statement);
        EditorWindow w;
        DatasetBuilder dataset(1, "Q1");
        // A trigger needs an existing table, so the dataset is built before this call.
        DatabaseFixture::refuse("refuse", "INSERT", "table_1_" + table, "disk full");
        MainWindow& window = w.open();
        // Fills the fields of all three tabs, so that one body serves each button; the expected
        // statement shows which fields that button uses.
        type(window, "lastNameEdit", "O'Neil");
        type(window, "firstNameEdit", "Ann");
        type(window, "birthdayEdit", "2009-01-02");
        type(window, "sexEdit", "f");
        type(window, "subjectEdit", "O'Neil");
        child<QSpinBox>(window, "subjectHoursSpinBox")->setValue(4);
        type(window, "tagEdit", "O'Neil");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click(qPrintable(button));
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        QCOMPARE(texts(dialogs),
                 QStringList{"SQL-Error: disk full" + DatabaseFixture::refusalSuffix() +
                             "\n"
                             "SQL-Query: " +
                             statement + "\n\n"});
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_" + table).toInt(), 0);
    }

    // A key query that fails stops the add: nothing is inserted that might
    // duplicate a stored row.
    void failingKeyQueryInsertsNothing()
    {
        EditorWindow w;
        DatasetBuilder dataset(1, "Q1");
        MainWindow& window = w.open();
        // Dropped only after open(), so the window loads normally and the click is the first to
        // meet the missing table.
        DatabaseFixture::exec("DROP TABLE table_1_tags");
        type(window, "tagEdit", "Abi");
        ScriptedDialogs dialogs;
        dialogs
            .then(ScriptedDialogs::click("OK"))  // the add's log
            .then(ScriptedDialogs::click("OK")); // the refresh's log
        w.click("addTagButton");
        // The first box holds the failed key query alone, with no INSERT after it.
        QCOMPARE(dialogs.prompts().first().text,
                 "SQL-Error: " + DatabaseFixture::missingTableText("table_1_tags") +
                     "\nSQL-Query: SELECT tag FROM table_1_tags; \n\n");
    }

    // With no dataset shown, an add creates one, which stays current and
    // listed whatever the add decides.
    void addWithoutDatasetCreatesOne()
    {
        EditorWindow w;
        MainWindow& window = w.open();
        QCOMPARE(window.currentDataset, -1);
        // An empty tag is refused, which shows that the new dataset outlives an add that stores
        // nothing.
        type(window, "tagEdit", "");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"))
            .then(ScriptedDialogs::click("OK"))
            .then(ScriptedDialogs::cancel()); // the refresh asks for the new year name
        w.click("addTagButton");
        // Only the two texts of the add are compared; the year dialog that follows is checked by
        // its title.
        QCOMPARE(texts(dialogs).mid(0, 2),
                 QStringList({"There is no dataset. Norvak will create a new one now.",
                              "Impossible. Empty names are not allowed."}));
        QCOMPARE(titles(dialogs), QStringList({"Norvak", "Norvak", "Year Name"}));
        QCOMPARE(window.currentDataset, 1);
        QTableWidget* datasets = w.table("datasetsTable");
        QCOMPARE(datasets->rowCount(), 1);
        QCOMPARE(datasets->item(0, DatasetsColumn::Id)->text(), QString("1"));
        QCOMPARE(datasets->item(0, DatasetsColumn::Year)->text(), QString("unknown"));
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_tags").toInt(), 0);

        // The next add goes into that dataset.
        type(window, "tagEdit", "Abi");
        // No boxes are scripted for this click: a dataset is now current and the tag is valid.
        w.click("addTagButton");
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_tags"), QStringList{"Abi"});
        // The 1 is the tag's id, not a row index, as the table holds a single row.
        QCOMPARE(w.text("tagsTable", 1, TagsColumn::Tag), QString("Abi"));
    }

    // A dataset that cannot be created gets no row either: the failure is
    // shown and nothing is inserted anywhere.
    void failedDatasetCreationInsertsNothing()
    {
        EditorWindow w;
        DatabaseFixture::refuse("refuse", "INSERT", "indexTableOfContent", "disk full");
        MainWindow& window = w.open();
        // A last name alone satisfies the emptiness rule, so the failed creation is the only thing
        // that stops this add.
        type(window, "lastNameEdit", "Lang");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("addStudentButton");
        // One box only: the error appears without the notice that a successful creation gives.
        QCOMPARE(titles(dialogs), QStringList{"Norvak"});
        QVERIFY2(dialogs.lastPrompt().text.startsWith("SQL-Error: disk full"),
                 qPrintable(dialogs.lastPrompt().text));
        QCOMPARE(window.currentDataset, -1);
        QCOMPARE(SqlRows::datasetTables(), QStringList());
        QCOMPARE(w.table("datasetsTable")->rowCount(), 0);
    }

    void hideAndShowAllSubjects()
    {
        EditorWindow w;
        // Three subjects but two names: the hidden set holds names, so both Math rows count once.
        DatasetBuilder(1, "Q1").subject({"Math", 3}).subject({"Math", 5}).subject({"Art", 2});
        MainWindow& window = w.open();
        // "Gone" matches no subject. It has to survive the click, which shows that hiding adds to
        // the set instead of replacing it.
        window.hiddenSubjects = {"Gone"};
        w.click("hideAllSubjectsButton");
        QCOMPARE(window.hiddenSubjects, QSet<QString>({"Gone", "Math", "Art"}));
        // isHidden() reads the button's own state, so the check works even while its tab or window
        // is not on screen, where isVisible() would be false.
        QVERIFY(!child<QPushButton>(window, "showHiddenSubjectsButton")->isHidden());
        QVERIFY(!child<QPushButton>(window, "specialShowHiddenSubjectsButton")->isHidden());
        for (const char* button : {"showAllSubjectsButton", "showHiddenSubjectsButton",
                                   "specialShowHiddenSubjectsButton"}) {
            // Filled again in each round, because the previous button emptied the set.
            window.hiddenSubjects = {"Math"};
            w.click(button);
            QVERIFY2(window.hiddenSubjects.isEmpty(), button);
            QVERIFY(child<QPushButton>(window, "showHiddenSubjectsButton")->isHidden());
        }
    }

    // Without subjects, hiding leaves the set as it is, and still rebuilds.
    void hideWithoutSubjects()
    {
        EditorWindow w;
        DatasetBuilder dataset(1, "Q1");
        MainWindow& window = w.open();
        window.hiddenSubjects = {"Gone"};
        // Written behind the window's back after it has loaded, so the tag can show up in the
        // table only if the click rebuilds it.
        DatabaseFixture::exec("INSERT INTO table_1_tags (tag, forceDesires) VALUES ('Abi', 0)");
        w.click("hideAllSubjectsButton");
        QCOMPARE(window.hiddenSubjects, QSet<QString>({"Gone"}));
        QCOMPARE(w.table("tagsTable")->rowCount(), 1);
    }
};

// The class is declared in this .cpp file, so the moc output for its Q_OBJECT has to be included
// below.
NORVAK_TEST_MAIN(AddRowsTest)
#include "tst_addrows.moc"
