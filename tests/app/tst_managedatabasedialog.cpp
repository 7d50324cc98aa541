/*
 * Compares what the settings store holds before the database dialog opens, what the dialog shows,
 * and what the store holds after it closes. A test seeds the store first, then creates the
 * SettingsWindow, and openDatabase triggers the action with a script. The script's change step
 * works on the open dialog, while its afterwards list answers the dialogs that follow, in order.
 * Which keys are written on closing depends on the selected type, so several tests seed values
 * that must survive. Only databaseFilePath is tested without a window.
 */
#include "settings/AppSettings.h"
#include "settings/ManageDatabaseDialog.h"
#include "support/CloseWays.h"
#include "support/FindChild.h"
#include "support/SettingsDialogRun.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Both texts are compared as whole strings, so a change of wording in the program has to be
// repeated here.
const QString restartWarning =
    QStringLiteral("You must restart Norvak if you changed the settings!");
const QString unknownTypeWarning =
    QStringLiteral("Unknown database type. Norvak will use memory now.");

// Counts prompts whose text equals the given one exactly; a prompt that merely contains it does
// not count. The cast is there because the list's count type differs between Qt versions.
int countPrompts(const QList<Prompt>& prompts, const QString& text)
{
    return int(promptTexts(prompts).count(text));
}

// Adds no separator, so relative has to begin with a slash: "/Norvak/database.dat" goes straight
// behind the home path. The home directory is looked up at each call, not once at program start.
QString homeFile(const char* relative)
{
    return QDir::homePath() + QString::fromLatin1(relative);
}

// Opens the dialog through the main window's action and answers it from the
// script, then the restart warning that closing it always shows.
QList<Prompt> openDatabase(SettingsWindow& settings, DialogScript script)
{
    // The script is passed by value, so the caller's copy stays as it was. The OK must come last:
    // with a file chooser scripted, the list becomes the chooser's answer and then this click.
    script.afterwards << ScriptedDialogs::click(QStringLiteral("OK"));
    return settings.open("databaseAction", script);
}

// The click returns only after the file chooser it opens has closed, so the caller can check the
// result on the next line. The chooser takes the first entry of the script's afterwards list,
// which has to be there.
void clickSelectFile(QDialog& dialog)
{
    child<QPushButton>(dialog, "selectFileButton")->click();
}

// Works like clickSelectFile: the directory chooser opens and closes within the click and uses up
// one entry of afterwards.
void clickSelectBackupDirectory(QDialog& dialog)
{
    child<QPushButton>(dialog, "selectBackupDirectoryButton")->click();
}

} // namespace

class ManageDatabaseDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row as well. Tests which require a key to be absent, such as "MySQL
    // Host", rely on nothing being left from the row before.
    void init() { StartupHarness::reset(); }

    void firstStartShowsTheDefaults()
    {
        SettingsWindow settings;
        const QList<Prompt> prompts = openDatabase(
            settings, {.change = [](QDialog& dialog) {
                QVERIFY(child<QRadioButton>(dialog, "sqliteFileRadioButton")->isChecked());
                QCOMPARE(child<QLineEdit>(dialog, "databaseFileEdit")->text(),
                         homeFile("/Norvak/database.dat"));
                // Zero is a special value of the spin box: value() stays 0, while text() gives the
                // word shown in place of the digit.
                QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->value(), 0);
                QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->text(),
                         QString("disabled"));
                QCOMPARE(child<QLineEdit>(dialog, "backupPathEdit")->text(),
                         homeFile("/Norvak/Backup/"));
            }});
        // No message before the dialog opens.
        QCOMPARE(prompts.first().kind, QString("ManageDatabaseDialog"));
    }

    void everyWayOfClosingWritesAndWarnsOnce_data() { CloseWays::addRows(); }
    void everyWayOfClosingWritesAndWarnsOnce()
    {
        QFETCH(QString, way);
        SettingsWindow settings;
        // The script has no change step. Opening and closing the dialog is enough to write the
        // defaults to the store.
        const QList<Prompt> prompts = openDatabase(settings, {.way = way});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(),
                 homeFile("/Norvak/database.dat"));
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), homeFile("/Norvak/Backup/"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toString(), QString("0"));
        // With the SQLite type selected the MySQL keys are not created, not even as empty values.
        QVERIFY(!StartupHarness::stored("MySQL Host").isValid());
        // The dialog itself is recorded as a prompt without text, hence the empty first entry.
        // Comparing the whole list also proves that the warning came once and nothing else was
        // shown.
        QCOMPARE(promptTexts(prompts), QStringList({QString(), restartWarning}));
        QCOMPARE(prompts.last().title, QString("Norvak"));
        QVERIFY(!currentSettings->manageDatabaseGeometry.isEmpty());
    }

    void mysqlFieldsAreShownAndStored_data() { CloseWays::addRows(); }
    void mysqlFieldsAreShownAndStored()
    {
        QFETCH(QString, way);
        StartupHarness::store("Database Type", "MySQL Database");
        StartupHarness::store("MySQL Host", "db.school.example");
        StartupHarness::store("MySQL Database", "blocking");
        StartupHarness::store("MySQL User", "admin");
        // These two seeds belong to the SQLite type and serve as markers: closing the dialog with
        // MySQL selected must leave them alone.
        StartupHarness::store("SQLite File", "/data/old.dat");
        StartupHarness::store("BackupIntervall", 5);
        SettingsWindow settings;
        const QList<Prompt> prompts = openDatabase(
            settings,
            {.change =
                 [](QDialog& dialog) {
                     QVERIFY(child<QRadioButton>(dialog, "mysqlRadioButton")->isChecked());
                     QCOMPARE(child<QLineEdit>(dialog, "mysqlHostEdit")->text(),
                              QString("db.school.example"));
                     QCOMPARE(child<QLineEdit>(dialog, "mysqlDatabaseEdit")->text(),
                              QString("blocking"));
                     QCOMPARE(child<QLineEdit>(dialog, "mysqlUserEdit")->text(), QString("admin"));
                     child<QLineEdit>(dialog, "mysqlHostEdit")->setText("10.0.0.7");
                     child<QLineEdit>(dialog, "mysqlDatabaseEdit")->setText("lines 2027");
                     // The apostrophe here and the space in the database name must reach the store
                     // unaltered.
                     child<QLineEdit>(dialog, "mysqlUserEdit")->setText("o'connor");
                     // This change is meant to be lost. The interval is not saved for the MySQL
                     // type, so the store must still say 5 afterwards.
                     child<QSpinBox>(dialog, "backupIntervalSpinBox")->setValue(9);
                 },
             .way = way});
        QCOMPARE(countPrompts(prompts, unknownTypeWarning), 0);
        QCOMPARE(countPrompts(prompts, restartWarning), 1);
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("MySQL Database"));
        QCOMPARE(StartupHarness::stored("MySQL Host").toString(), QString("10.0.0.7"));
        QCOMPARE(StartupHarness::stored("MySQL Database").toString(), QString("lines 2027"));
        QCOMPARE(StartupHarness::stored("MySQL User").toString(), QString("o'connor"));
        // The SQLite settings stay as they were.
        QCOMPARE(StartupHarness::stored("SQLite File").toString(), QString("/data/old.dat"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), 5);
        // BackupPath was not seeded, so it must still be missing rather than filled with the
        // default.
        QVERIFY(!StartupHarness::stored("BackupPath").isValid());
    }

    // The type names are case-sensitive: "Memory" is known, "memory" is not. An empty type also
    // selects memory, but without a warning.
    void storedTypeChecksItsButton_data()
    {
        QTest::addColumn<QString>("type");
        // A byte array rather than a QString, because child looks the button up by a plain C
        // string.
        QTest::addColumn<QByteArray>("checked");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("written");
        QTest::newRow("Memory") << "Memory" << QByteArray("memoryRadioButton") << false << "Memory";
        QTest::newRow("empty") << "" << QByteArray("memoryRadioButton") << false << "Memory";
        QTest::newRow("SQLite File")
            << "SQLite File" << QByteArray("sqliteFileRadioButton") << false << "SQLite File";
        QTest::newRow("Oracle") << "Oracle" << QByteArray("memoryRadioButton") << true << "Memory";
        QTest::newRow("other case")
            << "memory" << QByteArray("memoryRadioButton") << true << "Memory";
    }
    void storedTypeChecksItsButton()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, checked);
        QFETCH(bool, warned);
        StartupHarness::store("Database Type", type);
        SettingsWindow settings;
        DialogScript script{
            .change =
                [&](QDialog& dialog) {
                    QVERIFY(child<QRadioButton>(dialog, checked.constData())->isChecked());
                    // The store keeps its value until the dialog closes.
                    QCOMPARE(StartupHarness::stored("Database Type").toString(), type);
                },
            .way = QStringLiteral("Escape")};
        // The unknown-type warning needs its own answer ahead of the dialog. For "Oracle" the
        // prompts are the warning, the dialog and the restart warning; for "Memory" the first one
        // is missing and the dialog moves to index 0.
        if (warned)
            script.beforeOpening << ScriptedDialogs::click(QStringLiteral("OK"));
        const QList<Prompt> prompts = openDatabase(settings, script);
        // The warning comes before the dialog opens.
        QCOMPARE(prompts.at(warned ? 1 : 0).kind, QString("ManageDatabaseDialog"));
        QCOMPARE(countPrompts(prompts, unknownTypeWarning), warned ? 1 : 0);
        QCOMPARE(countPrompts(prompts, restartWarning), 1);
        // Closing replaces an unknown or empty type by the one selected, so "Oracle" in the store
        // turns into "Memory".
        QTEST(StartupHarness::stored("Database Type").toString(), "written");
    }

    // The limits are 0 and 31: 45 is shown as 31 and -3 as 0. Text that is no number counts as 0.
    void storedIntervalIsClamped_data()
    {
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<int>("shown");
        QTest::newRow("45") << QVariant(45) << 31;
        QTest::newRow("31") << QVariant(31) << 31;
        QTest::newRow("7") << QVariant(7) << 7;
        QTest::newRow("-3") << QVariant(-3) << 0;
        QTest::newRow("no number") << QVariant("weekly") << 0;
    }
    void storedIntervalIsClamped()
    {
        QFETCH(QVariant, interval);
        QFETCH(int, shown);
        // No type is stored, so the dialog starts on SQLite File, the type for which closing
        // writes the interval.
        StartupHarness::store("BackupIntervall", interval);
        SettingsWindow settings;
        openDatabase(settings, {.change = [shown](QDialog& dialog) {
                         QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->value(), shown);
                     }});
        // The clamped value replaces the stored one even though nobody touched the spin box: 45
        // becomes 31 in the store.
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), shown);
    }

    void chosenFileGetsTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("no suffix") << "school"
                                   << "school.dat";
        // Only a lower-case ".dat" counts as the suffix, so "school.DAT" gets a second one.
        QTest::newRow("upper-case suffix") << "school.DAT"
                                           << "school.DAT.dat";
        QTest::newRow("suffix") << "school.dat"
                                << "school.dat";
        QTest::newRow("existing file") << "existing.dat"
                                       << "existing.dat";
    }
    void chosenFileGetsTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QTemporaryDir folder;
        // Creates an empty file on disk, which only the "existing file" row chooses.
        QFile existing(folder.filePath("existing.dat"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // Starting from Memory shows that choosing a file also switches the type to SQLite File.
        StartupHarness::store("Database Type", "Memory");
        SettingsWindow settings;
        const auto choose = [&](QDialog& dialog) {
            // The cast is unchecked. It holds because this step is the first in afterwards and the
            // click on the file button opens a file chooser.
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.acceptMode(), QFileDialog::AcceptSave);
            // The user may pick an existing database. An overwrite question would be one more
            // dialog, for which the script has no answer.
            QVERIFY(files.testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(files.nameFilters(), QStringList{"SQLite File (*.dat)"});
            ScriptedDialogs::chooseFile(folder.filePath(name))(dialog);
        };
        const QList<Prompt> prompts =
            openDatabase(settings, {.change = clickSelectFile, .afterwards = {choose}});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(), folder.filePath(path));
        // Index 0 is the database dialog and index 1 the chooser opened from it.
        QCOMPARE(prompts.at(1).title, QString("Select File"));
        // Choosing a name only stores the path; the database file is not created at this point.
        // The row with the existing file is exempt because the test made that file itself.
        QVERIFY(!QFile::exists(folder.filePath(path)) || name == "existing.dat");
    }

    // Cancelling the chooser does not keep the previous file. "/data/old.dat" is replaced by the
    // default path, and the type still changes from Memory to SQLite File.
    void cancelledFileChoiceGivesTheDefault()
    {
        StartupHarness::store("Database Type", "Memory");
        StartupHarness::store("SQLite File", "/data/old.dat");
        SettingsWindow settings;
        openDatabase(
            settings,
            {.change =
                 [](QDialog& dialog) {
                     clickSelectFile(dialog);
                     QVERIFY(child<QRadioButton>(dialog, "sqliteFileRadioButton")->isChecked());
                     QCOMPARE(child<QLineEdit>(dialog, "databaseFileEdit")->text(),
                              homeFile("/Norvak/database.dat"));
                 },
             .way = QStringLiteral("Escape"),
             .afterwards = {ScriptedDialogs::cancel()}});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(),
                 homeFile("/Norvak/database.dat"));
    }

    void databaseFilePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        // An empty name, which is what a cancelled chooser yields, maps to the default file below
        // the home directory.
        QTest::newRow("nothing") << "" << homeFile("/Norvak/database.dat");
        QTest::newRow("plain") << "/srv/school"
                               << "/srv/school.dat";
        QTest::newRow("dat") << "/srv/school.dat"
                             << "/srv/school.dat";
        QTest::newRow("DAT") << "/srv/school.DAT"
                             << "/srv/school.DAT.dat";
        // A foreign suffix is kept and ".dat" is added behind it, so the name is extended and not
        // rewritten.
        QTest::newRow("other suffix") << "/srv/school.db"
                                      << "/srv/school.db.dat";
    }
    void databaseFilePath()
    {
        QFETCH(QString, chosen);
        QTEST(ManageDatabaseDialog::databaseFilePath(chosen), "path");
    }

    void backupDirectoryChoice()
    {
        // Two different directories, so that a choice without effect would show up as start's path
        // in the store.
        QTemporaryDir start;
        QTemporaryDir folder;
        StartupHarness::store("BackupPath", start.path());
        SettingsWindow settings;
        const auto choose = [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.fileMode(), QFileDialog::Directory);
            QVERIFY(files.testOption(QFileDialog::ShowDirsOnly));
            QVERIFY(files.testOption(QFileDialog::DontResolveSymlinks));
            // The chooser has to open in the stored backup directory.
            QCOMPARE(QDir(files.directory()), QDir(start.path()));
            ScriptedDialogs::chooseFile(folder.path())(dialog);
        };
        const QList<Prompt> prompts = openDatabase(settings, {.change = clickSelectBackupDirectory,
                                                              .way = QStringLiteral("close box"),
                                                              .afterwards = {choose}});
        QCOMPARE(prompts.at(1).title, QString("Open Directory"));
        // The chosen path is stored as it is, without the trailing slash that the default path
        // has.
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), folder.path());
    }

    // As with the database file, cancelling gives up the stored directory in favour of the default
    // instead of keeping it.
    void cancelledBackupDirectoryGivesTheDefault()
    {
        StartupHarness::store("BackupPath", "/mnt/backups");
        SettingsWindow settings;
        openDatabase(settings, {.change = clickSelectBackupDirectory,
                                .afterwards = {ScriptedDialogs::cancel()}});
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), homeFile("/Norvak/Backup/"));
    }

    void memoryWritesNothingElse()
    {
        QTemporaryDir folder;
        // Both values must survive, although the dialog changes the interval to 12 and picks
        // another directory before it closes.
        StartupHarness::store("BackupIntervall", 3);
        StartupHarness::store("BackupPath", "/mnt/backups");
        SettingsWindow settings;
        openDatabase(settings,
                     {.change =
                          [](QDialog& dialog) {
                              child<QRadioButton>(dialog, "memoryRadioButton")->click();
                              child<QSpinBox>(dialog, "backupIntervalSpinBox")->setValue(12);
                              clickSelectBackupDirectory(dialog);
                              // Unlike the choice of a database file, the choice of a backup
                              // directory leaves the selected type alone.
                              QVERIFY(
                                  child<QRadioButton>(dialog, "memoryRadioButton")->isChecked());
                          },
                      .way = QStringLiteral("Escape"),
                      .afterwards = {ScriptedDialogs::chooseFile(folder.path())}});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), 3);
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), QString("/mnt/backups"));
        // The default database path must not be written either while memory is selected.
        QVERIFY(!StartupHarness::stored("SQLite File").isValid());
    }

    void geometryComesBack()
    {
        SettingsWindow settings;
        openDatabase(settings, {.change = [](QDialog& dialog) {
                         dialog.setGeometry(30, 40, 640, 360);
                     }});
        // Both openings share one SettingsWindow, so the geometry has to come back within the same
        // run. Only the size is compared; the position is left open.
        openDatabase(settings, {.change = [](QDialog& again) {
                         QCOMPARE(again.geometry().size(), QSize(640, 360));
                     }});
    }
};

NORVAK_TEST_MAIN(ManageDatabaseDialogTest)
#include "tst_managedatabasedialog.moc"
