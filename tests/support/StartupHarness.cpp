/*
 * Runs the program's start-up inside the test process and prepares or inspects the store and
 * database files around it. start() makes fresh settings records, lets prepareStart decide whether
 * to go on, and only then runs the main window. reset() clears the process-wide state that one
 * start would pass on to the next. The store helpers each open their own QSettings on the same
 * organization and application.
 */
#include "support/StartupHarness.h"

#include "app/Startup.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/Language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {

QSettings openStore()
{
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

} // namespace

SettingsRecords::SettingsRecords()
{
    // Both records must exist before readAppSettings fills them through the globals.
    currentSettings = new AppSettings;
    loadedSettings = new AppSettings;
    readAppSettings();
}

SettingsRecords::~SettingsRecords()
{
    // Deletes whatever the globals point to, so nothing else may have replaced or freed them in
    // between.
    delete currentSettings;
    currentSettings = nullptr;
    delete loadedSettings;
    loadedSettings = nullptr;
}

namespace StartupHarness {

StartResult start(const std::function<void(MainWindow&)>& onShown)
{
    StartResult result;
    SettingsRecords records;
    QSettings settings = openStore();
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A value here means that start-up ended before the window: it becomes the exit code and
    // mainWindowShown stays false.
    if (const std::optional<int> early = prepareStart(*application, settings)) {
        result.exitCode = *early;
        return result;
    }
    result.exitCode = runMainWindow(*application, [&](MainWindow& window) {
        result.mainWindowShown = true;
        if (onShown)
            onShown(window);
        // Queued, so the close is delivered by the event loop and not inside this callback.
        QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    });
    return result;
}

void reset()
{
    // Connections go first, so that no open one still holds the database file in the folder
    // removed below.
    removeConnections();
    QSettings settings = openStore();
    settings.clear();
    settings.sync();
    // Deletes below HOME, so HOME has to point to a test's own directory.
    QDir(QDir::homePath() + QStringLiteral("/Norvak")).removeRecursively();
    QCoreApplication::removeTranslator(&appTranslator);
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        application->setLayoutDirection(Qt::LeftToRight);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void store(const QString& key, const QVariant& value)
{
    QSettings settings = openStore();
    settings.setValue(key, value);
    settings.sync();
}

QVariant stored(const QString& key)
{
    return openStore().value(key);
}

bool isStored(const QString& key)
{
    return openStore().contains(key);
}

QString settingsFile()
{
    return openStore().fileName();
}

QByteArray settingsFileContents()
{
    openStore().sync();
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString defaultDatabaseFile()
{
    return QDir::homePath() + QStringLiteral("/Norvak/database.dat");
}

void createDatabaseFile(const QString& path, const QVariant& version)
{
    // SQLite creates a missing file but not its missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The named connection leaves the default one alone. The inner block ends db and query
        // before removeDatabase, which warns about a connection still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("harness"));
        db.setDatabaseName(path);
        if (!db.open())
            QTest::qFail("cannot create the test database", __FILE__, __LINE__);
        QSqlQuery query(db);
        query.exec(QStringLiteral(
            "CREATE TABLE indexTableOfContent (id INTEGER PRIMARY KEY AUTOINCREMENT, importDate "
            "VARCHAR(10) NOT NULL, importTime VARCHAR(8) NOT NULL, yearName VARCHAR(100) NOT "
            "NULL, comment VARCHAR(100) NOT NULL); "));
        if (version.isValid()) {
            query.exec(QStringLiteral("CREATE TABLE Norvak (id INTEGER PRIMARY KEY "
                                      "AUTOINCREMENT, version INTEGER NOT NULL); "));
            query.prepare(QStringLiteral("INSERT INTO Norvak (version) VALUES (?)"));
            query.addBindValue(version);
            query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("harness"));
}

void removeConnections()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            // Passing false fetches the connection without opening it; the block again drops the
            // handle before removal.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace StartupHarness
