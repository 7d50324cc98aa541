// Typed texts through every cell editor and add row that writes one,
// through the real window: "%" placeholders, byte-order marks, emoji, quotes
// and backslashes are stored byte for byte; a text the database cannot store
// (a zero character, half a surrogate pair) is refused with its field named
// and changes nothing.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace {

// One editor: how the text is entered (with the refusal's box answered
// when refused is set), the stored value it becomes, and the field a
// refusal names (none: the title of the editor's input dialog).
struct TextEditor {
    // Forms the first half of the row names in both data functions, as in "course room: emoji", so
    // a failed row tells which editor it used.
    const char* name;
    // Queues the scripted answers first and then triggers the edit, because the dialogs open while
    // the edit runs. When it returns, the edit is over and the database can be checked.
    std::function<void(EditorWindow&, ScriptedDialogs&, const QString&, bool refused)> enter;
    // Wraps the column in hex(), so the bytes are compared and no text conversion on the way back
    // can hide a change.
    const char* stored; // SELECT of the one stored value
    // Stays null for the cell editors, whose refusal is matched against the title of their input
    // dialog. The add rows open no such dialog and must name their field here.
    const char* field = nullptr;
};

// Must be called after the answer for the text itself has been queued, since the refusal's box
// opens after the input dialog. With refused false nothing is queued for a box.
void answerRefusal(ScriptedDialogs& dialogs, bool refused)
{
    if (refused)
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Ok));
}

// A cell of a table, edited through its text dialog.
TextEditor cellEditor(const char* name, const char* table, int column, const char* stored)
{
    // Leaves field out, so it keeps its null default. The lambda copies table and column because
    // it runs long after this function has returned.
    return {name,
            [=](EditorWindow& w, ScriptedDialogs& dialogs, const QString& text, bool refused) {
                dialogs.then(ScriptedDialogs::enterText(text));
                answerRefusal(dialogs, refused);
                // The 1 is the record that the WHERE id = 1 of the stored SELECTs reads, so both
                // must change together.
                w.activate(table, 1, column);
            },
            stored};
}

// The add button of a tab, after its line edits are filled in.
TextEditor addRow(const char* name, QList<QPair<const char*, QString>> typed, const char* textEdit,
                  const char* button, const char* stored, const char* field)
{
    return {name,
            [=](EditorWindow& w, ScriptedDialogs& dialogs, const QString& text, bool refused) {
                // The other fields get acceptable values, which leaves the text under test as the
                // one possible cause of a refusal.
                for (const auto& [edit, value] : typed)
                    child<QLineEdit>(*w.window, edit)->setText(value);
                child<QLineEdit>(*w.window, textEdit)->setText(text);
                // Queued before the click, because a refusal opens its box while the click is
                // still being handled.
                answerRefusal(dialogs, refused);
                w.click(button);
            },
            stored, field};
}

// The tag of an election, typed into its editable list as a tag not yet
// offered.
TextEditor typedElectionTag()
{
    return {"typed election tag",
            [](EditorWindow& w, ScriptedDialogs& dialogs, const QString& text, bool refused) {
                // Captures the text by value, as the lambda runs later, from inside the open
                // dialog. A failed check in it returns from the lambda only, so the dialog then
                // gets no text.
                dialogs.then([text](QDialog& dialog) {
                    auto* list = dialog.findChild<QComboBox*>();
                    QVERIFY(list && list->isEditable());
                    // Proves that the text is typed and not picked: a tag already in the list
                    // would take the path of an existing choice.
                    QCOMPARE(list->findText(text, Qt::MatchExactly), -1);
                    ScriptedDialogs::enterText(text)(dialog);
                });
                answerRefusal(dialogs, refused);
                w.activate("electionsTable", 1, ElectionsColumn::Tag);
            },
            "SELECT hex(tag) FROM table_1_elections WHERE id = 1"};
}

// The tests pass an int index into this list as their data column, so both data functions and both
// tests must see the same order. The list is built on the first call and lives until the program
// ends, which keeps references to its entries valid.
const QList<TextEditor>& editors()
{
    // The add rows read back with ORDER BY id DESC LIMIT 1, which finds the row just added. After
    // a refusal the same SELECT finds the last row that fill() wrote, so an unwanted new row would
    // show as a changed value.
    static const QList<TextEditor> list{
        cellEditor("course teacher", "coursesTable", CoursesColumn::Teacher,
                   "SELECT hex(teacher) FROM table_1_courses WHERE id = 1"),
        cellEditor("course room", "coursesTable", CoursesColumn::Room,
                   "SELECT hex(room) FROM table_1_courses WHERE id = 1"),
        cellEditor("hours prefix", "hoursTable", HoursColumn::Prefix,
                   "SELECT hex(prefix) FROM table_1_hours WHERE id = 1"),
        cellEditor("hours suffix", "hoursTable", HoursColumn::Suffix,
                   "SELECT hex(suffix) FROM table_1_hours WHERE id = 1"),
        cellEditor("hours export", "hoursTable", HoursColumn::Export,
                   "SELECT hex(export) FROM table_1_hours WHERE id = 1"),
        cellEditor("student last name", "studentsTable", StudentsColumn::LastName,
                   "SELECT hex(lastName) FROM table_1_students WHERE id = 1"),
        cellEditor("student first name", "studentsTable", StudentsColumn::FirstName,
                   "SELECT hex(firstName) FROM table_1_students WHERE id = 1"),
        cellEditor("student birthday", "studentsTable", StudentsColumn::Birthday,
                   "SELECT hex(birthday) FROM table_1_students WHERE id = 1"),
        cellEditor("student sex", "studentsTable", StudentsColumn::Sex,
                   "SELECT hex(sex) FROM table_1_students WHERE id = 1"),
        cellEditor("subject name", "subjectsTable", SubjectsColumn::Subject,
                   "SELECT hex(subject) FROM table_1_subjects WHERE id = 1"),
        cellEditor("tag name", "tagsTable", TagsColumn::Tag,
                   "SELECT hex(tag) FROM table_1_tags WHERE id = 1"),
        typedElectionTag(),
        cellEditor("dataset year name", "datasetsTable", DatasetsColumn::Year,
                   "SELECT hex(yearName) FROM indexTableOfContent WHERE id = 1"),
        cellEditor("dataset comment", "datasetsTable", DatasetsColumn::Comment,
                   "SELECT hex(comment) FROM indexTableOfContent WHERE id = 1"),
        addRow("new student's last name",
               {{"firstNameEdit", "Eva"}, {"birthdayEdit", "2009-01-02"}, {"sexEdit", "f"}},
               "lastNameEdit", "addStudentButton",
               "SELECT hex(lastName) FROM table_1_students ORDER BY id DESC LIMIT 1", "Last Name"),
        addRow("new student's first name",
               {{"lastNameEdit", "Lang"}, {"birthdayEdit", "2009-01-02"}, {"sexEdit", "f"}},
               "firstNameEdit", "addStudentButton",
               "SELECT hex(firstName) FROM table_1_students ORDER BY id DESC LIMIT 1",
               "First Name"),
        addRow("new student's birthday",
               {{"lastNameEdit", "Lang"}, {"firstNameEdit", "Eva"}, {"sexEdit", "f"}},
               "birthdayEdit", "addStudentButton",
               "SELECT hex(birthday) FROM table_1_students ORDER BY id DESC LIMIT 1", "Birthday"),
        addRow("new student's sex",
               {{"lastNameEdit", "Lang"}, {"firstNameEdit", "Eva"}, {"birthdayEdit", "2009"}},
               "sexEdit", "addStudentButton",
               "SELECT hex(sex) FROM table_1_students ORDER BY id DESC LIMIT 1", "Sex"),
        addRow("new subject", {}, "subjectEdit", "addSubjectButton",
               "SELECT hex(subject) FROM table_1_subjects ORDER BY id DESC LIMIT 1", "Subject"),
        addRow("new tag", {}, "tagEdit", "addTagButton",
               "SELECT hex(tag) FROM table_1_tags ORDER BY id DESC LIMIT 1", "Tag"),
    };
    return list;
}

// The "%" texts would be damaged if they passed through chained QString::arg() calls: QString("%1
// %2").arg("x%2").arg("b") gives "xb b" and not "x%2 b". The byte-order mark is tried both in
// front and inside, because decoders may strip a leading one. The last two would break a statement
// or a literal whose quoting is incomplete.
const QList<std::pair<const char*, QString>> storableTexts{
    {"Q%3 group", "Q%3 group"},
    {"50%1 done", "50%1 done"},
    {"%2", "%2"},
    {"x%L1", "x%L1"},
    {"100%", "100%"},
    {"a%%b", "a%%b"},
    {"leading byte-order mark", "\uFEFFAnn"},
    {"inner byte-order mark", "A\uFEFFnn"},
    {"swapped byte-order mark", "\uFFFE"},
    {"emoji", "Ann \U0001F600"},
    {"quotes", "O'Neil \"Jr\" ''"},
    {"backslashes", "C:\\x\\'\\"},
};

// Gives each table that the editors touch a record with id 1, as the stored SELECTs expect: one
// hours row, subject, course, student with an election, and tag.
void fill(EditorWindow& w)
{
    DatasetBuilder(1, "Q1")
        .hours({3})
        .maxCoursesPerLine(3)
        .subject({"Math", 3})
        .course({"Math", "Math1", "Kant", 3, "R1"})
        .studentWithElections({"Berg", "Ada", "2008-01-01", "m"}, {{"Math", 3}})
        .tag("Abi");
    // Comes last, so that the window reads the finished dataset.
    w.open();
}

} // namespace

// Crosses 20 editors with 12 storable texts, which makes 240 rows, and with 3 unstorable ones,
// which makes 60. A new entry in either list is picked up by the loops without further changes.
class PercentTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just each function, so no row
    // builds on the database of the one before.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void storedByteForByte_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("text");
        for (int e = 0; e < editors().size(); ++e)
            for (const auto& [name, text] : storableTexts)
                QTest::addRow("%s: %s", editors()[e].name, name) << e << text;
    }
    void storedByteForByte()
    {
        QFETCH(int, editor);
        QFETCH(QString, text);
        EditorWindow w;
        fill(w);
        // Every dialog shown is the script's: no failure was reported.
        ScriptedDialogs dialogs;
        // Passes refused as false, so no answer is waiting for a message box.
        editors()[editor].enter(w, dialogs, text, false);
        QCOMPARE(dialogs.pendingAnswers(), 0);
        // toHex() writes lower case while the database's hex() gives upper case, hence toUpper().
        // The text "%2" must come back as "2532", and a leading byte-order mark before "Ann" as
        // "EFBBBF416E6E".
        QCOMPARE(DatabaseFixture::scalar(QString::fromLatin1(editors()[editor].stored)).toString(),
                 QString::fromLatin1(text.toUtf8().toHex().toUpper()));
    }

    void unstorableRefused_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("text");
        for (int e = 0; e < editors().size(); ++e) {
            // Appended as a QChar, because a zero inside the literal would end the C string and
            // leave a plain "A".
            QTest::addRow("%s: zero character", editors()[e].name) << e << QString("A") + QChar(0);
            // The high surrogate is followed by "n" instead of a low one, and the low surrogate of
            // the next row follows an "n", so neither forms a pair.
            QTest::addRow("%s: lone high surrogate", editors()[e].name)
                << e << QString("A") + QChar(0xD83D) + "nn";
            QTest::addRow("%s: lone low surrogate", editors()[e].name)
                << e << QString("Ann") + QChar(0xDE00);
        }
    }
    void unstorableRefused()
    {
        QFETCH(int, editor);
        QFETCH(QString, text);
        EditorWindow w;
        fill(w);
        const TextEditor& chosen = editors()[editor];
        // For an add row this is the value in the newest existing row, such as "42657267" for the
        // last name Berg.
        const QString before =
            DatabaseFixture::scalar(QString::fromLatin1(chosen.stored)).toString();
        ScriptedDialogs dialogs;
        chosen.enter(w, dialogs, text, true);
        // Cell editors must have used up two answers, the text and the box; add rows just the one
        // for the box.
        QCOMPARE(dialogs.pendingAnswers(), 0);
        const QList<Prompt>& prompts = dialogs.prompts();
        // In a cell editor the first prompt is the input dialog and the last one the refusal. In
        // an add row the box is both first and last, so its title could not serve as the field.
        const QString field = chosen.field ? QString(chosen.field) : prompts.first().title;
        QCOMPARE(prompts.last().kind, QString("QMessageBox"));
        QCOMPARE(prompts.last().text,
                 field + ": the text holds a character that cannot be stored (a zero character "
                         "or a lone surrogate). The text was not taken.");
        QCOMPARE(DatabaseFixture::scalar(QString::fromLatin1(chosen.stored)).toString(), before);
        // The dataset editors write to this very table, so its single row must have been neither
        // lost nor doubled.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(), 1);
    }
};

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included after it.
NORVAK_TEST_MAIN(PercentTextsTest)
#include "tst_percenttexts.moc"
