/*
 * Stores the settings whenever the dialog finishes, whatever the result code.
 */
#include "app/SettingsDialog.h"

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {}

void SettingsDialog::done(int result)
{
    storeSettings();
    QDialog::done(result);
}
