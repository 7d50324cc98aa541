#include "mainwindow/MainWindow.h"

#include "app/AppSettings.h"
#include "app/DialogRunner.h"
#include "store/DatabaseTools.h"

#include <QFileDialog>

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
    QFileDialog dialog(this, QMainWindow::tr("Select Export Directory"),
                       currentSettings->exportDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
                      QFileDialog::DontUseNativeDialog);
    // Cancelling keeps the directory that was set.
    if (Dialogs::exec(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        currentSettings->exportDirectory = dialog.selectedFiles().constFirst();
    refreshTables();
}
