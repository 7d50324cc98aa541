#include "app/AppSettings.h"
#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

// The Datasets tab's New Dataset button and the frame every import and
// settings dialog runs in.
class DatasetsTest : public QObject
{
    Q_OBJECT

private:
    static void addRepeatedElection(DatasetBuilder& dataset)
    {
        const ElectionRow election{"Lang", "Eva", "2009-01-02", "Art", 2, "", ""};
        dataset.election(election).election(election);
    }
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
        window.findChild<QPushButton*>("newDatasetButton")->click();
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2"}));
        QVERIFY(SqlRows::datasetTables().contains("table_2_courses"));
        QCOMPARE(window.currentDataset, 1);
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
        dialogs.then(ScriptedDialogs::click("OK"));
        window.findChild<QPushButton*>("newDatasetButton")->click();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().kind, QString("QMessageBox"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QVERIFY(dialogs.lastPrompt().text.contains("SQL-Error: "));
        QVERIFY(dialogs.lastPrompt().text.contains("table_1_subjects"));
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
        window.refreshTables();
        QVERIFY(remindersShown(window));

        QDialog importDialog;
        ScriptedDialogs dialogs;
        bool emptiedBefore = false;
        bool remindersStayed = false;
        dialogs
            .then([&](QDialog& dialog) {
                emptiedBefore = window.hiddenSubjects.isEmpty();
                remindersStayed = remindersShown(window);
                dialog.reject();
            })
            .then(ScriptedDialogs::click("OK"));
        window.runImportDialog(importDialog);
        QVERIFY(emptiedBefore);
        QVERIFY(remindersStayed);
        // The check of the dataset shown before reports the repeated row.
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), 1);
        QVERIFY(!remindersShown(window));
        QCOMPARE(window.currentDataset, 1);
    }

    void importWithoutDatasetChecksNothing()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        QDialog importDialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::closeWindow());
        window.runImportDialog(importDialog);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(window.currentDataset, -1);
    }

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
        window.runSettingsDialog(settingsDialog, checkAfterwards);
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), electionsLeft);
        QCOMPARE(window.hiddenSubjects, QSet<QString>({"Art"}));
    }

    void exportDirectoryChosen()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        QCOMPARE(currentSettings->exportDirectory, QDir::homePath());
        QTemporaryDir target;
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(target.path()));
        window.findChild<QAction*>("exportDirectoryAction")->trigger();
        QCOMPARE(dialogs.lastPrompt().kind, QString("QFileDialog"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Select Export Directory"));
        QCOMPARE(QDir(currentSettings->exportDirectory), QDir(target.path()));
        // It reaches the store when the window closes.
        window.close();
        QCOMPARE(QDir(StartupHarness::stored("Export/exportDirectory").toString()),
                 QDir(target.path()));
    }

    void exportDirectoryDialogListsDirectoriesAsTheyAre()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;
        ScriptedDialogs dialogs;
        dialogs.then([](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.fileMode(), QFileDialog::Directory);
            QVERIFY(files.testOption(QFileDialog::ShowDirsOnly));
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
