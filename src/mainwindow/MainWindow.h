#pragma once

#include <QMainWindow>

class QAction;
class QCloseEvent;

// The program's main window: takes its geometry and switches from
// currentSettings when it opens and writes the changed settings when it
// closes.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();

    // Cleared only when the settings were emptied in this run, so that the
    // close does not write them back.
    bool writeSettingsOnClose = true;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readSettings();
    void writeSettings();

    QAction* exportNorvakCsvAction = nullptr;
    QAction* exportNorvakTextAction = nullptr;
    QAction* exportOrvoAction = nullptr;
    QAction* exportKurs42Action = nullptr;
    QAction* updateSeedAction = nullptr;
};
