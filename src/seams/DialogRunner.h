#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Every modal dialog of the program is run through this seam: the program
// builds the real dialog (message box, input dialog, file dialog, its own
// dialogs) and hands it over here instead of calling exec() itself. The
// production runner execs it; tests install a runner that answers from a
// script and records each prompt.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;

    // Runs the dialog modally and returns what QDialog::exec() returns.
    virtual int exec(QDialog& dialog) = 0;

    // The runner in use; the production runner unless a test installed one.
    static DialogRunner& instance();
    // Installs a runner (not owned); nullptr restores the production runner.
    static void install(DialogRunner* runner);
};

// Message boxes built exactly as Qt's static QMessageBox functions build
// them, but run through the DialogRunner.
namespace Dialogs {

int exec(QDialog& dialog);

QMessageBox::StandardButton
information(QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
warning(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
critical(QWidget* parent, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
question(QWidget* parent, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Runs an already configured message box and returns the standard button
// that closed it (QMessageBox::NoButton when a custom button did; read
// box.clickedButton() then).
QMessageBox::StandardButton execMessageBox(QMessageBox& box);

// QInputDialog::getText / getItem / getInt equivalents.
QString getText(QWidget* parent, const QString& title, const QString& label,
                const QString& text = QString(), bool* ok = nullptr);
QString getItem(QWidget* parent, const QString& title, const QString& label,
                const QStringList& items, int current = 0, bool editable = true,
                bool* ok = nullptr);
int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minValue,
           int maxValue, int step = 1, bool* ok = nullptr);

// QFileDialog equivalents (always Qt's own widget dialog, so that tests can
// drive it). An empty result means the choice was cancelled. Directories
// are listed as they are, symbolic links not resolved. With
// confirmOverwrite false, choosing an existing file asks no question.
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                        const QString& filter = QString());
QString getExistingDirectory(QWidget* parent, const QString& caption,
                             const QString& dir = QString());
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                        const QString& filter = QString(), bool confirmOverwrite = true);

} // namespace Dialogs
