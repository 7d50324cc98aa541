// The editors of the Tags and Special tabs, through the real window: a tag
// deleted, renamed or switched; an election's tag and desired course chosen.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QComboBox>

namespace {

// Tags 1 Abi (forcing desires) and 2 Bili; Art 3 with the courses Art1 and
// Art2, Bio 3 without courses; elections 1 Eva Art (Abi, desire Art2), 2 Eva
// Bio, 3 Ina Art.
void buildDataset()
{
    // The ids that the tests pass as plain numbers follow the order of these calls, so a row added
    // in the middle shifts them along with the expected lists, which are read by id.
    DatasetBuilder dataset(1, "Q1");
    dataset.hours({3}).maxCoursesPerLine(3);
    dataset.tag("Abi", true).tag("Bili");
    dataset.subject({"Art", 3}).subject({"Bio", 3});
    dataset.course({"Art", "Art1", "", 3}).course({"Art", "Art2", "", 3});
    dataset.student({"Lang", "Eva", "2009-01-02", "f"}).student({"Roth", "Ina", "2009-03-04", "f"});
    // Election 1 alone starts with a tag and a desire. An expected list such as "Abi", "", ""
    // therefore also shows that the two other elections were left alone.
    dataset.election({"Lang", "Eva", "2009-01-02", "Art", 3, "Abi", "Art2"})
        .election({"Lang", "Eva", "2009-01-02", "Bio", 3, "", ""})
        .election({"Roth", "Ina", "2009-03-04", "Art", 3, "", ""});
}

QStringList tagRows()
{
    // The order by id keeps the list comparable: a tag created during a test comes last, whatever
    // its name.
    return joinedRows("SELECT tag, forceDesires FROM table_1_tags ORDER BY id");
}

QStringList electionColumn(const char* column)
{
    // The column name goes into the statement as it is, so callers pass a literal. The value of
    // election n stands at index n - 1 of the result, which the checks of the shown cell rely on.
    return SqlRows::column(
        QStringLiteral("SELECT %1 FROM table_1_elections ORDER BY id").arg(column));
}

// What the item dialog offered: its entries, the one preselected, whether
// it takes typed text.
struct Offered {
    // Entries are appended, so an Offered serves one dialog. It stays empty if that dialog never
    // appears, and the comparison of the entries then fails.
    QStringList entries;
    QString preselected;
    bool editable = false;
};

// Records what the dialog offers, then answers: a text chosen or typed,
// "<OK>" to accept as preselected, "<Cancel>".
ScriptedDialogs::Action answerItem(Offered& offered, const QString& answer)
{
    // The action runs later, while the cell is activated. The answer is therefore copied, but
    // offered is held by reference and has to live until the activation has returned.
    return [&offered, answer](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>();
        // A failed check leaves just this lambda, not the test function that queued it.
        QVERIFY(combo);
        for (int i = 0; i < combo->count(); ++i)
            offered.entries << combo->itemText(i);
        // The state is read before the answer is given, since typing a text changes the current
        // entry.
        offered.preselected = combo->currentText();
        offered.editable = combo->isEditable();
        // An empty answer is not the same as "<OK>": it falls through to the last branch and
        // enters an empty text. For election 1 that clears the tag Abi, while "<OK>" would keep
        // the preselected one.
        if (answer == "<Cancel>")
            ScriptedDialogs::cancel()(dialog);
        else if (answer == "<OK>")
            ScriptedDialogs::accept()(dialog);
        else
            ScriptedDialogs::enterText(answer)(dialog);
    };
}

// A row of the Tags tab as "tag|forceDesires".
QString shownTag(EditorWindow& w, int row)
{
    // The row is a position in the table, not an id. The flag is read from the presence of an item
    // in its cell, whatever text the item has; QTableWidget gives null for a cell without one.
    QTableWidget* tags = w.table("tagsTable");
    return tags->item(row, TagsColumn::Tag)->text() + '|' +
           (tags->item(row, TagsColumn::ForceDesires) ? "1" : "0");
}

} // namespace

// The tests share one order: the window object, the dataset, open(), the queued answers, then the
// activated cell. Answers have to be queued before the activation because the dialogs appear
// during it. Afterwards the database and, in most tests, the shown table are compared.
class TagsEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row too, so a tag renamed in one row is back
    // under its old name in the next.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // The elections follow a tag that is deleted or renamed.
    void editTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("answer"); // "Yes", a text, or nothing for a switch
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("electionTags");
        // The election that had the tag stays and just loses it: three empty tags, not two.
        QTest::newRow("delete") << 1 << int(TagsColumn::Id) << "Yes" << QStringList{"Bili|0"}
                                << QStringList{"", "", ""};
        // The apostrophe has to survive in two tables, the tag's own row and the election that
        // names it.
        QTest::newRow("rename") << 1 << int(TagsColumn::Tag) << "Abi's"
                                << QStringList{"Abi's|1", "Bili|0"} << QStringList{"Abi's", "", ""};
        QTest::newRow("force desires off")
            << 1 << int(TagsColumn::ForceDesires) << "" << QStringList{"Abi|0", "Bili|0"}
            << QStringList{"Abi", "", ""};
        // Abi keeps its flag when Bili is switched on, so several tags can force desires at once.
        QTest::newRow("force desires on")
            << 2 << int(TagsColumn::ForceDesires) << "" << QStringList{"Abi|1", "Bili|1"}
            << QStringList{"Abi", "", ""};
    }

    void editTag()
    {
        QFETCH(int, tag);
        QFETCH(int, column);
        QFETCH(QString, answer);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, electionTags);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        // A switch has an empty answer and gets no scripted dialog; the other rows queue exactly
        // one.
        if (answer == "Yes")
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes));
        else if (!answer.isEmpty())
            dialogs.then(ScriptedDialogs::enterText(answer));
        w.activate("tagsTable", tag, column);
        QCOMPARE(tagRows(), tags);
        QCOMPARE(electionColumn("tag"), electionTags);
        QStringList shown;
        for (int row = 0; row < w.table("tagsTable")->rowCount(); ++row)
            shown << shownTag(w, row);
        // Sorting makes the check independent of the row order in the table. It works because the
        // expected lists, written in id order, are alphabetical as well.
        shown.sort();
        QCOMPARE(shown, tags);
    }

    void refusedForceDesires()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        // Installed after open(), so that building the dataset and opening the window are not
        // affected by the refusal.
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_tags", "refused");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        w.activate("tagsTable", 2, TagsColumn::ForceDesires);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("SQL-Error: refused" + DatabaseFixture::refusalSuffix() +
                         "\nSQL-Query: UPDATE table_1_tags "
                         "SET forceDesires = 1 WHERE id = 2; "));
        // Bili keeps its 0: the refused switch left the stored flag as it was.
        QCOMPARE(tagRows(), QStringList({"Abi|1", "Bili|0"}));
    }

    // The tag list takes any text, a new tag too, which the Tags tab then
    // lists.
    void electionTag_data()
    {
        QTest::addColumn<int>("election");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QStringList>("electionTags");
        QTest::addColumn<QStringList>("tags");
        const QStringList both{"Abi|1", "Bili|0"};
        QTest::newRow("another tag") << 1 << "Bili"
                                     << "Abi" << QStringList{"Bili", "", ""} << both;
        // The tag list has no empty entry, unlike the list of desires. Pressing OK on election 2,
        // which has no tag, therefore stores Abi.
        QTest::newRow("no tag yet preselects the first")
            << 2 << "<OK>"
            << "Abi" << QStringList{"Abi", "Abi", ""} << both;
        // A tag created this way starts without forcing desires, hence "Kim's|0", and its
        // apostrophe must be kept in both tables.
        QTest::newRow("a new tag typed") << 3 << "Kim's"
                                         << "Abi" << QStringList{"Abi", "", "Kim's"}
                                         << QStringList{"Abi|1", "Bili|0", "Kim's|0"};
        // An empty text takes the tag from the election and adds no nameless tag to the list.
        QTest::newRow("an empty text") << 1 << ""
                                       << "Abi" << QStringList{"", "", ""} << both;
        QTest::newRow("Cancel") << 1 << "<Cancel>"
                                << "Abi" << QStringList{"Abi", "", ""} << both;
    }

    void electionTag()
    {
        QFETCH(int, election);
        QFETCH(QString, answer);
        QFETCH(QString, preselected);
        QFETCH(QStringList, electionTags);
        QFETCH(QStringList, tags);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        Offered offered;
        dialogs.then(answerItem(offered, answer));
        w.activate("electionsTable", election, ElectionsColumn::Tag);
        QCOMPARE(dialogs.lastPrompt().title, QString("Tag"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Set tag:"));
        // The entries were recorded before the answer, so a newly typed tag is not among them in
        // any row.
        QCOMPARE(offered.entries, QStringList({"Abi", "Bili"}));
        QCOMPARE(offered.preselected, preselected);
        QVERIFY(offered.editable);
        QCOMPARE(electionColumn("tag"), electionTags);
        QCOMPARE(tagRows(), tags);
        // With "Kim's" the table must have three rows, which shows that the Tags tab was filled
        // again after an edit made in another tab.
        QCOMPARE(w.table("tagsTable")->rowCount(), tags.size());
        QCOMPARE(w.text("electionsTable", election, ElectionsColumn::Tag),
                 electionTags[election - 1]);
    }

    // The present desire is preselected, or the empty entry without one: OK
    // alone changes nothing.
    void electionDesire_data()
    {
        QTest::addColumn<int>("election");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QStringList>("desires");
        // The courses come first and the empty entry last. It is a real entry, so a desire can be
        // cleared although the box takes no typed text.
        const QStringList art{"Art1", "Art2", ""};
        QTest::newRow("OK keeps the present desire")
            << 1 << "<OK>" << art << "Art2" << QStringList{"Art2", "", ""};
        QTest::newRow("OK without a desire stores none")
            << 3 << "<OK>" << art << "" << QStringList{"Art2", "", ""};
        QTest::newRow("a course chosen")
            << 3 << "Art1" << art << "" << QStringList{"Art2", "", "Art1"};
        QTest::newRow("the empty entry clears it")
            << 1 << "" << art << "Art2" << QStringList{"", "", ""};
        // Election 2 is for Bio, which has no courses; the desires offered depend on the subject
        // of the election.
        QTest::newRow("no courses: the empty entry alone")
            << 2 << "<OK>" << QStringList{""} << "" << QStringList{"Art2", "", ""};
        QTest::newRow("Cancel") << 1 << "<Cancel>" << art << "Art2" << QStringList{"Art2", "", ""};
    }

    void electionDesire()
    {
        QFETCH(int, election);
        QFETCH(QString, answer);
        QFETCH(QStringList, entries);
        QFETCH(QString, preselected);
        QFETCH(QStringList, desires);
        EditorWindow w;
        buildDataset();
        w.open();
        ScriptedDialogs dialogs;
        Offered offered;
        dialogs.then(answerItem(offered, answer));
        w.activate("electionsTable", election, ElectionsColumn::Desire);
        QCOMPARE(dialogs.lastPrompt().title, QString("Desire"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Select desire:"));
        QCOMPARE(offered.entries, entries);
        QCOMPARE(offered.preselected, preselected);
        // Unlike the tag box, this one is closed to typing, which limits a desire to the listed
        // courses.
        QVERIFY(!offered.editable);
        QCOMPARE(electionColumn("desire"), desires);
        QCOMPARE(w.text("electionsTable", election, ElectionsColumn::Desire),
                 desires[election - 1]);
    }

    // A refused desire goes into the log, shown before the rebuild.
    void refusedDesire()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        DatabaseFixture::refuse("refuse", "UPDATE", "table_1_elections", "refused");
        ScriptedDialogs dialogs;
        Offered offered;
        // Two dialogs follow each other, the choice of the course and then the log. The last
        // prompt checked below is therefore the log's.
        dialogs.then(answerItem(offered, "Art1")).then(ScriptedDialogs::click("OK"));
        w.activate("electionsTable", 3, ElectionsColumn::Desire);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // The text ends with two line breaks, which the message for a refused tag switch does not
        // have; the comparison is exact, so they count.
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("SQL-Error: refused" + DatabaseFixture::refusalSuffix() +
                         "\nSQL-Query: UPDATE "
                         "table_1_elections SET desire = 'Art1' WHERE id = 3; \n\n"));
        QCOMPARE(electionColumn("desire"), QStringList({"Art2", "", ""}));
    }

    // Every other column only rebuilds.
    void otherColumnsRebuild()
    {
        EditorWindow w;
        buildDataset();
        w.open();
        // The mark is set on the datasets table although the click goes to the elections.
        // Rebuilding just the clicked table would not pass.
        markTables(w.table("datasetsTable"));
        ScriptedDialogs dialogs;
        w.activate("electionsTable", 1, ElectionsColumn::Subject);
        QVERIFY(dialogs.prompts().isEmpty());
        QVERIFY(rebuiltSinceMark(w.table("datasetsTable")));
    }
};

NORVAK_TEST_MAIN(TagsEditorTest)
#include "tst_tags.moc"
