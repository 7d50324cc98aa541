/*
 * Decides from the stored settings whether the database file is due for a copy, makes the copy and
 * then checks the size of the backup folder. backupDatabase() passes three gates first: the file
 * exists, the interval is above zero and the next date has come. copyWhole() reports through its
 * result and an error text, and only its success moves the next date forward. Problems end in
 * message boxes; the caller gets no result.
 */
#include "settings/DatabaseBackup.h"

#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "seams/FileWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QSettings>

namespace {

// Both limits only lead to a message in warnAboutSize(); no old backup is deleted here.
const qint64 maxBackupBytes = 1048576000;
const qint64 maxBackupFiles = 300;
// Copying in blocks of 1 MiB keeps memory use small however large the database is.
const qint64 copyBlockBytes = 1 << 20;

QString norvakTitle()
{
    return QObject::tr("Norvak");
}

QFileInfoList filesIn(const QString& directory)
{
    return QDir(directory).entryInfoList({QStringLiteral("*")}, QDir::Files);
}

// The interval in days, 0 (no backup) for a text that is no whole number
// or is negative.
int backupInterval(const QSettings& store)
{
    bool ok = false;
    const int days = store.value(QStringLiteral("BackupIntervall"), QStringLiteral("0")).toInt(&ok);
    return ok && days > 0 ? days : 0;
}

// A missing or unreadable date is invalid and counts as due, so the first call with an interval
// set makes a backup. A date already passed is due as well, so several missed days are made up by
// one copy.
bool backupDue(const QSettings& store, const QDate& today)
{
    const QDate next =
        QDate::fromString(store.value(QStringLiteral("NextBackupDate")).toString(), Qt::ISODate);
    return !next.isValid() || next <= today;
}

void askForNotification(QSettings& store, const QString& backupFile)
{
    QMessageBox question(
        QMessageBox::Question, QString(),
        QObject::tr("Backup the SQLite Database was successful written to %1.").arg(backupFile),
        QMessageBox::Yes | QMessageBox::No);
    question.setInformativeText(
        QObject::tr("Do you always get notified if the backup was successful?"));
    // Any result but Yes stores false, which silences this question after later backups.
    const bool yes = Dialogs::execMessageBox(question) == QMessageBox::Yes;
    store.setValue(QStringLiteral("NotifyBackup"), yes);
}

void warnAboutSize(const QString& directory)
{
    const qint64 bytes = sizeOfFiles(directory);
    if (bytes > maxBackupBytes)
        Dialogs::information(
            nullptr, norvakTitle(),
            QObject::tr("%1 bytes used in backup folder %2.").arg(bytes).arg(directory));
    const qint64 files = numberOfFiles(directory);
    // The limit itself is still accepted: 300 files give no message, 301 do.
    if (files > maxBackupFiles)
        Dialogs::information(
            nullptr, norvakTitle(),
            QObject::tr("%1 files in backup folder %2.").arg(files).arg(directory));
}

// Copies the database file whole or not at all, so that a killed program or
// a full disk leaves no partial backup under the day's name. An existing
// backup is kept and the copy fails, as the day has its backup already.
bool copyWhole(const QString& source, const QString& target, QString& errorText)
{
    if (QFileInfo::exists(target)) {
        errorText = QObject::tr("Destination file exists");
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        errorText = in.errorString();
        return false;
    }
    const std::unique_ptr<StagedFile> out = FileWriter::instance().stage(target);
    bool copied = out->isOpen();
    while (copied && !in.atEnd()) {
        const QByteArray block = in.read(copyBlockBytes);
        // read() gives an empty block on failure too, so the error state has to be asked; leaving
        // here skips commit().
        if (in.error() != QFileDevice::NoError) {
            errorText = in.errorString();
            return false;
        }
        copied = out->write(block);
    }
    if (copied && out->commit())
        return true;
    errorText = out->errorString();
    return false;
}

} // namespace

void backupDatabase(QSettings& store, const QString& databaseFile)
{
    if (!QFile::exists(databaseFile))
        return;
    const int interval = backupInterval(store);
    if (interval == 0)
        return;
    // One reading of the clock serves the due check, the file name and the next date, so midnight
    // cannot split them.
    const QDate today = Clock::instance().now().date();
    if (!backupDue(store, today))
        return;

    const QString directory =
        store.value(QStringLiteral("BackupPath"), QDir::homePath() + "/Norvak/Backup/").toString();
    if (!QDir(directory).exists() && !QDir().mkpath(directory))
        Dialogs::critical(
            nullptr, norvakTitle(),
            QObject::tr("Cannot create %1.").arg(QDir::toNativeSeparators(directory)));

    // QDate's own format names are English whatever the locale.
    const QString backupFile = directory + QStringLiteral("/Norvak_database_backup_") +
                               today.toString(QStringLiteral("ddd MMM d yyyy")) +
                               QStringLiteral(".dat");
    QString errorText;
    // The next date moves only after a full copy, so a failed backup is tried again on the next
    // call. With an interval of 7, success makes the next one due seven days from today, not from
    // the missed date.
    if (copyWhole(databaseFile, backupFile, errorText)) {
        store.setValue(QStringLiteral("NextBackupDate"),
                       today.addDays(interval).toString(Qt::ISODate));
        if (store.value(QStringLiteral("NotifyBackup"), true).toBool())
            askForNotification(store, backupFile);
    } else {
        Dialogs::critical(nullptr, norvakTitle(),
                          QObject::tr("Backup failed!") + QLatin1Char('\n') +
                              QObject::tr("Error: %1").arg(errorText));
    }
    warnAboutSize(directory);
}

qint64 sizeOfFiles(const QString& directory)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : filesIn(directory))
        bytes += file.size();
    return bytes;
}

qint64 numberOfFiles(const QString& directory)
{
    return filesIn(directory).size();
}
