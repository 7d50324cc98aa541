#include "mainwindow/MainWindow.h"

#include "app/AppSettings.h"
#include "app/DialogRunner.h"
#include "examples/ExampleGeneratorDialog.h"
#include "import/ImportNorvakDialog.h"
#include "mainwindow/DatasetDuplication.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// The dataset id of a row's ID cell; 0 when the cell holds no whole number.
int datasetIdOfRow(const QTableWidget& table, int row)
{
    const QTableWidgetItem* idItem = table.item(row, 0);
    return idItem ? idItem->text().toInt() : 0;
}

// The text of a datasets table cell, empty when the cell has no item.
QString cellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

// One of the two free texts of a dataset in the index table.
struct DatasetTextField {
    const char* column;
    const char* title;
    const char* label;
};

const DatasetTextField yearNameField{
    "yearName", QT_TRANSLATE_NOOP("QMainWindow", "Year Name"),
    QT_TRANSLATE_NOOP("QMainWindow",
                      "Please enter the year name (form). It is needed for the Orvo export.")};
const DatasetTextField commentField{
    "comment", QT_TRANSLATE_NOOP("QMainWindow", "Comment"),
    QT_TRANSLATE_NOOP("QMainWindow", "You can write a small note here:")};

} // namespace

void MainWindow::newDataset()
{
    // The new dataset does not become the current one; the refresh lists it.
    QString log;
    bool error = false;
    DatabaseTools::createDataset(log, &error);
    if (!log.isEmpty())
        Dialogs::warning(this, QObject::tr("Norvak"), log);
    refreshTables();
}

void MainWindow::importNorvak()
{
    ImportNorvakDialog dialog(this);
    runImportDialog(dialog);
}

void MainWindow::exampleGenerator()
{
    ExampleGeneratorDialog dialog(this);
    runSettingsDialog(dialog, false);
}

void MainWindow::duplicate()
{
    // An aborted copy leaves the tables as they are.
    if (DatasetDuplication::duplicate(this))
        refreshTables();
}

void MainWindow::selectDataset()
{
    const int row = datasetsTable->currentRow();
    if (row < 0 || !datasetsTable->item(row, 0))
        return;
    const int id = datasetIdOfRow(*datasetsTable, row);
    if (currentDataset == -1) {
        currentDataset = id;
        DatabaseTools::checkDataset(currentDataset);
        refreshTables();
        return;
    }
    if (id == currentDataset)
        return;
    currentDataset = id;
    Dialogs::information(this, QMainWindow::tr("Norvak"), QMainWindow::tr("Dataset changed."));
    DatabaseTools::checkDataset(currentDataset);
    refreshTables();
    // The report of a generation belongs to the dataset shown before.
    outputEdit->clear();
}

void MainWindow::editDataset(int row, int column)
{
    switch (column) {
    case 0:
        deleteDatasetOfRow(row);
        break;
    case 3:
    case 4:
        editDatasetText(row, column);
        break;
    default:
        break;
    }
}

void MainWindow::deleteDatasetOfRow(int row)
{
    // The hidden subjects are shown again whatever the answer is.
    hiddenSubjects.clear();
    if (DatabaseTools::deleteDataset(datasetIdOfRow(*datasetsTable, row))) {
        // The refresh makes the first remaining dataset current.
        datasetsTable->clearContents();
        currentDataset = -1;
    }
    refreshTables();
}

void MainWindow::editDatasetText(int row, int column)
{
    const DatasetTextField& field = column == 3 ? yearNameField : commentField;
    bool ok = false;
    const QString text =
        Dialogs::getText(this, QMainWindow::tr(field.title), QMainWindow::tr(field.label),
                         cellText(*datasetsTable, row, column), &ok);
    QString log;
    if (ok) {
        const QString statement =
            QStringLiteral("UPDATE indexTableOfContent SET %1 = '%2' WHERE id = %3; ")
                .arg(QLatin1String(field.column), DatabaseTools::escapeSql(text))
                .arg(datasetIdOfRow(*datasetsTable, row));
        QSqlQuery query;
        if (!query.exec(statement))
            log += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    }
    refreshTables();
    if (!log.isEmpty())
        DatabaseTools::informationDefault(this, QMainWindow::tr("Norvak"), log);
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
