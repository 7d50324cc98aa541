// The Kurs42 and Untis imports as a user reaches them: the Datasets tab's
// buttons, the dialogs, the new datasets listed, and a Kurs42 round trip
// that generates complete.
#include "generation/GenerationRun.h"
#include "import/ImportKurs42Dialog.h"
#include "import/ImportUntisDialog.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/Kurs42RoundTrip.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Finds a dataset by the decimal id shown in column 0, since a row number says nothing about the
// id. Returns -1 when no row shows it, which the Kurs42 test rules out before it selects the row.
int rowOf(MainWindow& window, int datasetId)
{
    auto* datasets = child<QTableWidget>(window, "datasetsTable");
    for (int row = 0; row < datasets->rowCount(); ++row)
        if (datasets->item(row, 0)->text() == QString::number(datasetId))
            return row;
    return -1;
}

// Runs the button's dialog: one choice of the directory, then Close.
template <class Dialog> ScriptedDialogs::Action chooseAndClose(MainWindow& window, QString& log)
{
    // Both captures are references and the action runs later, inside the button's click, so the
    // window and the log string must outlive the script. The tests declare them before the
    // ScriptedDialogs.
    return [&window, &log](QDialog& shown) {
        QCOMPARE(shown.parentWidget(), &window);
        // The Untis test hides "Art" before its click, so this proves that the hidden subjects are
        // already cleared when the dialog appears.
        QVERIFY(window.hiddenSubjects.isEmpty());
        // The cast is unchecked: the template argument has to be the dialog that the clicked
        // button opens.
        auto& dialog = static_cast<Dialog&>(shown);
        // The directory choice and the year prompt open inside this click and take the next
        // scripted answers, so the import has ended when it returns.
        dialog.chooseButton->click();
        log = dialog.logEdit->toPlainText();
        dialog.closeButton->click();
    };
}

} // namespace

class ForeignWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Resetting before and after keeps a test that stopped at a failed check from shaping the next
    // one.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void untisButtonImportsTheChosenYear()
    {
        DatabaseFixture database;
        DatasetBuilder(1, "Q1").studentWithElections({"Lang", "Eva", "2009", "f"}, {{"Art", 3}});
        QTemporaryDir dir;
        // Abel is in year Q2 and Berg in EF, so the answer "Q2" must leave Berg out. Abel's two
        // courses D-GK1 and D-GK2 are joined by "~".
        CsvFiles::writeBytes(dir.path(), "GPU015.TXT",
                             "Abel,x,,x,Q2,,,,,,D-GK1~D-GK2,,,\nBerg,x,,x,EF,,,,,,E-GK1,,,\n");
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        window.hiddenSubjects = {"Art"};
        auto* button = child<QPushButton>(window, "importUntisButton");
        QCOMPARE(button->text(), QString("Import Untis"));
        QVERIFY(button->isEnabled());
        QString log;
        ScriptedDialogs dialogs;
        // The answers stand in the order in which the dialogs open: the import dialog first, then
        // the two that its own click brings up.
        dialogs.then(chooseAndClose<ImportUntisDialog>(window, log))
            .then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::enterText("Q2"));
        button->click();
        QVERIFY2(log.endsWith("1 Electives added.\n"), qPrintable(log));
        // The import adds dataset 2 but does not switch to it.
        QCOMPARE(window.currentDataset, 1);
        auto* datasets = child<QTableWidget>(window, "datasetsTable");
        QCOMPARE(datasets->rowCount(), 2);
        QCOMPARE(datasets->item(rowOf(window, 2), 3)->text(), QString("Q2"));
        // One row is left: Berg is filtered out, and D-GK1 and D-GK2 become a single election of
        // D-GK with 3 hours.
        QCOMPARE(SqlRows::query("SELECT lastName, subject, hours FROM table_2_elections"),
                 QList<QStringList>{QStringList({"Abel", "D-GK", "3"})});
        QCOMPARE(child<QTableWidget>(window, "studentsTable")->rowCount(), 1);
    }

    // The Kurs42 export of a generation, imported through the window, is a
    // dataset that generates complete with empty result checks.
    void kurs42RoundTripGeneratesComplete()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        QTemporaryDir exportDir;
        // Dataset 1 is built and exported before the window exists, so the window does just the
        // import and the second generation.
        Kurs42RoundTrip::buildDataset(1);
        const QString exported = Kurs42RoundTrip::generateExport(1, exportDir.path());
        MainWindow window;
        window.currentDataset = 1;
        auto* button = child<QPushButton>(window, "importKurs42Button");
        QCOMPARE(button->text(), QString("Import Kurs42"));
        QVERIFY(button->isEnabled());
        QString log;
        ScriptedDialogs dialogs;
        dialogs.then(chooseAndClose<ImportKurs42Dialog>(window, log))
            .then(ScriptedDialogs::chooseFile(exported))
            .then(ScriptedDialogs::enterText("Q1 again")); // the rebuild asks for a year name
        button->click();
        // The log counts fixings, not courses: 8 here against the 7 courses checked below, as a
        // course fixed in two lines counts twice.
        QVERIFY2(log.contains("8 courses got a fixed line.\n"), qPrintable(log));
        QCOMPARE(window.currentDataset, 1);
        const int row = rowOf(window, 2);
        QVERIFY(row >= 0);

        // Has to be queued before the row is selected, because the selection itself opens the
        // message box and waits for the answer.
        dialogs.then(ScriptedDialogs::click("OK")); // "Dataset changed."
        child<QTableWidget>(window, "datasetsTable")->selectRow(row);
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(child<QTableWidget>(window, "studentsTable")->rowCount(), 24);
        QCOMPARE(child<QTableWidget>(window, "coursesTable")->rowCount(), 7);
        child<QCheckBox>(window, "careDesiredCoursesCheckBox")->setChecked(true);
        child<QPushButton>(window, "generateButton")->click();
        const RunSummary& summary = lastRunSummary();
        const QString output = child<QTextEdit>(window, "outputEdit")->toPlainText();
        QVERIFY2(summary.finished && summary.checksEmpty, qPrintable(output));
        QCOMPARE(summary.placed, summary.activities);
        // Without this, a run with nothing to place would pass the comparison above as 0 of 0.
        QVERIFY(summary.activities > 0);
    }
};

NORVAK_TEST_MAIN(ForeignWindowTest)
#include "tst_foreignwindow.moc"
