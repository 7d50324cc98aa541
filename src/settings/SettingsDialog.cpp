/*
 * Hands each finished dialog to its subclass's storeSettings before QDialog::done hides it,
 * whatever the result code.
 */
#include "settings/SettingsDialog.h"

#include "settings/AppSettings.h"

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {}

void SettingsDialog::done(int result)
{
    storeSettings();
    QDialog::done(result);
}

QSettings SettingsDialog::openStore()
{
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}
