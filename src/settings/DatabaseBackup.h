#pragma once

#include <QString>

class QSettings;

// Copies the database file into the backup directory when a backup is due
// ("BackupIntervall", "NextBackupDate", "BackupPath", "NotifyBackup" in the
// store) and warns when that directory grows large. Never stops start-up.
void backupDatabase(QSettings& store, const QString& databaseFile);

// Sum of the sizes in bytes and number of the files directly in a directory
// (no subdirectories, no hidden files; 0 for a missing directory).
qint64 sizeOfFiles(const QString& directory);
qint64 numberOfFiles(const QString& directory);
