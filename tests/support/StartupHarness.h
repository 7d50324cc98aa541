#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class MainWindow;

// Both settings records for one test, filled from the settings store as
// start-up fills them, and deleted again when the test is done.
class SettingsRecords {
public:
    SettingsRecords();
    ~SettingsRecords();
    SettingsRecords(const SettingsRecords&) = delete;
    SettingsRecords& operator=(const SettingsRecords&) = delete;
};

namespace StartupHarness {

// What one in-process start did.
struct StartResult {
    int exitCode = -1;
    bool mainWindowShown = false;
};

// Runs start-up in this process as the executable does (records, store,
// preparation, main window, event loop); the main window closes as soon as
// the event loop runs. onShown sees the window before that.
StartResult start(const std::function<void(MainWindow&)>& onShown = {});

// Puts the process back as a test found it: empty settings store, no
// database connection, no "Norvak" folder in HOME, no translation, left-to-
// right layout, no application proxy.
void reset();

// Writes one key into the settings store.
void store(const QString& key, const QVariant& value);
QVariant stored(const QString& key);
bool isStored(const QString& key);

// The settings store's file as it lies on disk.
QString settingsFile();
QByteArray settingsFileContents();

// HOME + "/Norvak/database.dat", where a fresh start puts the database.
QString defaultDatabaseFile();

// Creates an SQLite file with the version table holding the given value
// (no version table when it is invalid) and an empty dataset index.
void createDatabaseFile(const QString& path, const QVariant& version);

// Removes the default connection and every other connection.
void removeConnections();

} // namespace StartupHarness
