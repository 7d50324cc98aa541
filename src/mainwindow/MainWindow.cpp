#include "mainwindow/MainWindow.h"

#include "app/AppSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace
{

QAction* addSwitch(QMenu* menu, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    return action;
}

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Norvak"));
    QMenu* norvakMenu = menuBar()->addMenu(tr("Norvak"));
    updateSeedAction = addSwitch(norvakMenu, tr("Update Seed"));
    norvakMenu->addAction(tr("Quit"), this, &QWidget::close);
    QMenu* exportMenu = menuBar()->addMenu(tr("Export"));
    exportNorvakCsvAction = addSwitch(exportMenu, tr("Norvak (csv)"));
    exportNorvakTextAction = addSwitch(exportMenu, tr("Norvak (text)"));
    exportOrvoAction = addSwitch(exportMenu, tr("Orvo"));
    exportKurs42Action = addSwitch(exportMenu, tr("Kurs42"));
    readSettings();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (writeSettingsOnClose) {
        writeSettings();
        writeAppSettings();
    }
    event->accept();
}

void MainWindow::readSettings()
{
    restoreGeometry(currentSettings->mainWindowGeometry);
    exportNorvakCsvAction->setChecked(currentSettings->exportNorvakCsv);
    exportNorvakTextAction->setChecked(currentSettings->exportNorvakText);
    exportOrvoAction->setChecked(currentSettings->exportOrvo);
    exportKurs42Action->setChecked(currentSettings->exportKurs42);
    updateSeedAction->setChecked(currentSettings->updateSeed);
}

void MainWindow::writeSettings()
{
    currentSettings->mainWindowGeometry = saveGeometry();
    currentSettings->exportNorvakCsv = exportNorvakCsvAction->isChecked();
    currentSettings->exportNorvakText = exportNorvakTextAction->isChecked();
    currentSettings->exportOrvo = exportOrvoAction->isChecked();
    currentSettings->exportKurs42 = exportKurs42Action->isChecked();
    currentSettings->updateSeed = updateSeedAction->isChecked();
}
