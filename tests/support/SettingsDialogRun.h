#pragma once

#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a settings dialog is answered once its action is triggered, in the
// order things are shown: the messages the dialog shows while it is built
// (bad stored values), what the user does in the open dialog and how it is
// closed, then every dialog that follows (the file dialogs the change opens,
// the dialog's own messages when it closes, what the window reports
// afterwards).
struct DialogScript {
    QList<ScriptedDialogs::Action> beforeOpening;
    ScriptedDialogs::Action change = [](QDialog&) {
    };
    // A CloseWays name; empty when change closes the dialog itself.
    QString way = QStringLiteral("Close button");
    QList<ScriptedDialogs::Action> afterwards;
};

// Triggers the window's action of that object name and answers the
// settings dialog it opens (which must have the window as its parent) and
// every dialog around it from the script. Gives what each dialog showed;
// the settings dialog's own entry comes right after beforeOpening's.
QList<Prompt> openThroughAction(MainWindow& window, const char* action, const DialogScript& script);

// The texts of the prompts, in order.
QStringList promptTexts(const QList<Prompt>& prompts);

// A main window over an empty database in memory, with both settings
// records read from the store as it is when the window is made: store the
// keys a test needs first.
class SettingsWindow {
public:
    SettingsWindow() = default;
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    MainWindow& window() { return m_window; }
    QList<Prompt> open(const char* action, const DialogScript& script)
    {
        return openThroughAction(m_window, action, script);
    }

private:
    DatabaseFixture m_database;
    SettingsRecords m_records;
    MainWindow m_window;
};
