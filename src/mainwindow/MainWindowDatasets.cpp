/*
 * Carries out the window's dataset work: imports, the example generator, the change of the current
 * dataset and the choice of the export directory. The import slots differ only in their dialog and
 * share runImportDialog(), while exampleGenerator() goes through runSettingsDialog(). Where the
 * dataset is checked, this happens before refreshTables(), so the tables are built from the
 * checked state.
 */
#include "mainwindow/MainWindow.h"

#include "examples/ExampleGeneratorDialog.h"
#include "import/ImportKurs42Dialog.h"
#include "import/ImportLuPODialog.h"
#include "import/ImportNorvakDialog.h"
#include "import/ImportOrvoDialog.h"
#include "import/ImportUntisDialog.h"
#include "mainwindow/DatasetsTab.h"
#include "mainwindow/GenerateTab.h"
#include "mainwindow/TableColumns.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"

#include <QMainWindow>
#include <QTableWidget>
#include <QTextEdit>

void MainWindow::importNorvak()
{
    // The dialog lives on the stack and is destroyed when this slot returns, after the tables were
    // rebuilt.
    ImportNorvakDialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::importKurs42()
{
    ImportKurs42Dialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::importUntis()
{
    ImportUntisDialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::importOrvo()
{
    ImportOrvoDialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::importLuPO()
{
    ImportLuPODialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::exampleGenerator()
{
    ExampleGeneratorDialog dialog(this);
    runSettingsDialog(dialog, false);
}

void MainWindow::selectDataset()
{
    const QTableWidget* datasetsTable = datasetsTab->datasetsTable;
    const int row = datasetsTable->currentRow();
    // The current row is -1 when the table has none, and a row may still lack its id cell while
    // the table is being filled.
    if (row < 0 || !datasetsTable->item(row, DatasetsColumn::Id))
        return;
    const int id = datasetsTab->datasetIdOfRow(row);
    // The first choice is made without a message: from -1, picking id 4 just shows it, while going
    // on to id 7 reports the change and clears the old output.
    if (currentDataset == -1) {
        currentDataset = id;
        DatabaseTools::checkDataset(currentDataset);
        refreshTables();
        return;
    }
    if (id == currentDataset)
        return;
    // Set before the refresh, so that a selection signal for the same dataset raised by the
    // rebuild stops at the comparison above.
    currentDataset = id;
    Dialogs::information(this, QMainWindow::tr("Norvak"), QMainWindow::tr("Dataset changed."));
    DatabaseTools::checkDataset(currentDataset);
    refreshTables();
    // The report of a generation belongs to the dataset shown before.
    generateTab->outputEdit->clear();
}

void MainWindow::runImportDialog(QDialog& dialog)
{
    // The red show-all buttons stay until the refresh below.
    hiddenSubjects.clear();
    Dialogs::exec(dialog);
    // The dialog never makes an imported dataset current, so this checks the
    // dataset that was shown before.
    DatabaseTools::checkDataset(currentDataset);
    refreshTables();
}

void MainWindow::runSettingsDialog(QDialog& dialog, bool checkAfterwards)
{
    Dialogs::exec(dialog);
    if (checkAfterwards)
        DatabaseTools::checkDataset(currentDataset);
    refreshTables();
}

void MainWindow::selectExportDirectory()
{
    const QString chosen = Dialogs::getExistingDirectory(
        this, QMainWindow::tr("Select Export Directory"), currentSettings->exportDirectory);
    // Cancelling keeps the directory that was set.
    if (!chosen.isEmpty())
        currentSettings->exportDirectory = chosen;
    refreshTables();
}
