// Texts holding "%" placeholders through every cell editor and add row that
// writes a typed text, through the real window: each is stored byte for
// byte.
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QLineEdit>

#include <functional>

namespace {

// One editor: how the text is entered, and the stored value it becomes.
struct TextEditor {
    const char* name;
    std::function<void(EditorWindow&, ScriptedDialogs&, const QString&)> enter;
    const char* stored; // SELECT of the one stored value
};

// A cell of a table, edited through its text dialog.
TextEditor cellEditor(const char* name, const char* table, int column, const char* stored)
{
    return {name,
            [=](EditorWindow& w, ScriptedDialogs& dialogs, const QString& text) {
                dialogs.then(ScriptedDialogs::enterText(text));
                w.activate(table, 1, column);
            },
            stored};
}

// The add button of a tab, after its line edits are filled in.
TextEditor addRow(const char* name, QList<QPair<const char*, QString>> typed, const char* textEdit,
                  const char* button, const char* stored)
{
    return {name,
            [=](EditorWindow& w, ScriptedDialogs&, const QString& text) {
                for (const auto& [edit, value] : typed)
                    child<QLineEdit>(*w.window, edit)->setText(value);
                child<QLineEdit>(*w.window, textEdit)->setText(text);
                w.click(button);
            },
            stored};
}

const QList<TextEditor>& editors()
{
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
        addRow("new student's last name",
               {{"firstNameEdit", "Eva"}, {"birthdayEdit", "2009-01-02"}, {"sexEdit", "f"}},
               "lastNameEdit", "addStudentButton",
               "SELECT hex(lastName) FROM table_1_students ORDER BY id DESC LIMIT 1"),
        addRow("new student's first name",
               {{"lastNameEdit", "Lang"}, {"birthdayEdit", "2009-01-02"}, {"sexEdit", "f"}},
               "firstNameEdit", "addStudentButton",
               "SELECT hex(firstName) FROM table_1_students ORDER BY id DESC LIMIT 1"),
        addRow("new student's birthday",
               {{"lastNameEdit", "Lang"}, {"firstNameEdit", "Eva"}, {"sexEdit", "f"}},
               "birthdayEdit", "addStudentButton",
               "SELECT hex(birthday) FROM table_1_students ORDER BY id DESC LIMIT 1"),
        addRow("new student's sex",
               {{"lastNameEdit", "Lang"}, {"firstNameEdit", "Eva"}, {"birthdayEdit", "2009"}},
               "sexEdit", "addStudentButton",
               "SELECT hex(sex) FROM table_1_students ORDER BY id DESC LIMIT 1"),
        addRow("new subject", {}, "subjectEdit", "addSubjectButton",
               "SELECT hex(subject) FROM table_1_subjects ORDER BY id DESC LIMIT 1"),
        addRow("new tag", {}, "tagEdit", "addTagButton",
               "SELECT hex(tag) FROM table_1_tags ORDER BY id DESC LIMIT 1"),
    };
    return list;
}

} // namespace

class PercentTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void storedByteForByte_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("text");
        for (int e = 0; e < editors().size(); ++e)
            for (const char* text : {"Q%3 group", "50%1 done", "%2", "x%L1", "100%", "a%%b"})
                QTest::addRow("%s: %s", editors()[e].name, text) << e << QString(text);
    }
    void storedByteForByte()
    {
        QFETCH(int, editor);
        QFETCH(QString, text);
        EditorWindow w;
        DatasetBuilder(1, "Q1")
            .hours({3})
            .maxCoursesPerLine(3)
            .subject({"Math", 3})
            .course({"Math", "Math1", "Kant", 3, "R1"})
            .student({"Berg", "Ada", "2008-01-01", "m"})
            .tag("Abi");
        w.open();
        // Every dialog shown is the script's: no failure was reported.
        ScriptedDialogs dialogs;
        editors()[editor].enter(w, dialogs, text);
        QCOMPARE(dialogs.pendingAnswers(), 0);
        QCOMPARE(DatabaseFixture::scalar(QString::fromLatin1(editors()[editor].stored)).toString(),
                 QString::fromLatin1(text.toUtf8().toHex().toUpper()));
    }
};

NORVAK_TEST_MAIN(PercentTextsTest)
#include "tst_percenttexts.moc"
