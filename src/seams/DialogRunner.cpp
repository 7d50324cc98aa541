/*
 * Builds the program's message, input and file dialogs and runs them through one replaceable
 * runner. The functions in Dialogs set up a dialog on the stack and pass it to exec(), which asks
 * DialogRunner::instance() for the installed runner or, without one, the runner that simply calls
 * QDialog::exec(). The answer is then read from the dialog object itself, so an installed runner
 * has to leave its answer there and not only return a result code.
 */
#include "seams/DialogRunner.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

class ExecRunner : public DialogRunner {
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner productionRunner;
DialogRunner* installedRunner = nullptr;

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // NoButton leaves the choice of the default button to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return Dialogs::execMessageBox(box);
}

// Shared by the three file functions. A null string means that nothing was chosen.
QString chooseFile(QWidget* parent, const QString& caption, const QString& dir,
                   const QString& filter, QFileDialog::FileMode mode,
                   QFileDialog::AcceptMode acceptMode, QFileDialog::Options options = {})
{
    QFileDialog dialog(parent, caption, dir, filter);
    // Without the native dialog the widgets belong to Qt, within reach of an installed runner.
    // setOptions replaces the whole set, so it comes before ShowDirsOnly is added below.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // A rejected dialog can still name a selected file, so the result code is checked first.
    if (Dialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Runs an input dialog; ok (where given) tells whether it was accepted.
bool runInput(QInputDialog& dialog, bool* ok)
{
    const bool accepted = Dialogs::exec(dialog) == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted;
}

} // namespace

DialogRunner& DialogRunner::instance()
{
    // Looked up anew at each call, so an installed runner takes effect from the next dialog on.
    return installedRunner ? *installedRunner : productionRunner;
}

void DialogRunner::install(DialogRunner* runner)
{
    installedRunner = runner;
}

namespace Dialogs {

int exec(QDialog& dialog)
{
    return DialogRunner::instance().exec(dialog);
}

// Takes the answer from the clicked button, not from the result of exec(). If no button was
// clicked, clickedButton() is null and the answer is NoButton.
QMessageBox::StandardButton execMessageBox(QMessageBox& box)
{
    exec(box);
    return box.standardButton(box.clickedButton());
}

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

// Cancel and an accepted empty text both return an empty string; only ok tells them apart.
QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    return runInput(dialog, ok) ? dialog.textValue() : QString();
}

QString getItem(QWidget* parent, const QString& title, const QString& label,
                const QStringList& items, int current, bool editable, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(editable);
    // An index outside the list presets nothing here: with three items, 1 presets the second,
    // while -1 and 3 are passed over. The items must be in place before the text, which is looked
    // up among them.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    return runInput(dialog, ok) ? dialog.textValue() : QString();
}

int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minValue,
           int maxValue, int step, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range goes in before the value because the spin box cuts a value to its current range.
    // Under the default range of 0 to 99, a value of -1 would become 0 and 150 would become 99.
    dialog.setIntRange(minValue, maxValue);
    dialog.setIntStep(step);
    dialog.setIntValue(value);
    // Cancel returns the value as it was passed, not as it was shown: 0 with a range of 1 to 99 is
    // shown as 1 but comes back as 0.
    return runInput(dialog, ok) ? dialog.intValue() : value;
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter)
{
    return chooseFile(parent, caption, dir, filter, QFileDialog::ExistingFile,
                      QFileDialog::AcceptOpen);
}

QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    // With DontResolveSymlinks a chosen link keeps its own path instead of turning into the path
    // of its target.
    return chooseFile(parent, caption, dir, QString(), QFileDialog::Directory,
                      QFileDialog::AcceptOpen, QFileDialog::DontResolveSymlinks);
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, bool confirmOverwrite)
{
    // AnyFile accepts a name that does not exist yet. The option works the other way round from
    // the parameter: it is set only when no confirmation is wanted.
    return chooseFile(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave,
                      confirmOverwrite ? QFileDialog::Options()
                                       : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
}

} // namespace Dialogs
