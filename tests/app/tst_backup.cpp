/*
 * Runs backupDatabase() on real files in a temporary directory and checks when a backup is due,
 * what it leaves on disk and in the settings, and which dialogs it opens. A test stores its
 * settings through StartupHarness, fixes the day with a TestClock, queues the dialog answers and
 * only then calls backup(). init() puts the database file and the backup path back before each
 * test, so a test states just what differs. The functions that measure a directory are called
 * directly, and the last test goes through a whole program start.
 */
#include "settings/AppSettings.h"
#include "settings/DatabaseBackup.h"
#include "support/ContextTranslator.h"
#include "support/FailingFileWriter.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The file name for the day that a TestClock made without a time reports. A test that sets another
// day has to spell out its own name.
const QString todaysName = QStringLiteral("Norvak_database_backup_Sun Dec 27 2026.dat");

// A file that cannot be opened gives an empty array, just like an empty file, so compare with data
// known to have content.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// By default a failing QVERIFY returns from this helper only: the test counts as failed, but its
// caller runs on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Creates the folder even for 0 files, which gives a test an existing but empty backup folder.
// With files = 299 it writes old_0.dat to old_298.dat, one byte each.
void fillDirectory(const QString& directory, int files)
{
    QDir().mkpath(directory);
    for (int i = 0; i < files; ++i)
        writeFile(directory + QStringLiteral("/old_%1.dat").arg(i), "x");
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files made by one test are still there for the next
    // unless init() removes or rewrites them.
    QTemporaryDir dir;
    QString database;
    QString backups;

    // Uses a QSettings of its own for each call, so two backups in one test share only what was
    // stored, as two program starts would.
    void backup()
    {
        QSettings store(settingsOrganization, settingsApplication);
        backupDatabase(store, database);
    }
    QString backupFile() const { return backups + "/" + todaysName; }

private slots:
    void init()
    {
        StartupHarness::reset();
        database = dir.filePath("database.dat");
        backups = dir.filePath("backups");
        // Copies of the previous test must go: most tests run on the same day, and a backup fails
        // when the day's file already exists.
        QDir(backups).removeRecursively();
        // The length is passed because the data holds a zero byte; without it the array would stop
        // after the first 15 of the 31 bytes.
        writeFile(database, QByteArray("SQLite format 3\0 and some pages", 31));
        StartupHarness::store("BackupPath", backups);
    }
    void cleanup() { StartupHarness::reset(); }

    void noIntervalNoBackup_data()
    {
        QTest::addColumn<QVariant>("interval");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("0") << QVariant("0");
        QTest::newRow("negative") << QVariant("-3");
        QTest::newRow("no number") << QVariant("weekly");
    }
    void noIntervalNoBackup()
    {
        QFETCH(QVariant, interval);
        // The "absent" row leaves the key unset, which is a different case from a stored value
        // that is no number.
        if (interval.isValid())
            StartupHarness::store("BackupIntervall", interval);
        TestClock clock;
        ScriptedDialogs dialogs;
        backup();
        // Without a usable interval not even the backup folder may be created.
        QVERIFY(!QDir(backups).exists());
        QVERIFY(!StartupHarness::isStored("NextBackupDate"));
    }

    void dueBackupCopiesAndMovesTheDateOn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("notify");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void dueBackupCopiesAndMovesTheDateOn()
    {
        QFETCH(QString, answer);
        QFETCH(bool, notify);
        StartupHarness::store("BackupIntervall", "7");
        TestClock clock;
        ScriptedDialogs dialogs;
        // Escape is a key and not a button of the box, so it needs a script step of its own.
        dialogs.then(answer == "Escape" ? ScriptedDialogs::pressEscape()
                                        : ScriptedDialogs::click(answer));
        backup();
        QCOMPARE(contents(backupFile()), contents(database));
        // The clock's day plus the interval of 7.
        QCOMPARE(StartupHarness::stored("NextBackupDate").toString(), QString("2027-01-03"));
        const Prompt prompt = dialogs.lastPrompt();
        QCOMPARE(prompt.title, QString());
        QCOMPARE(
            prompt.text,
            QString("Backup the SQLite Database was successful written to %1.").arg(backupFile()));
        QCOMPARE(prompt.informativeText,
                 QString("Do you always get notified if the backup was successful?"));
        // The answer is stored for later backups; closing the box with Escape counts as No.
        QCOMPARE(StartupHarness::stored("NotifyBackup").toBool(), notify);
    }

    void theSameDayDoesNothing()
    {
        StartupHarness::store("BackupIntervall", "3");
        StartupHarness::store("NotifyBackup", false);
        TestClock clock;
        {
            // The block ends the first script before the second one below is created.
            ScriptedDialogs dialogs;
            backup();
        }
        QVERIFY(QFile::exists(backupFile()));
        ScriptedDialogs dialogs; // a second backup would fail: the file exists
        backup();
        // The first backup set the next date three days ahead, so two days on is still one day
        // short and this call must do nothing either.
        clock.setNow(clock.now().addDays(2));
        backup();
        QCOMPARE(StartupHarness::stored("NextBackupDate").toString(), QString("2026-12-30"));
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
    }

    void dateStoredAsTextIsDueOnItsDay_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("due");
        QTest::newRow("today") << "2026-12-27" << true;
        QTest::newRow("yesterday") << "2026-12-26" << true;
        QTest::newRow("tomorrow") << "2026-12-28" << false;
        // A date that cannot be read as year-month-day counts as due, so that a spoilt setting
        // does not stop the backups for good.
        QTest::newRow("unreadable") << "27.12.2026" << true;
    }
    void dateStoredAsTextIsDueOnItsDay()
    {
        QFETCH(QString, next);
        QFETCH(bool, due);
        StartupHarness::store("BackupIntervall", "1");
        StartupHarness::store("NextBackupDate", next);
        StartupHarness::store("NotifyBackup", false);
        TestClock clock;
        ScriptedDialogs dialogs;
        backup();
        QCOMPARE(QFile::exists(backupFile()), due);
        // The new date counts from the clock's day, not from the stored one: in the "yesterday"
        // row the stored date plus 1 would only give today, but tomorrow is expected. A date that
        // is not yet due stays as it was.
        QCOMPARE(StartupHarness::stored("NextBackupDate").toString(),
                 due ? QString("2026-12-28") : next);
    }

    void existingFileOfTheDayFails()
    {
        StartupHarness::store("BackupIntervall", "7");
        // A date long past makes the backup due, and being set it also shows below whether the
        // failure changed it.
        StartupHarness::store("NextBackupDate", "2026-01-01");
        fillDirectory(backups, 0);
        writeFile(backupFile(), "earlier backup");
        TestClock clock;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        backup();
        const Prompt prompt = dialogs.lastPrompt();
        QCOMPARE(prompt.title, QString("Norvak"));
        QCOMPARE(prompt.text, QString("Backup failed!\nError: Destination file exists"));
        // The copy never overwrites: the earlier backup keeps its content, and the unmoved date
        // leaves the backup due at the next start.
        QCOMPARE(contents(backupFile()), QByteArray("earlier backup"));
        QCOMPARE(StartupHarness::stored("NextBackupDate").toString(), QString("2026-01-01"));
    }

    // A copy that fails part-way (a full disk) leaves no backup under the
    // day's name and no staged part; the next start tries again.
    void failingCopyLeavesNoPartialBackup_data()
    {
        QTest::addColumn<qsizetype>("bytesBeforeFailure");
        QTest::newRow("nothing written") << qsizetype(0);
        QTest::newRow("a part written") << qsizetype(10);
    }
    void failingCopyLeavesNoPartialBackup()
    {
        QFETCH(qsizetype, bytesBeforeFailure);
        StartupHarness::store("BackupIntervall", "7");
        fillDirectory(backups, 0);
        TestClock clock;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        {
            FailingFileWriter writer(1, bytesBeforeFailure);
            backup();
            // Shows that the copy got as far as a staged file in this writer; without that, the
            // empty folder below would prove nothing about cleaning up.
            QCOMPARE(writer.stagedFiles(), 1);
        }
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Backup failed!\nError: No space left on device"));
        // Hidden entries are listed too, so that a staged part left under a dot name would be
        // noticed.
        QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!StartupHarness::isStored("NextBackupDate"));
    }

    // A database of several copy blocks arrives byte for byte.
    void largeDatabaseIsCopiedWhole()
    {
        QByteArray data;
        // The running numbers make each stretch of the data different, so a block that was
        // dropped, repeated or swapped would show in the comparison.
        for (int i = 0; data.size() < 2500000; ++i)
            data += QByteArray::number(i) + ' ';
        writeFile(database, data);
        StartupHarness::store("BackupIntervall", "7");
        StartupHarness::store("NotifyBackup", false);
        TestClock clock;
        ScriptedDialogs dialogs;
        backup();
        QCOMPARE(contents(backupFile()), data);
        QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({todaysName}));
    }

    void directoryThatCannotBeCreated()
    {
        // A plain file stands where the parent folder should be, so the path below it cannot be
        // created.
        writeFile(dir.filePath("plain"), "a file, not a folder");
        backups = dir.filePath("plain/backups");
        StartupHarness::store("BackupPath", backups);
        StartupHarness::store("BackupIntervall", "7");
        TestClock clock;
        const ContextTranslator translator({"Norvak"});
        ScriptedDialogs dialogs;
        // Two answers, because the failed folder does not end the backup: the copy is still tried
        // and reports its own failure.
        dialogs.then(ScriptedDialogs::click("OK")).then(ScriptedDialogs::click("OK"));
        backup();
        QCOMPARE(dialogs.prompts().at(0).text,
                 QString("Cannot create %1.").arg(QDir::toNativeSeparators(backups)));
        QVERIFY(dialogs.prompts().at(1).text.startsWith("Backup failed!\n"));
        for (const Prompt& prompt : dialogs.prompts())
            QCOMPARE(prompt.title, ContextTranslator::marked("Norvak", "QObject"));
        QVERIFY(!StartupHarness::isStored("NextBackupDate"));
    }

    void defaultDirectoryInHome()
    {
        // Drops the path that init() has stored, so that the default folder is used.
        StartupHarness::reset(); // no BackupPath
        StartupHarness::store("BackupIntervall", "7");
        TestClock clock;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("No"));
        backup();
        // The message shows the path as it was joined, with a double slash. The file system reads
        // that as one, so the copy is found under the plain path below.
        const QString expected = QDir::homePath() + "/Norvak/Backup//" + todaysName;
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Backup the SQLite Database was successful written to %1.").arg(expected));
        QCOMPARE(contents(QDir::homePath() + "/Norvak/Backup/" + todaysName), contents(database));
    }

    void dateNamesAreEnglishInAnyLocale()
    {
        // A QLocale made without arguments is a copy of the current default, which is what has to
        // be put back.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        StartupHarness::store("BackupIntervall", "7");
        StartupHarness::store("NotifyBackup", false);
        // A Friday in March: both names are written differently in German, so a file name that
        // followed the locale would not match. The one-digit day must appear without a leading
        // zero.
        TestClock clock(QDateTime(QDate(2027, 3, 5), QTime(8, 0)));
        ScriptedDialogs dialogs;
        backup();
        // Restored before the check, since a failing QVERIFY leaves the function and would pass
        // the German default on to later tests.
        QLocale::setDefault(saved);
        QVERIFY(QFile::exists(backups + "/Norvak_database_backup_Fri Mar 5 2027.dat"));
    }

    void missingDatabaseFileIsNotBackedUp()
    {
        QFile::remove(database);
        StartupHarness::store("BackupIntervall", "7");
        TestClock clock;
        ScriptedDialogs dialogs;
        backup();
        QVERIFY(!QDir(backups).exists());
    }

    // The limit applies to the count after the backup: 299 old files and the new one make 300 and
    // stay quiet, 300 and the new one make 301 and are reported.
    void fileCountWarning_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("warned");
        QTest::newRow("300 after the backup") << 299 << false;
        QTest::newRow("301 after the backup") << 300 << true;
    }
    void fileCountWarning()
    {
        QFETCH(int, before);
        QFETCH(bool, warned);
        fillDirectory(backups, before);
        StartupHarness::store("BackupIntervall", "7");
        StartupHarness::store("NotifyBackup", false);
        TestClock clock;
        const ContextTranslator translator({"Norvak"});
        ScriptedDialogs dialogs;
        if (warned)
            dialogs.then(ScriptedDialogs::click("OK"));
        backup();
        QCOMPARE(dialogs.prompts().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(dialogs.lastPrompt().title, ContextTranslator::marked("Norvak", "QObject"));
            QCOMPARE(dialogs.lastPrompt().text,
                     QString("301 files in backup folder %1.").arg(backups));
        }
    }

    // The limit is 1000 * 1024 * 1024 = 1048576000 bytes, and only a total above it is reported.
    void sizeWarningAlsoAfterAFailedCopy_data()
    {
        QTest::addColumn<qint64>("otherBytes");
        QTest::addColumn<bool>("warned");
        QTest::newRow("exactly the limit") << qint64(1048576000) << false;
        QTest::newRow("one byte above") << qint64(1048576001) << true;
    }
    void sizeWarningAlsoAfterAFailedCopy()
    {
        QFETCH(qint64, otherBytes);
        QFETCH(bool, warned);
        fillDirectory(backups, 0);
        QFile big(backups + "/big.dat");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(otherBytes)); // sparse, costs no disk
        big.close();
        // The file in the way is empty, so it makes the copy fail without adding to the total,
        // which stays exactly otherBytes.
        writeFile(backupFile(), ""); // the copy fails, the directory is measured anyway
        StartupHarness::store("BackupIntervall", "7");
        TestClock clock;
        ScriptedDialogs dialogs;
        // The first answer closes the failure box; the size warning comes after it and needs a
        // second one.
        dialogs.then(ScriptedDialogs::click("OK"));
        if (warned)
            dialogs.then(ScriptedDialogs::click("OK"));
        backup();
        QVERIFY(dialogs.prompts().at(0).text.startsWith("Backup failed!"));
        QCOMPARE(dialogs.prompts().size(), warned ? 2 : 1);
        if (warned)
            QCOMPARE(dialogs.lastPrompt().text,
                     QString("1048576001 bytes used in backup folder %1.").arg(backups));
    }

    void directoryMeasuresCountOnlyPlainFiles()
    {
        const QString measured = dir.filePath("measured");
        QDir().mkpath(measured + "/sub");
        writeFile(measured + "/a.dat", "12345");
        writeFile(measured + "/b.dat", "123");
        writeFile(measured + "/.hidden", "1234567");
        writeFile(measured + "/sub/c.dat", "1234567890");
        QVERIFY(QFile::link(measured + "/a.dat", measured + "/link.dat"));
        QCOMPARE(numberOfFiles(measured), qint64(3));
        // The sum is a.dat with 5, b.dat with 3 and the link with the 5 bytes of its target. The
        // hidden file and the one in the subfolder are left out of both measures.
        QCOMPARE(sizeOfFiles(measured), qint64(5 + 3 + 5));
        // A folder that does not exist measures 0 and is no error.
        QCOMPARE(numberOfFiles(dir.filePath("none")), qint64(0));
        QCOMPARE(sizeOfFiles(dir.filePath("none")), qint64(0));
    }

    void onlySqliteFilesAreBackedUpAtStart_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("backedUp");
        QTest::newRow("SQLite File") << "SQLite File" << true;
        QTest::newRow("Memory") << "Memory" << false;
        QTest::newRow("MySQL Database") << "MySQL Database" << false;
    }
    void onlySqliteFilesAreBackedUpAtStart()
    {
        QFETCH(QString, type);
        QFETCH(bool, backedUp);
        StartupHarness::store("Language", "en");
        StartupHarness::store("Database Type", type);
        // Stored in each row, also for the types that do not use it, so that the type alone
        // decides whether a backup is made.
        StartupHarness::store("SQLite File", database);
        StartupHarness::store("BackupIntervall", "7");
        // Otherwise the success box of the "SQLite File" row would come first and take the one
        // queued answer.
        StartupHarness::store("NotifyBackup", false);
        TestClock clock;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Reject")); // ends the start after the backup step
        QCOMPARE(StartupHarness::start().exitCode, 0);
        QCOMPARE(QFile::exists(backupFile()), backedUp);
    }
};

NORVAK_TEST_MAIN(BackupTest)
#include "tst_backup.moc"
