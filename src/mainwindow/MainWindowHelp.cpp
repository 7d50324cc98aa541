/*
 * Carries out menu commands for help, language choice, database maintenance and clearing the
 * settings. The information commands only forward to AboutBox, while the maintenance commands
 * rebuild the tables afterwards. Changing the language and clearing the settings both end in
 * close(), so both pass through closeEvent, where writeSettingsOnClose decides whether the
 * settings are saved on the way out.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/AboutBox.h"
#include "mainwindow/DatabaseMaintenance.h"
#include "seams/CredentialStore.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "settings/Language.h"

#include <QApplication>
#include <QMainWindow>
#include <QSettings>

namespace {

// QSettings can be neither copied nor moved, so the object has to be returned as one unnamed
// expression; returning a named local would not compile.
QSettings settingsStore()
{
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

} // namespace

void MainWindow::about()
{
    AboutBox::showAbout();
}

void MainWindow::manual()
{
    AboutBox::openManual();
}

void MainWindow::licenceTerms()
{
    AboutBox::showLicence(this);
}

void MainWindow::dataPrivacy()
{
    AboutBox::showDataPrivacy(this);
}

void MainWindow::translators()
{
    AboutBox::showTranslators(this);
}

void MainWindow::reindexDatabase()
{
    DatabaseMaintenance::run(this, DatabaseMaintenance::Kind::Reindex);
    refreshTables();
}

void MainWindow::vacuumDatabase()
{
    DatabaseMaintenance::run(this, DatabaseMaintenance::Kind::Vacuum);
    refreshTables();
}

void MainWindow::selectLanguage()
{
    changeLanguage(this);
    if (currentSettings->language == loadedSettings->language)
        return;
    // The message already speaks the new language.
    setLanguage(qApp, this);
    Dialogs::information(this, QMainWindow::tr("Norvak information"),
                         QMainWindow::tr("Language %1 selected.").arg(currentSettings->language) +
                             QStringLiteral("\n\n") +
                             QMainWindow::tr("Norvak will close now to activate new language. "
                                             "Please restart Norvak."));
    settingsStore().remove(QStringLiteral("commentsSpecialDialog"));
    // Unlike clearSettings, this path leaves writeSettingsOnClose alone, so closeEvent still goes
    // through its saving steps if the flag is set.
    close();
}

void MainWindow::clearSettings()
{
    const QMessageBox::StandardButton answer = Dialogs::question(
        this, QObject::tr("Norvak"),
        QObject::tr("Do you want to delete all settings?\n(The SQL database won't be deleted.)"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    if (answer != QMessageBox::Yes) {
        Dialogs::warning(this, QObject::tr("Norvak"),
                         QObject::tr("Critical error. Please report this bug."));
        return;
    }
    settingsStore().clear();
    // The proxy password is a setting too, kept apart from the store.
    CredentialStore::instance().removePassword(QString::fromLatin1(proxyPasswordCredential));
    Dialogs::information(
        this, QObject::tr("Norvak information"),
        QObject::tr("Clear settings. Norvak will close now. Please restart Norvak."));
    // close() runs closeEvent before it returns, so the flag must be cleared first; otherwise the
    // settings still held in memory would go through saving again right after the store was
    // emptied.
    writeSettingsOnClose = false;
    close();
}
