// The editor of the electives matrix, through the real window: the student
// columns start the student's record edits, a subject column switches one
// election on or off.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QHeaderView>

namespace {

// The two students are added in this order, which gives them their IDs. The quote in O'Neil sends
// a name through the SQL that breaks any statement in which it is not escaped.
const StudentRow eva{"Lang", "Eva", "2009-01-02", "f"};     // id 1
const StudentRow sean{"O'Neil", "Sean", "2008-05-06", "m"}; // id 2

// Math with 3 hours and Art with 5, two students, and the elections given
// as "last|first|birthday|subject|hours|tag|desire".
void buildDataset(const QStringList& elections)
{
    DatasetBuilder dataset(1, "Q1");
    dataset.hours({3}).maxCoursesPerLine(3).hours({5}).maxCoursesPerLine(5);
    dataset.subject({"Math", 3}).subject({"Art", 5}).tag("Abi");
    dataset.student(eva).student(sean);
    for (const QString& election : elections) {
        // An election names its student by last name, first name and birthday, not by ID. Seven
        // fields are needed, so empty ones at the end must be written out, as in "Art|5||".
        const QStringList f = election.split('|');
        dataset.election({f[0], f[1], f[2], f[3], f[4].toInt(), f[5], f[6]});
    }
}

// The matrix column of a subject: its header starts "<subject>\n<hours>\n".
int subjectColumn(QTableWidget* matrix, const QString& subject, int hours)
{
    // The line break after the hours is part of the comparison, so that 3 does not also match a
    // header with 30 hours.
    const QString start = subject + '\n' + QString::number(hours) + '\n';
    for (int column = ElectivesColumn::FirstSubject; column < matrix->columnCount(); ++column)
        if (matrix->horizontalHeaderItem(column)->text().startsWith(start))
            return column;
    // No such column gives -1, which the callers pass on unchecked, so a test has to ask for a
    // subject and hours that the dataset contains.
    return -1;
}

// This election is present before nearly every edit. Where another one is switched, it has to
// survive and so shows that the statement hit nothing else.
const QString evaArt = QStringLiteral("Lang|Eva|2009-01-02|Art|5||");

} // namespace

// The tests find a subject's column by its header after the window has opened, activate a cell in
// the row of a student, and compare the stored elections with electionRows(). Where it matters
// whether the tables were built anew, they are marked just before the activation, because a mark
// set earlier could be lost to another rebuild.
class ElectivesEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void toggle_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("student");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QStringList>("after");
        // Eva has Art but not Math, so the Math cell is empty and activating it inserts. Tag and
        // desire are stored as empty texts.
        QTest::newRow("an empty cell gains one election without tag and desire")
            << QStringList{evaArt} << 1 << "Math" << 3
            << QStringList{evaArt, "Lang|Eva|2009-01-02|Math|3||"};
        // The same election is stored twice. The deletion goes by student, subject and hours, so
        // both copies disappear in one step and the cell does not stay marked.
        QTest::newRow("a marked cell loses the election, its twin, its tag")
            << QStringList{"Lang|Eva|2009-01-02|Math|3|Abi|", evaArt,
                           "Lang|Eva|2009-01-02|Math|3|Abi|"}
            << 1 << "Math" << 3 << QStringList{evaArt};
        QTest::newRow("a name with a quote gains one")
            << QStringList{evaArt} << 2 << "Math" << 3
            << QStringList{evaArt, "O'Neil|Sean|2008-05-06|Math|3||"};
        QTest::newRow("a name with a quote loses one")
            << QStringList{evaArt, "O'Neil|Sean|2008-05-06|Art|5||"} << 2 << "Art" << 5
            << QStringList{evaArt};
    }

    void toggle()
    {
        QFETCH(QStringList, before);
        QFETCH(int, student);
        QFETCH(QString, subject);
        QFETCH(int, hours);
        QFETCH(QStringList, after);
        EditorWindow w;
        buildDataset(before);
        w.open();
        const int column = subjectColumn(w.table("electivesTable"), subject, hours);
        w.activate("electivesTable", student, column);
        QCOMPARE(electionRows(), after);
        const bool elected = after.size() > before.size();
        QCOMPARE(w.text("electivesTable", student, column),
                 elected ? QString("X") : QString("<none>"));
    }

    // On and off again: exactly that election came and went.
    void onAndOff()
    {
        EditorWindow w;
        buildDataset({evaArt});
        w.open();
        // The column number can be used for both activations, since the rebuild in between leaves
        // the subjects, and with them the columns, as they are.
        const int column = subjectColumn(w.table("electivesTable"), "Math", 3);
        w.activate("electivesTable", 1, column);
        QCOMPARE(electionRows(), QStringList({evaArt, "Lang|Eva|2009-01-02|Math|3||"}));
        w.activate("electivesTable", 1, column);
        QCOMPARE(electionRows(), QStringList{evaArt});
        QCOMPARE(w.text("electivesTable", 1, column), QString("<none>"));
    }

    // A refused statement is logged, as it ran, after the rebuild.
    void refusedStatement_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("statement");
        // Sean has only Art, so his Math cell leads to the INSERT and his Art cell to the DELETE.
        // His name appears in the logged text with the doubled quote, just as the statement was
        // run.
        QTest::newRow("insert") << "Math" << 3
                                << "INSERT INTO table_1_elections (lastName, firstName, birthday, "
                                   "subject, hours, tag, desire) VALUES ('O''Neil', 'Sean', "
                                   "'2008-05-06', 'Math', 3, '', ''); ";
        QTest::newRow("delete") << "Art" << 5
                                << "DELETE FROM table_1_elections WHERE lastName = 'O''Neil' AND "
                                   "firstName = 'Sean' AND birthday = '2008-05-06' AND subject = "
                                   "'Art' AND hours = 5; ";
    }

    void refusedStatement()
    {
        QFETCH(QString, subject);
        QFETCH(int, hours);
        QFETCH(QString, statement);
        EditorWindow w;
        const QStringList before{evaArt, "O'Neil|Sean|2008-05-06|Art|5||"};
        buildDataset(before);
        w.open();
        // Both kinds of change are refused whichever one the row needs, under the separate names
        // refuseINSERT and refuseDELETE. This happens after the dataset is built, whose own
        // inserts would be refused otherwise.
        for (const char* change : {"INSERT", "DELETE"})
            DatabaseFixture::refuse(QStringLiteral("refuse%1").arg(change), change,
                                    "table_1_elections", "refused");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("electivesTable", 2, subjectColumn(w.table("electivesTable"), subject, hours));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, "SQL-Error: refused" +
                                                DatabaseFixture::refusalSuffix() +
                                                "\nSQL-Query: " + statement + "\n\n");
        // The list is the same as before, so neither a new row nor a missing one is left behind.
        QCOMPARE(electionRows(), before);
    }

    // A header without a whole number of hours, or without its three lines,
    // changes nothing.
    void unusableHeader_data()
    {
        QTest::addColumn<QString>("header");
        // This text also decides whether a dialog is answered and whether a rebuild is expected.
        // Hours that cannot be read are reported and followed by a rebuild, whereas a wrong number
        // of lines ends the edit silently.
        QTest::addColumn<QString>("log"); // empty: no dialog and no rebuild
        QTest::newRow("hours that are no whole number")
            << "Math\n3a\n0"
            << "3a is not a whole number. Nothing was changed.\n";
        QTest::newRow("hours with a quote") << "Math\n3'\n0"
                                            << "3' is not a whole number. Nothing was changed.\n";
        // The hours are readable in this and the next row. Only the number of lines differs from
        // three, one too few and one too many.
        QTest::newRow("two lines") << "Math\n3" << QString();
        QTest::newRow("four lines") << "Math\n3\n0\n1" << QString();
    }

    void unusableHeader()
    {
        QFETCH(QString, header);
        QFETCH(QString, log);
        EditorWindow w;
        buildDataset({evaArt});
        w.open();
        QTableWidget* matrix = w.table("electivesTable");
        // The column has to be found before the header is overwritten: "Math\n3" lacks the second
        // line break and would not be recognised any more.
        const int column = subjectColumn(matrix, "Math", 3);
        matrix->horizontalHeaderItem(column)->setText(header);
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        if (!log.isEmpty())
            dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("electivesTable", 1, column);
        // Without any dialog the last prompt has an empty text, so this one comparison covers both
        // kinds of rows.
        QCOMPARE(dialogs.lastPrompt().text, log);
        if (!log.isEmpty())
            QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // The datasets table has nothing to do with elections. A lost mark there shows that the
        // window was rebuilt and not just the matrix.
        QCOMPARE(rebuiltSinceMark(w.table("datasetsTable")), !log.isEmpty());
        QCOMPARE(electionRows(), QStringList{evaArt});
    }

    // The student columns edit the student, and every tab shows the result.
    void studentColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("answer"); // text or Yes; else Cancel or No
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("student"); // last|first|birthday|sex; empty: gone
        QTest::addColumn<QStringList>("elections");
        // Elections carry the name of the student, so a rename has to reach them too. Otherwise
        // the election would still belong to "Lang" and no longer to anyone.
        QTest::newRow("last name")
            << int(ElectivesColumn::LastName) << "Last Name" << true << "Roth"
            << "Roth|Eva|2009-01-02|f" << QStringList{"Roth|Eva|2009-01-02|Art|5||"};
        QTest::newRow("first name")
            << int(ElectivesColumn::FirstName) << "First Name" << true << "Ina"
            << "Lang|Ina|2009-01-02|f" << QStringList{"Lang|Ina|2009-01-02|Art|5||"};
        QTest::newRow("birthday") << int(ElectivesColumn::Birthday) << "Birthday" << true
                                  << "2009-12-31"
                                  << "Lang|Eva|2009-12-31|f"
                                  << QStringList{"Lang|Eva|2009-12-31|Art|5||"};
        // The sex is not part of an election, which therefore stays as it was. The "x" shows that
        // the entry is stored as typed, not limited to f and m.
        QTest::newRow("sex") << int(ElectivesColumn::Sex) << "Sex" << true << "x"
                             << "Lang|Eva|2009-01-02|x" << QStringList{evaArt};
        QTest::newRow("rename cancelled")
            << int(ElectivesColumn::LastName) << "Last Name" << false << ""
            << "Lang|Eva|2009-01-02|f" << QStringList{evaArt};
        // Deleting the student takes the elections along, so both expected results are empty.
        QTest::newRow("delete") << int(ElectivesColumn::Id) << "Delete Student" << true << ""
                                << QString() << QStringList{};
        QTest::newRow("delete answered No")
            << int(ElectivesColumn::Id) << "Delete Student" << false << ""
            << "Lang|Eva|2009-01-02|f" << QStringList{evaArt};
    }

    void studentColumns()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(bool, answer);
        QFETCH(QString, entered);
        QFETCH(QString, student);
        QFETCH(QStringList, elections);
        EditorWindow w;
        buildDataset({evaArt});
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        // The ID cell asks a Yes/No question and the other columns open a text input, so the same
        // answer flag has to be turned into different actions.
        const bool deleting = column == ElectivesColumn::Id;
        if (deleting)
            dialogs.then(ScriptedDialogs::clickButton(answer ? QMessageBox::Yes : QMessageBox::No));
        else
            dialogs.then(answer ? ScriptedDialogs::enterText(entered) : ScriptedDialogs::cancel());
        w.activate("electivesTable", 1, column);
        QCOMPARE(titles(dialogs), QStringList{title});
        // The rebuild is expected for all rows, also after Cancel and No, when nothing was stored.
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable")));
        QCOMPARE(joinedRows("SELECT lastName, firstName, birthday, sex FROM table_1_students "
                            "WHERE id = 1"),
                 student.isEmpty() ? QStringList() : QStringList{student});
        QCOMPARE(electionRows(), elections);
        // The Students tab, the matrix and the Special tab show it alike.
        for (const char* table : {"studentsTable", "electivesTable"}) {
            QStringList shown;
            for (const int field : {StudentsColumn::LastName, StudentsColumn::FirstName,
                                    StudentsColumn::Birthday, StudentsColumn::Sex})
                shown << w.text(table, 1, field);
            QCOMPARE(shown.join('|'),
                     student.isEmpty() ? QString("<none>|<none>|<none>|<none>") : student);
        }
        QCOMPARE(w.table("electionsTable")->rowCount(), elections.size());
        // After a deletion there is no row to read. Otherwise section() cuts the first three
        // fields, so "Roth|Eva|2009-01-02|Art|5||" is compared as "Roth|Eva|2009-01-02".
        if (!elections.isEmpty())
            QCOMPARE(w.text("electionsTable", 1, ElectionsColumn::LastName) + '|' +
                         w.text("electionsTable", 1, ElectionsColumn::FirstName) + '|' +
                         w.text("electionsTable", 1, ElectionsColumn::Birthday),
                     elections[0].section('|', 0, 2));
    }

    // The counts are no editor: no dialog, no rebuild.
    void countsDoNothing_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("Electives") << int(ElectivesColumn::Electives);
        QTest::newRow("Lines") << int(ElectivesColumn::Lines);
    }

    void countsDoNothing()
    {
        QFETCH(int, column);
        EditorWindow w;
        buildDataset({evaArt});
        w.open();
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        w.activate("electivesTable", 1, column);
        // No answer is queued, and the list of prompts must stay empty. Together with the kept
        // mark this tells these cells from a cancelled edit, which still rebuilds the tables.
        QVERIFY(dialogs.prompts().isEmpty());
        QVERIFY(!rebuiltSinceMark(w.table("datasetsTable")));
        QCOMPARE(electionRows(), QStringList{evaArt});
    }
};

NORVAK_TEST_MAIN(ElectivesEditorTest)
#include "tst_electives.moc"
