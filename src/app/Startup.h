#pragma once

#include <QString>
#include <functional>
#include <optional>

class MainWindow;
class QApplication;
class QSettings;

// Called once the main window is shown, before the event loop runs.
using MainWindowShown = std::function<void(MainWindow&)>;

// The whole program from the command line to the end of the event loop;
// the result is the process's exit code.
int runNorvak(int argc, char* argv[], const MainWindowShown& shown = {});

// Everything between the application object and the main window: identity,
// language, path line, backup, acceptance, proxy, database and schema, and
// right-to-left layout. The exit code when start-up ends early, else none.
// Needs both settings records filled.
std::optional<int> prepareStart(QApplication& application, QSettings& store);

// Shows the main window and runs the event loop; its result.
int runMainWindow(QApplication& application, const MainWindowShown& shown = {});

// The text of an acceptance question: the first line, the question, a
// separator and the embedded text (or missingLine when it cannot be read).
QString acceptanceText(const QString& firstLine, const QString& resource,
                       const QString& missingLine);
