#include "mainwindow/MainWindow.h"

#include "settings/GuiColorsDialog.h"
#include "settings/ManageDatabaseDialog.h"
#include "settings/ProxyDialog.h"

// The colours apply at once, so the current dataset is checked and drawn in
// them; database and proxy settings apply at the next start, and the tables
// are only rebuilt.

void MainWindow::guiColors()
{
    GuiColorsDialog dialog(this);
    runSettingsDialog(dialog, true);
}

void MainWindow::proxySettings()
{
    ProxyDialog dialog(this);
    runSettingsDialog(dialog, false);
}

void MainWindow::manageDatabase()
{
    ManageDatabaseDialog dialog(this);
    runSettingsDialog(dialog, false);
}
