/*
 * Builds the window's actions and menus and moves their check marks to and from currentSettings.
 * createActions has to run first, because createMenus and readSettings use the action pointers
 * without checking them. readSettings restores the check marks and fills in the first seed; on
 * close, closeEvent collects them again through writeSettings before saving. The seed counter
 * takes a separate path: updateSeed reads and writes it directly in QSettings.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/GenerateTab.h"
#include "settings/AppSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>

namespace {

// The parent owns the new action, so callers keep a plain pointer. The object name is a fixed
// string independent of the translated text, so the action can be found by name in any language.
QAction* createAction(QObject* parent, const QString& name, const QString& text,
                      const QString& shortcut = QString(), bool checkable = false)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    // The shortcut arrives as translated text and is therefore parsed in the platform's native
    // notation. An empty string leaves the action without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
    action->setCheckable(checkable);
    return action;
}

} // namespace

void MainWindow::createActions()
{
    // The second argument of tr is part of the key that a translation is looked up by. Changing
    // "Menu" or "&Language" here without changing the translation files would bring back the
    // untranslated text.
    languageAction =
        createAction(this, QStringLiteral("languageAction"), QMainWindow::tr("&Language", "Menu"),
                     QMainWindow::tr("Ctrl+L", "&Language"));
    connect(languageAction, &QAction::triggered, this, &MainWindow::selectLanguage);
    guiColorsAction = createAction(this, QStringLiteral("guiColorsAction"),
                                   QMainWindow::tr("GUI Colors", "Menu"));
    connect(guiColorsAction, &QAction::triggered, this, &MainWindow::guiColors);
    proxyAction =
        createAction(this, QStringLiteral("proxyAction"), QMainWindow::tr("Proxy", "Menu"));
    connect(proxyAction, &QAction::triggered, this, &MainWindow::proxySettings);
    databaseAction =
        createAction(this, QStringLiteral("databaseAction"), QMainWindow::tr("Database", "Menu"));
    connect(databaseAction, &QAction::triggered, this, &MainWindow::manageDatabase);
    // Triggered, not toggled: checking it while the settings are restored
    // must not advance the seed counter a second time.
    updateSeedAction = createAction(this, QStringLiteral("updateSeedAction"),
                                    QMainWindow::tr("Update Seed", "Menu"), QString(), true);
    connect(updateSeedAction, &QAction::triggered, this, &MainWindow::updateSeed);
    exitAction = createAction(this, QStringLiteral("exitAction"), QMainWindow::tr("E&xit", "Menu"),
                              QMainWindow::tr("Ctrl+X", "Exit"));
    // Exit goes through close() and not through quitting the application directly, so closeEvent
    // gets its chance to save the settings.
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    exampleGeneratorAction = createAction(this, QStringLiteral("exampleGeneratorAction"),
                                          QMainWindow::tr("Example Generator", "Menu"));
    connect(exampleGeneratorAction, &QAction::triggered, this, &MainWindow::exampleGenerator);
    aboutAction =
        createAction(this, QStringLiteral("aboutAction"), QMainWindow::tr("&About", "Menu"),
                     QMainWindow::tr("Ctrl+A", "&About"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
    aboutQtAction =
        createAction(this, QStringLiteral("aboutQtAction"), QMainWindow::tr("About &Qt", "Menu"),
                     QMainWindow::tr("Ctrl+Q", "About &Qt"));
    // aboutQt belongs to the application object, so this action is connected to qApp and needs no
    // slot in the window.
    connect(aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
    exportDirectoryAction = createAction(this, QStringLiteral("exportDirectoryAction"),
                                         QMainWindow::tr("Select Export Directory", "Menu"));
    connect(exportDirectoryAction, &QAction::triggered, this, &MainWindow::selectExportDirectory);
    // The export switches are only read, by every generation and on close.
    exportNorvakCsvAction =
        createAction(this, QStringLiteral("exportNorvakCsvAction"),
                     QMainWindow::tr("Export Norvak (csv)", "Menu"), QString(), true);
    exportNorvakTextAction =
        createAction(this, QStringLiteral("exportNorvakTextAction"),
                     QMainWindow::tr("Export Norvak (txt)", "Menu"), QString(), true);
    exportOrvoAction = createAction(this, QStringLiteral("exportOrvoAction"),
                                    QMainWindow::tr("Export Orvo", "Menu"), QString(), true);
    exportKurs42Action = createAction(this, QStringLiteral("exportKurs42Action"),
                                      QMainWindow::tr("Export Kurs42", "Menu"), QString(), true);
    manualAction =
        createAction(this, QStringLiteral("manualAction"), QMainWindow::tr("Manual", "Menu"));
    connect(manualAction, &QAction::triggered, this, &MainWindow::manual);
    licenceAction =
        createAction(this, QStringLiteral("licenceAction"), QMainWindow::tr("Licence", "Menu"));
    connect(licenceAction, &QAction::triggered, this, &MainWindow::licenceTerms);
    dataPrivacyAction = createAction(this, QStringLiteral("dataPrivacyAction"),
                                     QMainWindow::tr("Data Privacy", "Menu"));
    connect(dataPrivacyAction, &QAction::triggered, this, &MainWindow::dataPrivacy);
    translatorsAction = createAction(this, QStringLiteral("translatorsAction"),
                                     QMainWindow::tr("Translators", "Menu"));
    connect(translatorsAction, &QAction::triggered, this, &MainWindow::translators);
    clearSettingsAction = createAction(this, QStringLiteral("clearSettingsAction"),
                                       QMainWindow::tr("Clear Settings", "Menu"));
    connect(clearSettingsAction, &QAction::triggered, this, &MainWindow::clearSettings);
    reindexAction = createAction(this, QStringLiteral("reindexAction"),
                                 QMainWindow::tr("Reindex Database", "Menu"));
    connect(reindexAction, &QAction::triggered, this, &MainWindow::reindexDatabase);
    vacuumAction = createAction(this, QStringLiteral("vacuumAction"),
                                QMainWindow::tr("Vacuum Database", "Menu"));
    connect(vacuumAction, &QAction::triggered, this, &MainWindow::vacuumDatabase);
}

// Menus show their entries in the order they are added. The same QAction objects serve the menus
// and the settings code, so a check mark set in readSettings appears here without further work.
void MainWindow::createMenus()
{
    settingsMenu = menuBar()->addMenu(QMainWindow::tr("&Settings", "Main menu"));
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    settingsMenu->addAction(languageAction);
    settingsMenu->addAction(guiColorsAction);
    settingsMenu->addAction(proxyAction);
    settingsMenu->addAction(databaseAction);
    settingsMenu->addSeparator();
    settingsMenu->addAction(updateSeedAction);
    settingsMenu->addSeparator();
    settingsMenu->addAction(exitAction);

    examplesMenu = menuBar()->addMenu(QMainWindow::tr("Expamples", "Main menu"));
    examplesMenu->setObjectName(QStringLiteral("examplesMenu"));
    examplesMenu->addAction(exampleGeneratorAction);

    exportMenu = menuBar()->addMenu(QMainWindow::tr("Export", "Main menu"));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportMenu->addAction(exportDirectoryAction);
    exportMenu->addSeparator();
    exportMenu->addAction(exportNorvakCsvAction);
    exportMenu->addAction(exportNorvakTextAction);
    exportMenu->addAction(exportOrvoAction);
    exportMenu->addAction(exportKurs42Action);

    helpMenu = menuBar()->addMenu(QMainWindow::tr("&Help", "Main menu"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(aboutAction);
    helpMenu->addAction(aboutQtAction);
    helpMenu->addAction(manualAction);
    helpMenu->addAction(licenceAction);
    helpMenu->addAction(dataPrivacyAction);
    helpMenu->addAction(translatorsAction);
    helpMenu->addSeparator();
    helpMenu->addAction(clearSettingsAction);
    helpMenu->addAction(reindexAction);
    helpMenu->addAction(vacuumAction);
}

void MainWindow::readSettings()
{
    // An empty or unusable byte array makes restoreGeometry return false and leaves the window's
    // size and position as they were.
    restoreGeometry(currentSettings->mainWindowGeometry);
    // The check marks are only ever switched on here. A setting that is false changes nothing and
    // relies on the action still being unchecked, as createActions leaves it; a second call could
    // not clear a mark.
    if (currentSettings->exportNorvakCsv)
        exportNorvakCsvAction->setChecked(true);
    if (currentSettings->exportNorvakText)
        exportNorvakTextAction->setChecked(true);
    if (currentSettings->exportOrvo)
        exportOrvoAction->setChecked(true);
    if (currentSettings->exportKurs42)
        exportKurs42Action->setChecked(true);
    if (currentSettings->updateSeed)
        updateSeedAction->setChecked(true);
    // setChecked does not emit triggered, so the seed field has to be filled by this direct call.
    // It comes after the check mark is restored, because updateSeed branches on it, and it needs
    // generateTab with its seedEdit to exist already.
    updateSeed();
}

// This only copies the window's state into currentSettings; nothing reaches permanent storage
// until closeEvent calls writeAppSettings.
void MainWindow::writeSettings()
{
    currentSettings->mainWindowGeometry = saveGeometry();
    currentSettings->updateSeed = updateSeedAction->isChecked();
    storeExportChoices();
}

// Kept apart from writeSettings because generate() needs the export choices too, before the window
// closes and without touching the geometry or the seed switch.
void MainWindow::storeExportChoices()
{
    currentSettings->exportNorvakCsv = exportNorvakCsvAction->isChecked();
    currentSettings->exportNorvakText = exportNorvakTextAction->isChecked();
    currentSettings->exportOrvo = exportOrvoAction->isChecked();
    currentSettings->exportKurs42 = exportKurs42Action->isChecked();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // clearSettings switches this flag off before it closes the window, so that the emptied
    // settings are not followed by a normal save.
    if (writeSettingsOnClose) {
        // The order matters: writeSettings first brings currentSettings up to date with the
        // window, then writeAppSettings is called. Swapped, the last changes to geometry and check
        // marks would miss the save.
        writeSettings();
        writeAppSettings();
    }
    event->accept();
}

// Runs once from readSettings and again each time the user triggers the action, whether that
// checks or unchecks it. Each run with the mark set moves the stored counter on.
void MainWindow::updateSeed()
{
    if (!updateSeedAction->isChecked()) {
        // With the switch off, the field gets the same fixed text each time and the stored counter
        // is left untouched, so switching on later continues from the old count.
        generateTab->seedEdit->setText(QStringLiteral("123"));
        return;
    }
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    store.beginGroup(QStringLiteral("MainWindow"));
    // A store without a counter counts as 1, and that value goes through nextSeedCounter like any
    // other.
    const int counter = store.value(QStringLiteral("seed"), 1).toInt();
    store.setValue(QStringLiteral("seed"), nextSeedCounter(counter));
    // The value just set is read back, and the field shows one more than it: if nextSeedCounter
    // returned 7, the store holds 7 and the field shows 8. The sum is made in 64 bits, so a stored
    // 2147483647 gives 2147483648 and does not overflow.
    const qint64 stored = store.value(QStringLiteral("seed"), 1).toInt();
    generateTab->seedEdit->setText(QString::number(stored + 1));
}
