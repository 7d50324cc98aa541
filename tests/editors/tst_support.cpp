// What the cell editors share: empty cells, numbers for statements, the
// switch cells, the Yes/No question and the three forms of a failure.
#include "EditorWindow.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/SameLineGroup.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QSqlQuery>
#include <QTableWidget>

using namespace EditorSupport;

// QFETCH and addColumn() pass their values through Qt's meta types, so both types must be
// declared, at global scope. With CourseGroup known, QList<CourseGroup> needs no declaration of
// its own.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(CourseGroup)

namespace {

// The %1 is filled with a different number at each use, so a message shows which statement it
// belongs to. The doubled quote must come out in the messages exactly as it was sent.
const QString failingUpdate =
    QStringLiteral("UPDATE guarded SET value = 'O''Neil %1' WHERE id = 1; ");
// The text must equal the one given to DatabaseFixture::refuse() in createGuardedTable() and
// allOrNothing().
QString errorLine()
{
    return "SQL-Error: refused by the test" + DatabaseFixture::refusalSuffix() + "\n";
}

// A table whose updates an SQLite trigger refuses.
void createGuardedTable()
{
    DatabaseFixture::exec("CREATE TABLE guarded (" + DatabaseFixture::rowIdColumn() +
                          ", value TEXT)");
    // The row is needed for the refusal to show: a trigger for each row does not fire for an
    // UPDATE that matches none.
    DatabaseFixture::exec("INSERT INTO guarded (id, value) VALUES (1, 'a')");
    DatabaseFixture::refuse("refuse", "UPDATE", "guarded", "refused by the test");
}

// Each pair is a course id and its group. A group of -1 means none, while 0 is a group like the
// others.
QList<CourseGroup> groups(const QList<QPair<int, int>>& pairs)
{
    QList<CourseGroup> list;
    for (const auto& [id, group] : pairs)
        list << CourseGroup{id, group};
    return list;
}

} // namespace

// These tests call the helpers directly, with no window and nullptr as the parent. Those that run
// statements create their own DatabaseFixture first, and the answers are queued before the call
// that opens a dialog.
class EditorSupportTest : public QObject {
    Q_OBJECT

private slots:
    void cellReads_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("number");
        // The value a switch would write next: 1 if the cell has no item, 0 if it has one,
        // whatever the item holds.
        QTest::addColumn<int>("switched");
        QTest::newRow("no item") << 0 << QString() << std::optional<int>() << 1;
        QTest::newRow("a number") << 1 << QString("12") << std::optional<int>(12) << 0;
        QTest::newRow("a negative number") << 2 << QString("-1") << std::optional<int>(-1) << 0;
        // The item alone counts as switched on, so this cell gives 0 although its text is as empty
        // as that of the missing item.
        QTest::newRow("an item without a value") << 3 << QString() << std::optional<int>() << 0;
        // Starting with a digit is not enough: the whole text must be a number, or the cell has
        // none.
        QTest::newRow("a text") << 4 << QString("3; DROP TABLE x") << std::optional<int>() << 0;
        QTest::newRow("a fraction") << 5 << QString("2.5") << std::optional<int>() << 0;
        QTest::newRow("the switch's cross") << 6 << QString("X") << std::optional<int>() << 0;
    }

    void cellReads()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(std::optional<int>, number);
        QFETCH(int, switched);
        // Only row 1 gets items, and row 0 stays empty, so a read from the wrong row would show.
        // The table takes ownership of the items.
        QTableWidget table(2, 7);
        table.setItem(1, 1, new QTableWidgetItem);
        table.item(1, 1)->setData(Qt::DisplayRole, 12);
        table.setItem(1, 2, new QTableWidgetItem("-1"));
        table.setItem(1, 3, new QTableWidgetItem);
        table.setItem(1, 4, new QTableWidgetItem("3; DROP TABLE x"));
        table.setItem(1, 5, new QTableWidgetItem("2.5"));
        table.setItem(1, 6, new QTableWidgetItem("X"));
        QCOMPARE(cellText(table, 1, column), text);
        QCOMPARE(cellNumber(table, 1, column), number);
        // No cell holds -7, so the fallback cannot be mistaken for a value read: "-1" gives -1,
        // "X" gives -7.
        QCOMPARE(cellNumberOr(table, 1, column, -7), number.value_or(-7));
        QCOMPARE(switchedValue(table, 1, column), switched);
        // Outside the table every cell is empty.
        QCOMPARE(cellText(table, 5, column), QString());
        QCOMPARE(cellNumber(table, 5, column), std::optional<int>());
    }

    void confirmation_data()
    {
        QTest::addColumn<int>("answer"); // a standard button; NoButton: neither
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true << QStringList{"Remove it?"};
        QTest::newRow("No") << int(QMessageBox::No) << false << QStringList{"Remove it?"};
        // Closing the question without either button counts as a No, but a second box reports it.
        // That is why this row expects two texts.
        QTest::newRow("neither") << int(QMessageBox::NoButton) << false
                                 << QStringList{"Remove it?",
                                                "Critical error. Please report this bug."};
    }

    void confirmation()
    {
        QFETCH(int, answer);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, boxes);
        ScriptedDialogs dialogs;
        // accept() closes the question with no button clicked; the OK is for the box that follows.
        if (answer == QMessageBox::NoButton)
            dialogs.then(ScriptedDialogs::accept()).then(ScriptedDialogs::click("OK"));
        else
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::StandardButton(answer)));
        QCOMPARE(confirm(nullptr, "Remove it?"), confirmed);
        QStringList shown;
        for (const Prompt& prompt : dialogs.prompts()) {
            QCOMPARE(prompt.title, QString("Norvak"));
            shown << prompt.text;
        }
        QCOMPARE(shown, boxes);
        // Only the question is checked for its buttons, as the second box is closed with OK.
        QCOMPARE(dialogs.prompts().first().buttons, QStringList({"Yes", "No"}));
    }

    // The three forms of a failed statement, each with the statement as it ran.
    void failureForms()
    {
        DatabaseFixture database;
        createGuardedTable();
        ScriptedDialogs dialogs;
        // Two answers for the two calls that report at once. The third is queued only just before
        // show(), because the log must not open a dialog while it collects.
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        QVERIFY(!execWarned(nullptr, failingUpdate.arg(1)));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, errorLine() + "SQL-Query: " + failingUpdate.arg(1));
        // This form leaves out the "SQL-Query: " in front of the statement and ends with two line
        // breaks instead.
        QVERIFY(!execBare(nullptr, failingUpdate.arg(2)));
        QCOMPARE(dialogs.lastPrompt().text, errorLine() + failingUpdate.arg(2) + "\n\n");

        // The log keeps its messages in the order they came. A failed statement is followed by an
        // empty line, a text that is no number by a single line break.
        EditLog log(nullptr);
        QVERIFY(!log.exec(failingUpdate.arg(3)));
        log.notANumber("3a");
        QCOMPARE(log.text(), errorLine() + "SQL-Query: " + failingUpdate.arg(3) + "\n\n" +
                                 "3a is not a whole number. Nothing was changed.\n");
        dialogs.then(ScriptedDialogs::click("OK"));
        log.show();
        QCOMPARE(dialogs.prompts().size(), 3);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // The text is still there after show(), so showing the log does not empty it.
        QCOMPARE(dialogs.lastPrompt().text, log.text());
        // All three attempts were refused, so the value is still the one inserted at the start.
        QCOMPARE(DatabaseFixture::scalar("SELECT value FROM guarded").toString(), QString("a"));
    }

    // A statement that succeeds shows nothing, and an empty log no dialog.
    void successIsSilent()
    {
        DatabaseFixture database;
        DatabaseFixture::exec("CREATE TABLE plain (" + DatabaseFixture::rowIdColumn() +
                              ", value TEXT)");
        ScriptedDialogs dialogs;
        QVERIFY(execWarned(nullptr, "INSERT INTO plain (value) VALUES ('a'); "));
        QVERIFY(execBare(nullptr, "INSERT INTO plain (value) VALUES ('b'); "));
        EditLog log(nullptr);
        QVERIFY(log.exec("INSERT INTO plain (value) VALUES ('c'); "));
        // Nothing was collected, so show() must return without a dialog; none is queued here to
        // answer one.
        log.show();
        QVERIFY(dialogs.prompts().isEmpty());
        // The silence has to come from success: all three ways of running a statement must have
        // written their row.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM plain").toInt(), 3);
    }

    // A change of several statements: all of them, or none when one fails.
    void allOrNothing_data()
    {
        QTest::addColumn<int>("refusedId"); // 0: none
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("all succeed") << 0 << true << QStringList({"x1", "x2"});
        // The first statement has already run when the second is refused, so its "x1" must be
        // undone and both rows read "a" and "b" again.
        QTest::newRow("the second fails") << 2 << false << QStringList({"a", "b"});
        QTest::newRow("the first fails") << 1 << false << QStringList({"a", "b"});
    }

    void allOrNothing()
    {
        QFETCH(int, refusedId);
        QFETCH(bool, done);
        QFETCH(QStringList, values);
        DatabaseFixture database;
        DatabaseFixture::exec("CREATE TABLE pair (" + DatabaseFixture::rowIdColumn() +
                              ", value TEXT)");
        DatabaseFixture::exec("INSERT INTO pair (id, value) VALUES (1, 'a'), (2, 'b')");
        // The condition limits the refusal to one row. With 0 it matches neither id 1 nor id 2,
        // and both updates pass.
        DatabaseFixture::refuse("refuse", "UPDATE", "pair", "refused by the test",
                                QStringLiteral("NEW.id = %1").arg(refusedId));
        // Statement n changes the row with id n, so refusedId - 1 is the index of the statement
        // that fails: id 2 gives the second one.
        const QStringList statements{"UPDATE pair SET value = 'x1' WHERE id = 1; ",
                                     "UPDATE pair SET value = 'x2' WHERE id = 2; "};
        ScriptedDialogs dialogs;
        if (!done)
            dialogs.then(ScriptedDialogs::click("OK"));
        QCOMPARE(execAllOrNothing(nullptr, statements), done);
        // One box only, naming just the failed statement, in the form of execBare(). For refusedId
        // 0 the index would be -1, but that row expects success and never gets here.
        if (!done)
            QCOMPARE(texts(dialogs), QStringList{errorLine() + statements[refusedId - 1] + "\n\n"});
        QCOMPARE(SqlRows::column("SELECT value FROM pair ORDER BY id"), values);
        // SQLite refuses a BEGIN inside an open transaction. That it succeeds proves that the
        // helper ended its own, after a failure as well; the ROLLBACK then closes this one.
        QSqlQuery begin;
        QVERIFY2(begin.exec("BEGIN"), "a transaction is still open");
        DatabaseFixture::exec("ROLLBACK");
    }

    void statementParts()
    {
        // The quote is doubled, and a %1 in the user's text stays as it is instead of being taken
        // for a placeholder.
        QCOMPARE(setTextClause("tag", "O'Neil %1"), QString(" SET tag = 'O''Neil %1'"));
        QCOMPARE(notANumberText("3; DROP TABLE x"),
                 QString("3; DROP TABLE x is not a whole number. Nothing was changed."));
        // entryFor() searches a table of any type with a member named column. It returns a pointer
        // to the match, or null for a column without an entry, so a caller must check before using
        // it.
        struct Entry {
            int column;
            const char* name;
        };
        const Entry entries[] = {{4, "four"}, {7, "seven"}};
        QCOMPARE(QString(entryFor(entries, 7)->name), QString("seven"));
        QVERIFY(!entryFor(entries, 5));
    }

    void sameLine_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("partner");
        QTest::addColumn<QList<CourseGroup>>("stored");
        // Only the courses whose group has to be written, the own course before the partner. The
        // order counts in the comparison.
        QTest::addColumn<QList<CourseGroup>>("changes");
        QTest::newRow("the first group of a dataset is 1")
            << 1 << 2 << groups({{1, -1}, {2, -1}}) << groups({{1, 1}, {2, 1}});
        // The new number is one above the highest in use, 5 + 1 = 6, although smaller ones are
        // free. Course 3 stays behind in group 3 and needs no change.
        QTest::newRow("a new group takes the next free number; the partner leaves group 3")
            << 1 << 2 << groups({{1, -1}, {2, 3}, {3, 3}, {4, 5}}) << groups({{1, 6}, {2, 6}});
        // The own course already has a group, so it is kept and only the partner is written.
        // Taking 0 for "no group" would open group 1 here.
        QTest::newRow("group 0 counts as a group")
            << 1 << 2 << groups({{1, 0}, {2, -1}}) << groups({{2, 0}});
        // The partner gives up group 7 for 2. Courses 1 and 3 are in group 2 already and do not
        // appear among the changes.
        QTest::newRow("a course in group 2 takes the partner into it, whatever its group")
            << 1 << 2 << groups({{1, 2}, {2, 7}, {3, 2}}) << groups({{2, 2}});
        // Course 9 has no entry to read a group from, so it is treated like a course without one:
        // 4 + 1 = 5 for both, and the partner leaves group 4.
        QTest::newRow("an own course not stored opens a new group")
            << 9 << 2 << groups({{2, 4}}) << groups({{9, 5}, {2, 5}});
    }

    void sameLine()
    {
        QFETCH(int, own);
        QFETCH(int, partner);
        QFETCH(QList<CourseGroup>, stored);
        QFETCH(QList<CourseGroup>, changes);
        QCOMPARE(sameLineChanges(own, partner, stored), changes);
    }
};

NORVAK_TEST_MAIN(EditorSupportTest)
#include "tst_support.moc"
