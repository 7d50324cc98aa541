/*
 * Drives the window's dataset actions through scripted dialogs and checks the database and the
 * tables shown afterwards. Answers are queued in ScriptedDialogs before an action is triggered,
 * because its dialogs open and close inside that call; the recorded prompts are compared once it
 * returns. currentDataset holds the id of the dataset the tabs show, or -1 for none. Several tests
 * plant the same election twice as a marker for the dataset check: one row left means that the
 * check ran, two that it did not.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

// The Datasets tab's New Dataset button and the frame every import and
// settings dialog runs in.
class DatasetsTest : public QObject {
    Q_OBJECT

private:
    // Adds two identical elections to the dataset. The dataset check removes one of them and
    // reports it in a message, so a test expecting the check also has to queue an OK for that
    // message.
    static void addRepeatedElection(DatasetBuilder& dataset)
    {
        const ElectionRow election{"Lang", "Eva", "2009-01-02", "Art", 2, "", ""};
        dataset.election(election).election(election);
    }
    static QTableWidget* datasetsTable(MainWindow& window)
    {
        return window.findChild<QTableWidget*>("datasetsTable");
    }
    // The datasets table's row of a dataset; the table may be sorted.
    static int rowOf(MainWindow& window, int id)
    {
        // Compares the ID cells as text, skips rows without an ID item and gives -1 when the
        // dataset is not listed. A result holds until the table is next rebuilt or sorted, which
        // is why the tests ask again instead of keeping a row number. Reading item() at the
        // returned row needs the dataset to be listed.
        QTableWidget* table = datasetsTable(window);
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, DatasetsColumn::Id) &&
                table->item(row, DatasetsColumn::Id)->text() == QString::number(id))
                return row;
        return -1;
    }
    static QTextEdit* output(MainWindow& window)
    {
        return window.findChild<QTextEdit*>("outputEdit");
    }
    // Two datasets; the first one is current after the window's first refresh.
    struct TwoDatasets {
        // The order of these members matters. They are initialised from top to bottom, so both
        // datasets are in the database before the window's constructor refreshes, and destroyed
        // from bottom to top, so the window goes first. Both datasets have a year name, which
        // keeps that first refresh from asking for one.
        DatabaseFixture database;
        DatasetBuilder first{1, "Q1"};
        DatasetBuilder second{2, "Q2"};
        SettingsRecords settings;
        MainWindow window;
    };
    // True when both reminder buttons are shown. Its negation therefore says that at least one of
    // them is hidden, not necessarily both.
    static bool remindersShown(MainWindow& window)
    {
        return !window.findChild<QPushButton*>("showHiddenSubjectsButton")->isHidden() &&
               !window.findChild<QPushButton*>("specialShowHiddenSubjectsButton")->isHidden();
    }

private slots:
    void init() { StartupHarness::reset(); }

    void newDatasetKeepsTheCurrentOne()
    {
        DatabaseFixture database;
        DatasetBuilder first(1);
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        // The refresh asks for the new dataset's year name.
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("Q2"));
        // The creation's own progress dialog keeps the window from taking a
        // second action meanwhile.
        QList<QWidget*> progressParents;
        // The observer may run several times for the same dialog, so the parents are gathered in a
        // list and compared as a whole after the click.
        Progress::setObserver([&](QProgressDialog& dialog) {
            QCOMPARE(dialog.windowModality(), Qt::WindowModal);
            progressParents << dialog.parentWidget();
        });
        window.findChild<QPushButton*>("newDatasetButton")->click();
        // The observer holds a reference to the local list, so it is removed before that list goes
        // out of scope.
        Progress::setObserver({});
        // Without this check an observer that was not called would pass the next comparison as 0
        // equal to 0.
        QVERIFY(!progressParents.isEmpty());
        QCOMPARE(progressParents.count(&window), progressParents.size());
        // A dataset is a row in the index plus a set of tables whose names carry its id, so both
        // parts are looked up for the new id 2.
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2"}));
        QVERIFY(SqlRows::datasetTables().contains("table_2_courses"));
        QCOMPARE(window.currentDataset, 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Year Name"));
        QCOMPARE(SqlRows::column("SELECT yearName FROM indexTableOfContent WHERE id = 2"),
                 QStringList({"Q2"}));
    }

    void newDatasetShowsItsFailures()
    {
        DatabaseFixture database;
        // A view in the place of a table of the next dataset makes the
        // creation fail.
        DatabaseFixture::exec("CREATE VIEW table_1_subjects AS SELECT 1 AS x");
        SettingsRecords settings;
        MainWindow window;
        ScriptedDialogs dialogs;
        // The failure is shown and the creation undone: no half-made dataset
        // is listed, so the refresh asks nothing.
        dialogs.then(ScriptedDialogs::click("OK"));
        window.findChild<QPushButton*>("newDatasetButton")->click();
        QCOMPARE(dialogs.prompts().size(), 1);
        const Prompt failure = dialogs.prompts().first();
        QCOMPARE(failure.kind, QString("QMessageBox"));
        QCOMPARE(failure.title, QString("Norvak"));
        QVERIFY(failure.text.contains("SQL-Error: "));
        QVERIFY(failure.text.contains("table_1_subjects"));
        // The index row is counted as well as the listed rows, since a failed creation has to
        // leave nothing behind in the database and not just in the table widget.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt(), 0);
        QCOMPARE(datasetsTable(window)->rowCount(), 0);
    }

    void importShowsAllSubjectsAndChecksTheCurrentDataset()
    {
        DatabaseFixture database;
        DatasetBuilder current(1);
        addRepeatedElection(current);
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        window.hiddenSubjects = {"Art", "Music"};
        // The assignment alone leaves the buttons as they were. This refresh brings up the
        // reminders, so that their going away later can be seen.
        window.refreshTables();
        QVERIFY(remindersShown(window));

        QDialog importDialog;
        ScriptedDialogs dialogs;
        bool emptiedBefore = false;
        bool remindersStayed = false;
        dialogs
            .then([&](QDialog& dialog) {
                // Runs while the import dialog is open and notes the state at that moment: the set
                // has been emptied already, but the reminders still stand, because they follow at
                // the refresh after the dialog closes.
                emptiedBefore = window.hiddenSubjects.isEmpty();
                remindersStayed = remindersShown(window);
                // The dialog is rejected on purpose: the check of the current dataset and the
                // refresh follow even when the user cancels the import.
                dialog.reject();
            })
            .then(ScriptedDialogs::click("OK"));
        window.runImportDialog(importDialog);
        QVERIFY(emptiedBefore);
        QVERIFY(remindersStayed);
        // The check of the dataset shown before reports the repeated row.
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // Two identical rows went in and the check removed one, which leaves 1.
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), 1);
        QVERIFY(!remindersShown(window));
        QCOMPARE(window.currentDataset, 1);
    }

    // With no dataset before, there is nothing to check, and the refresh
    // makes the first imported one current without a word.
    void importIntoAnEmptyDatabase()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        QDialog importDialog;
        ScriptedDialogs dialogs;
        dialogs.then([](QDialog& dialog) {
            // Plays the part of an import by creating a dataset while the dialog is open. It gets
            // the year name "Q1" so that the refresh afterwards has no question to ask.
            DatasetBuilder imported(1, "Q1");
            addRepeatedElection(imported);
            ScriptedDialogs::closeWindow()(dialog);
        });
        window.runImportDialog(importDialog);
        // The one prompt is the import dialog itself. Both repeated rows are still there below, so
        // the new dataset was made current without being checked.
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(window.currentDataset, 1);
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), 2);
    }

    void newDatasetOnAnEmptyDatabaseBecomesCurrent()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        // -1 stands for no current dataset, the state of a window over an empty index.
        QCOMPARE(window.currentDataset, -1);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("Q1"));
        window.findChild<QPushButton*>("newDatasetButton")->click();
        QCOMPARE(window.currentDataset, 1);
        // Only the refresh's question for the year name, no "Dataset changed.".
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Year Name"));
        QCOMPARE(datasetsTable(window)->rowCount(), 1);
    }

    // A row fills either the button or the action and leaves the other empty, and the test
    // triggers the one that is filled. The two flags say whether the hidden subjects are cleared
    // and whether the current dataset is checked.
    void dialogsOfTheDatasetsTabAndMenus_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<bool>("showsAll");
        QTest::addColumn<bool>("checks");
        QTest::newRow("Norvak import") << "importNorvakButton"
                                       << ""
                                       << "ImportNorvakDialog" << true << true;
        QTest::newRow("example generator") << ""
                                           << "exampleGeneratorAction"
                                           << "ExampleGeneratorDialog" << false << false;
    }

    // Each opens its dialog on the window; an import shows all subjects
    // before it opens and checks the dataset shown before, the example
    // generator does neither; both rebuild the tables.
    void dialogsOfTheDatasetsTabAndMenus()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, dialogClass);
        QFETCH(bool, showsAll);
        QFETCH(bool, checks);
        DatabaseFixture database;
        DatasetBuilder current(1);
        addRepeatedElection(current);
        SettingsRecords settings;
        MainWindow window;
        window.hiddenSubjects = {"Art"};
        ScriptedDialogs dialogs;
        // Starts as true so that the import row, which expects false, passes only if the handler
        // ran. For the example generator, which expects true, the two listed datasets at the end
        // show the same.
        bool hiddenWhileOpen = true;
        dialogs.then([&](QDialog& dialog) {
            QCOMPARE(dialog.metaObject()->className(), dialogClass.toLatin1());
            QCOMPARE(dialog.parentWidget(), &window);
            hiddenWhileOpen = !window.hiddenSubjects.isEmpty();
            // A dataset made while the dialog is open is listed afterwards.
            DatasetBuilder made(2, "Q2");
            dialog.reject();
        });
        // The check's message appears only in the import row. In the other row no dialog would
        // come to use up a second answer.
        if (checks)
            dialogs.then(ScriptedDialogs::click("OK"));
        if (!button.isEmpty())
            window.findChild<QPushButton*>(button)->click();
        else
            window.findChild<QAction*>(action)->trigger();
        QCOMPARE(hiddenWhileOpen, !showsAll);
        QCOMPARE(window.hiddenSubjects.isEmpty(), showsAll);
        // Of the two repeated rows planted in dataset 1, the import leaves 1 after its check,
        // while the generator leaves both.
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), checks ? 1 : 2);
        QCOMPARE(datasetsTable(window)->rowCount(), 2);
        QCOMPARE(window.currentDataset, 1);
    }

    // The flag is handed to runSettingsDialog() as it is. With it the check removes one of the two
    // repeated elections and leaves 1, without it both stay.
    void settingsDialogs_data()
    {
        QTest::addColumn<bool>("checkAfterwards");
        QTest::addColumn<int>("electionsLeft");
        QTest::newRow("colours: checked") << true << 1;
        QTest::newRow("database, proxy, examples: not checked") << false << 2;
    }

    void settingsDialogs()
    {
        QFETCH(bool, checkAfterwards);
        QFETCH(int, electionsLeft);
        DatabaseFixture database;
        DatasetBuilder current(1);
        addRepeatedElection(current);
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        window.hiddenSubjects = {"Art"};
        QDialog settingsDialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::accept());
        if (checkAfterwards)
            dialogs.then(ScriptedDialogs::click("OK"));
        // The same call serves both rows, and only the flag decides whether a check follows the
        // accepted dialog. Unlike an import, a settings dialog leaves the hidden subjects alone in
        // either case.
        window.runSettingsDialog(settingsDialog, checkAfterwards);
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), electionsLeft);
        QCOMPARE(window.hiddenSubjects, QSet<QString>({"Art"}));
    }

    void selectingAnotherDatasetSwitchesToIt()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        QCOMPARE(window.currentDataset, 1);
        // The report text is put in by hand so that there is something for the switch to clear.
        output(window)->setPlainText("report of dataset 1");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // Selecting the row is what starts the switch, and its message opens inside this call, so
        // the OK has to be queued already.
        datasetsTable(window)->selectRow(rowOf(window, 2));
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Dataset changed."));
        QVERIFY(output(window)->toPlainText().isEmpty());
        // The tabs show the new dataset.
        QCOMPARE(window.findChild<QTableWidget*>("studentsTable")->rowCount(), 0);
    }

    // The switch names itself while the new dataset is already current,
    // then checks that dataset, shows it and only then empties the report.
    void switchingChecksAndShowsTheNewDatasetBeforeTheReportGoes()
    {
        DatabaseFixture database;
        DatasetBuilder first{1, "Q1"};
        DatasetBuilder second{2, "Q2"};
        addRepeatedElection(second);
        // A third election that wants the course "gone". The dataset has no such course, which
        // gives the refresh a line to log and so makes it show a third dialog.
        second.election({"Lang", "Eva", "2009-01-02", "Bio", 2, "", "gone"});
        SettingsRecords settings;
        MainWindow window;
        output(window)->setPlainText("report of dataset 1");
        const auto electionsOfSecond = [] {
            return SqlRows::column("SELECT id FROM table_2_elections").size();
        };
        QList<int> currentWhenShown;
        QList<qsizetype> electionsWhenShown;
        QStringList reportWhenShown;
        // The same handler answers the three dialogs in turn and notes what the window and the
        // database hold as each one opens. The three lists therefore run in parallel, one entry
        // per dialog.
        const auto record = [&](QDialog& dialog) {
            currentWhenShown << window.currentDataset;
            electionsWhenShown << electionsOfSecond();
            reportWhenShown << output(window)->toPlainText();
            dialog.accept();
        };
        ScriptedDialogs dialogs;
        dialogs.then(record).then(record).then(record);
        datasetsTable(window)->selectRow(rowOf(window, 2));
        QCOMPARE(dialogs.prompts().size(), 3);
        QCOMPARE(dialogs.prompts().at(0).text, QString("Dataset changed."));
        QCOMPARE(dialogs.prompts().at(1).title, QString("Norvak")); // the check's findings
        QVERIFY2(dialogs.prompts().at(2).text.startsWith("Desire gone doesn't exist"),
                 qPrintable(dialogs.prompts().at(2).text)); // the refresh log
        QCOMPARE(currentWhenShown, QList<int>({2, 2, 2}));
        // When the switch is announced dataset 2 still has its 3 elections. The check then removes
        // the repeated one, so the second and third dialogs see 2, and the refresh builds its
        // tables from the checked data.
        QCOMPARE(electionsWhenShown, QList<qsizetype>({3, 2, 2}));
        // The old report is still in place during all three dialogs and is gone once the selection
        // call has returned.
        QCOMPARE(reportWhenShown, QStringList(3, "report of dataset 1"));
        QVERIFY(output(window)->toPlainText().isEmpty());
        QCOMPARE(window.findChild<QTableWidget*>("electionsTable")->rowCount(), 2);
    }

    void selectingTheCurrentDatasetDoesNothing()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        output(window)->setPlainText("report");
        ScriptedDialogs dialogs;
        // Clearing first makes the next call a real change of selection. A row that was already
        // selected would send no signal, and the test would not reach the code that compares the
        // ids.
        datasetsTable(window)->clearSelection();
        datasetsTable(window)->selectRow(rowOf(window, 1));
        QCOMPARE(window.currentDataset, 1);
        QVERIFY(dialogs.prompts().isEmpty());
        QCOMPARE(output(window)->toPlainText(), QString("report"));
    }

    void selectionWithoutCurrentDatasetSwitchesSilently()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        // With no current dataset there is nothing to switch away from. The selection then takes
        // effect without the message, and the output text is kept.
        window.currentDataset = -1;
        output(window)->setPlainText("report");
        ScriptedDialogs dialogs;
        datasetsTable(window)->selectRow(rowOf(window, 2));
        QCOMPARE(window.currentDataset, 2);
        QVERIFY(dialogs.prompts().isEmpty());
        QCOMPARE(output(window)->toPlainText(), QString("report"));
    }

    void selectionLeavingNoRowDoesNothing()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        // The current cell and the selection are separate in a table view, so both are removed.
        // selectDataset() is then called directly to make sure that it meets a table without a
        // chosen row.
        datasetsTable(window)->setCurrentCell(-1, -1);
        datasetsTable(window)->clearSelection();
        window.selectDataset();
        QCOMPARE(window.currentDataset, 1);
        QVERIFY(dialogs.prompts().isEmpty());
    }

    void declinedDeletionStillShowsAllSubjects()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        window.hiddenSubjects = {"Art"};
        window.refreshTables();
        // Added after the refresh above, so the student can show up only if the declined deletion
        // rebuilds the tables.
        DatasetBuilder::reopen(1).student({"Lang", "Eva", "2009-01-02", "f"});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        // The column decides what editDataset() does: 0, the ID, asks to delete the dataset, 3 and
        // 4 edit the year name and the comment, and 1 and 2 do nothing.
        window.editDataset(rowOf(window, 2), 0);
        // All tables are rebuilt: the new student shows, the reminders go.
        QCOMPARE(window.findChild<QTableWidget*>("studentsTable")->rowCount(), 1);
        QVERIFY(!remindersShown(window));
        QCOMPARE(dialogs.lastPrompt().title, QString("Delete Dataset"));
        QVERIFY(dialogs.lastPrompt().text.contains("ID=2"));
        QVERIFY(window.hiddenSubjects.isEmpty());
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2"}));
        QCOMPARE(window.currentDataset, 1);
    }

    void deletingAnyDatasetMakesTheFirstOneCurrent()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        // The first answer is for the "Dataset changed." message of the selection, the second for
        // the question before the deletion. Exchanged, each dialog would meet a button meant for
        // the other.
        dialogs.then(ScriptedDialogs::click("OK"))
            .then(ScriptedDialogs::clickButton(QMessageBox::Yes));
        datasetsTable(window)->selectRow(rowOf(window, 2));
        QCOMPARE(window.currentDataset, 2);
        window.editDataset(rowOf(window, 1), 0);
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList({"2"}));
        QVERIFY(!SqlRows::datasetTables().contains("table_1_courses"));
        // Only dataset 2 is left after the deletion, so it is the first one and current.
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(datasetsTable(window)->rowCount(), 1);
    }

    void yearNameAndCommentAreStoredAsTyped_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("oldText");
        QTest::newRow("year name") << 3 << "yearName"
                                   << "Year Name"
                                   << "Q2";
        QTest::newRow("comment") << 4 << "comment"
                                 << "Comment"
                                 << "";
    }

    void yearNameAndCommentAreStoredAsTyped()
    {
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QString, title);
        QFETCH(QString, oldText);
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        // Reads the field back from the index itself, so the value is checked in the database as
        // well as in the table cell.
        const QString stored = "SELECT " + field + " FROM indexTableOfContent WHERE id = 2";
        ScriptedDialogs dialogs;
        QString offered;
        dialogs.then([&](QDialog& dialog) {
            // The text the editor offers has to be read before the answer overwrites it. The cast
            // relies on this prompt being a QInputDialog.
            offered = static_cast<QInputDialog&>(dialog).textValue();
            // enterText() returns a handler, which is called here at once with the open dialog.
            // The typed text contains single quotes, which would end an SQL string early if they
            // went into the statement unescaped.
            ScriptedDialogs::enterText("Q2 'Tom's' group")(dialog);
        });
        window.editDataset(rowOf(window, 2), column);
        QCOMPARE(offered, oldText);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, title);
        QCOMPARE(SqlRows::column(stored), QStringList({"Q2 'Tom's' group"}));
        QCOMPARE(datasetsTable(window)->item(rowOf(window, 2), column)->text(),
                 QString("Q2 'Tom's' group"));
        QCOMPARE(window.currentDataset, 1);

        // Cancel stores nothing, but the tables are rebuilt all the same.
        DatasetBuilder::reopen(1).student({"Lang", "Eva", "2009-01-02", "f"});
        dialogs.then(ScriptedDialogs::cancel());
        window.editDataset(rowOf(window, 2), column);
        QCOMPARE(SqlRows::column(stored), QStringList({"Q2 'Tom's' group"}));
        // The student was added after the last rebuild, so one row here shows that cancelling led
        // to another one.
        QCOMPARE(window.findChild<QTableWidget*>("studentsTable")->rowCount(), 1);
    }

    // A "%" in a typed text is no placeholder of the statement that stores
    // it: the editor, the year-name prompt and the duplication keep it byte
    // for byte.
    void percentTextsAreStoredByteForByte_data()
    {
        // Four ways times six texts give 24 rows, with names such as "comment: 100%". "%3", "%1",
        // "%2" and "%L1" are place markers of QString::arg(), which would replace them if the
        // typed text became part of a pattern; a lone "%" and a doubled one have to survive as
        // well.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        for (const char* way : {"year name", "comment", "year-name prompt", "duplicated year name"})
            for (const char* text : {"Q%3 group", "50%1 done", "%2", "x%L1", "100%", "a%%b"})
                QTest::addRow("%s: %s", way, text) << QString(way) << QString(text);
    }
    void percentTextsAreStoredByteForByte()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        // The comment is in column 4. The other three ways all end in a year name, column 3.
        const int column = way == "comment" ? 4 : 3;
        ScriptedDialogs dialogs;
        // An emptied year name makes the refresh ask for one at once.
        if (way == "year-name prompt")
            dialogs.then(ScriptedDialogs::enterText(""));
        // Goes to the editor in three of the ways. For the year-name prompt the empty answer
        // queued before it goes to the editor, and this one to the question the refresh then asks.
        dialogs.then(ScriptedDialogs::enterText(text));
        window.editDataset(rowOf(window, 2), column);
        int dataset = 2;
        if (way == "duplicated year name") {
            // The source is picked by its entry, made of id, dash and year name. Dataset 2 already
            // carries the text as its year name, so the entry contains it too, and the copy gets
            // the next free id, 3.
            dialogs.then(ScriptedDialogs::enterText("2 - " + text));
            window.findChild<QPushButton*>("duplicateButton")->click();
            dataset = 3;
        }
        // No failure was shown: every dialog was one of the script's.
        QCOMPARE(dialogs.pendingAnswers(), 0);
        const QString field = column == 4 ? "comment" : "yearName";
        // Both sides are compared as upper-case hex digits of the UTF-8 bytes, so no conversion on
        // the way can hide a difference: "100%" has to come back as 31303025. The place markers in
        // this query take a column name and an id, not the tested text.
        QCOMPARE(
            DatabaseFixture::scalar(QString("SELECT hex(%1) FROM indexTableOfContent WHERE id = %2")
                                        .arg(field, QString::number(dataset)))
                .toString(),
            QString::fromLatin1(text.toUtf8().toHex().toUpper()));
        QCOMPARE(datasetsTable(window)->item(rowOf(window, dataset), column)->text(), text);
    }

    // An emptied year name is stored as typed; the refresh that follows asks
    // for one at once.
    void emptiedYearNameIsAskedForAgain()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        QString offered;
        // The first answer empties the name in the editor. The second handler belongs to the
        // question the refresh then asks: it notes the suggested text and cancels.
        dialogs.then(ScriptedDialogs::enterText("")).then([&](QDialog& dialog) {
            offered = static_cast<QInputDialog&>(dialog).textValue();
            dialog.reject();
        });
        window.editDataset(rowOf(window, 2), 3);
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Year Name"));
        QCOMPARE(offered, QString("unkown"));
        QCOMPARE(SqlRows::column("SELECT yearName FROM indexTableOfContent WHERE id = 2"),
                 QStringList({"unknown"}));
        QCOMPARE(datasetsTable(window)->item(rowOf(window, 2), DatasetsColumn::Year)->text(),
                 QString("unknown"));
    }

    // A prompted year name the database cannot store is refused as the
    // answer; the dataset gets "unknown" as for a cancelled prompt.
    void unstorablePromptedYearNameIsRefused()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        // Three dialogs follow one another: the editor takes the empty name, the refresh's
        // question gets a text with a zero character, and a message refuses that text. The zero is
        // appended as a QChar because inside a plain string literal it would end the text.
        dialogs.then(ScriptedDialogs::enterText(""))
            .then(ScriptedDialogs::enterText(QString("Q") + QChar(0) + "1"))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        window.editDataset(rowOf(window, 2), 3);
        QCOMPARE(dialogs.prompts().size(), 3);
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Year Name: the text holds a character that cannot be stored (a zero "
                         "character or a lone surrogate). The text was not taken."));
        QCOMPARE(SqlRows::column("SELECT yearName FROM indexTableOfContent WHERE id = 2"),
                 QStringList({"unknown"}));
    }

    void failedYearNameUpdateIsReportedAfterTheRefresh()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        // Set up after the window's first refresh, so the refusal meets the update made by the
        // edit below.
        DatabaseFixture::refuse("keepIndex", "UPDATE", "indexTableOfContent", "index is read-only");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("Q9")).then(ScriptedDialogs::click("OK"));
        window.editDataset(rowOf(window, 2), 3);
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // The message has to hold the database's error and the complete statement, with the typed
        // name in quotes, down to its trailing space and line breaks. The part of the error added
        // by the refusal itself comes from the fixture.
        QCOMPARE(
            dialogs.lastPrompt().text,
            QString("SQL-Error: index is read-only") + DatabaseFixture::refusalSuffix() +
                QString("\n"
                        "SQL-Query: UPDATE indexTableOfContent SET yearName = 'Q9' WHERE id = 2; "
                        "\n\n"));
        QCOMPARE(SqlRows::column("SELECT yearName FROM indexTableOfContent WHERE id = 2"),
                 QStringList({"Q2"}));
    }

    void importDateAndTimeCellsDoNothing()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        // No answer is queued, as neither of the two columns may open a dialog.
        ScriptedDialogs dialogs;
        for (int column : {1, 2})
            window.editDataset(rowOf(window, 2), column);
        QVERIFY(dialogs.prompts().isEmpty());
        QCOMPARE(window.currentDataset, 1);
    }

    // Both progress dialogs of a duplication keep the window from taking a
    // second action; the copy is listed, the current dataset stays.
    void duplicationRunsOverTheWindowAndListsTheCopy()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        // The answer names the dataset to copy by its id and year name.
        dialogs.then(ScriptedDialogs::enterText("2 - Q2"));
        // The creation's dialog and the copy's (one step per table).
        QSet<int> maximums;
        QSet<QString> titles;
        QSet<QWidget*> parents;
        // Gathers the properties in sets, so repeated calls for the same dialog collapse into one
        // entry. The two dialogs differ in their maximum but have to share their title and their
        // parent.
        Progress::setObserver([&](QProgressDialog& dialog) {
            QCOMPARE(dialog.windowModality(), Qt::WindowModal);
            maximums << dialog.maximum();
            titles << dialog.windowTitle();
            parents << dialog.parentWidget();
        });
        window.findChild<QPushButton*>("duplicateButton")->click();
        Progress::setObserver({});
        // Two different maximums stand for two dialogs. The 8 belongs to the copy, which advances
        // by one for each table.
        QCOMPARE(maximums.size(), 2);
        QVERIFY(maximums.contains(8));
        QCOMPARE(titles, QSet<QString>({"Creating Timetable..."}));
        QCOMPARE(parents, QSet<QWidget*>({&window}));
        // The copy takes over the year name of its source, while its comment is set to
        // "Duplicate".
        QCOMPARE(datasetsTable(window)->item(rowOf(window, 3), DatasetsColumn::Year)->text(),
                 QString("Q2"));
        QCOMPARE(datasetsTable(window)->item(rowOf(window, 3), DatasetsColumn::Comment)->text(),
                 QString("Duplicate"));
        QCOMPARE(window.currentDataset, 1);
    }

    void abortedDuplicationRebuildsNothing()
    {
        TwoDatasets fixture;
        MainWindow& window = fixture.window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("2 - Q2"));
        Progress::setObserver([](QProgressDialog& dialog) {
            // Cancels the copy after three of its eight steps. The maximum tells it apart from the
            // creation's dialog, which has to run through so that dataset 3 exists by then.
            if (dialog.maximum() == 8 && dialog.value() == 3)
                dialog.cancel();
        });
        window.findChild<QPushButton*>("duplicateButton")->click();
        Progress::setObserver({});
        // The new dataset 3 stays in the index after the cancel, but the table still lists 2 rows,
        // because an aborted duplication returns without a refresh.
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2", "3"}));
        QCOMPARE(datasetsTable(window)->rowCount(), 2);
        QCOMPARE(dialogs.prompts().size(), 1);
    }

    void exportDirectoryChosen()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        // Nothing is stored yet, so the export directory starts as the user's home directory.
        QCOMPARE(currentSettings->exportDirectory, QDir::homePath());
        QTemporaryDir target;
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(target.path()));
        window.findChild<QAction*>("exportDirectoryAction")->trigger();
        QCOMPARE(dialogs.lastPrompt().kind, QString("QFileDialog"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Select Export Directory"));
        // Comparing QDir objects instead of strings lets two spellings of the same path count as
        // equal.
        QCOMPARE(QDir(currentSettings->exportDirectory), QDir(target.path()));
        // It reaches the store when the window closes.
        window.close();
        // Read from the store and not from the settings in memory, which already held the new path
        // before the window closed.
        QCOMPARE(QDir(StartupHarness::stored("Export/exportDirectory").toString()),
                 QDir(target.path()));
    }

    void exportDirectoryDialogListsDirectoriesAsTheyAre()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        ScriptedDialogs dialogs;
        // The options are checked inside the handler, since the dialog is open only while this
        // runs.
        dialogs.then([](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.fileMode(), QFileDialog::Directory);
            QVERIFY(files.testOption(QFileDialog::ShowDirsOnly));
            // With this option a chosen symbolic link keeps its own path instead of being replaced
            // by the directory it points to.
            QVERIFY(files.testOption(QFileDialog::DontResolveSymlinks));
            QCOMPARE(QDir(files.directory()), QDir(QDir::homePath()));
            dialog.reject();
        });
        window.findChild<QAction*>("exportDirectoryAction")->trigger();
    }

    void cancellingKeepsTheExportDirectory()
    {
        DatabaseFixture database;
        QTemporaryDir chosenBefore;
        // Stored before the settings records are created, so that they start with this directory.
        // As it differs from the home directory, the test can tell keeping the old choice from
        // falling back to the default.
        StartupHarness::store("Export/exportDirectory", chosenBefore.path());
        SettingsRecords settings;
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        window.findChild<QAction*>("exportDirectoryAction")->trigger();
        QCOMPARE(currentSettings->exportDirectory, chosenBefore.path());
    }
};

NORVAK_TEST_MAIN(DatasetsTest)
#include "tst_datasets.moc"
