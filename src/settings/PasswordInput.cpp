/*
 * Runs a text input dialog with masked echo and returns the typed text only when accepted; ok may
 * be null, but then Cancel and an empty password look alike.
 */
#include "settings/PasswordInput.h"

#include "seams/DialogRunner.h"

#include <QInputDialog>
#include <QLineEdit>

QString askPassword(QWidget* parent, const QString& title, const QString& label, bool* ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    const bool accepted = Dialogs::exec(dialog) == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}
