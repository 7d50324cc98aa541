#include "app/AppSettings.h"
#include "app/ManageDatabaseDialog.h"
#include "support/CloseWays.h"
#include "support/FindChild.h"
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

const QString restartWarning =
    QStringLiteral("You must restart Norvak if you changed the settings!");
const QString unknownTypeWarning =
    QStringLiteral("Unknown database type. Norvak will use memory now.");

int countPrompts(const ScriptedDialogs& dialogs, const QString& text)
{
    int count = 0;
    for (const Prompt& prompt : dialogs.prompts())
        count += prompt.text == text ? 1 : 0;
    return count;
}

QString homeFile(const char* relative)
{
    return QDir::homePath() + QString::fromLatin1(relative);
}

// Opens the dialog (answering a warning when the stored type asks for one),
// runs change on it, closes it the given way and answers the restart warning.
void runDialog(ScriptedDialogs& dialogs, const ScriptedDialogs::Action& change,
               const QString& way = QStringLiteral("Close button"),
               const QList<ScriptedDialogs::Action>& nested = {})
{
    ManageDatabaseDialog dialog(nullptr);
    dialogs.then(CloseWays::changeAndClose(change, way));
    for (const ScriptedDialogs::Action& answer : nested)
        dialogs.then(answer);
    dialogs.then(ScriptedDialogs::click(QStringLiteral("OK")));
    Dialogs::exec(dialog);
}

void clickSelectFile(QDialog& dialog)
{
    child<QPushButton>(dialog, "selectFileButton")->click();
}

} // namespace

class ManageDatabaseDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { StartupHarness::reset(); }

    void firstStartShowsTheDefaults()
    {
        SettingsRecords records;
        ScriptedDialogs dialogs;
        ManageDatabaseDialog dialog(nullptr);
        QVERIFY(child<QRadioButton>(dialog, "sqliteFileRadioButton")->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "databaseFileEdit")->text(),
                 homeFile("/Norvak/database.dat"));
        QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->value(), 0);
        QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->text(), QString("disabled"));
        QCOMPARE(child<QLineEdit>(dialog, "backupPathEdit")->text(), homeFile("/Norvak/Backup/"));
        QVERIFY(dialogs.prompts().isEmpty());
    }

    void everyWayOfClosingWritesAndWarnsOnce_data() { CloseWays::addRows(); }
    void everyWayOfClosingWritesAndWarnsOnce()
    {
        QFETCH(QString, way);
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(
            dialogs, [](QDialog&) {}, way);
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(),
                 homeFile("/Norvak/database.dat"));
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), homeFile("/Norvak/Backup/"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toString(), QString("0"));
        QVERIFY(!StartupHarness::stored("MySQL Host").isValid());
        QCOMPARE(countPrompts(dialogs, restartWarning), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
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
        StartupHarness::store("SQLite File", "/data/old.dat");
        StartupHarness::store("BackupIntervall", 5);
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(
            dialogs,
            [](QDialog& dialog) {
                QVERIFY(child<QRadioButton>(dialog, "mysqlRadioButton")->isChecked());
                QCOMPARE(child<QLineEdit>(dialog, "mysqlHostEdit")->text(),
                         QString("db.school.example"));
                QCOMPARE(child<QLineEdit>(dialog, "mysqlDatabaseEdit")->text(),
                         QString("blocking"));
                QCOMPARE(child<QLineEdit>(dialog, "mysqlUserEdit")->text(), QString("admin"));
                child<QLineEdit>(dialog, "mysqlHostEdit")->setText("10.0.0.7");
                child<QLineEdit>(dialog, "mysqlDatabaseEdit")->setText("lines 2027");
                child<QLineEdit>(dialog, "mysqlUserEdit")->setText("o'connor");
                child<QSpinBox>(dialog, "backupIntervalSpinBox")->setValue(9);
            },
            way);
        QCOMPARE(countPrompts(dialogs, unknownTypeWarning), 0);
        QCOMPARE(countPrompts(dialogs, restartWarning), 1);
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("MySQL Database"));
        QCOMPARE(StartupHarness::stored("MySQL Host").toString(), QString("10.0.0.7"));
        QCOMPARE(StartupHarness::stored("MySQL Database").toString(), QString("lines 2027"));
        QCOMPARE(StartupHarness::stored("MySQL User").toString(), QString("o'connor"));
        // The SQLite settings stay as they were.
        QCOMPARE(StartupHarness::stored("SQLite File").toString(), QString("/data/old.dat"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), 5);
        QVERIFY(!StartupHarness::stored("BackupPath").isValid());
    }

    void storedTypeChecksItsButton_data()
    {
        QTest::addColumn<QString>("type");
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
        SettingsRecords records;
        ScriptedDialogs dialogs;
        if (warned)
            dialogs.then(ScriptedDialogs::click(QStringLiteral("OK")));
        {
            ManageDatabaseDialog dialog(nullptr);
            QVERIFY(child<QRadioButton>(dialog, checked.constData())->isChecked());
            // The store keeps its value until the dialog closes.
            QCOMPARE(StartupHarness::stored("Database Type").toString(), type);
            dialogs.then(ScriptedDialogs::pressEscape())
                .then(ScriptedDialogs::click(QStringLiteral("OK")));
            Dialogs::exec(dialog);
        }
        QCOMPARE(countPrompts(dialogs, unknownTypeWarning), warned ? 1 : 0);
        QCOMPARE(countPrompts(dialogs, restartWarning), 1);
        QTEST(StartupHarness::stored("Database Type").toString(), "written");
    }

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
        StartupHarness::store("BackupIntervall", interval);
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(dialogs, [shown](QDialog& dialog) {
            QCOMPARE(child<QSpinBox>(dialog, "backupIntervalSpinBox")->value(), shown);
        });
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), shown);
    }

    void chosenFileGetsTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("no suffix") << "school"
                                   << "school.dat";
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
        QFile existing(folder.filePath("existing.dat"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        SettingsRecords records;
        StartupHarness::store("Database Type", "Memory");
        ScriptedDialogs dialogs;
        const auto choose = [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(files.testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(files.nameFilters(), QStringList{"SQLite File (*.dat)"});
            ScriptedDialogs::chooseFile(folder.filePath(name))(dialog);
        };
        runDialog(dialogs, clickSelectFile, QStringLiteral("Close button"), {choose});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(), folder.filePath(path));
        QCOMPARE(dialogs.prompts().at(1).title, QString("Select File"));
        QVERIFY(!QFile::exists(folder.filePath(path)) || name == "existing.dat");
    }

    void cancelledFileChoiceGivesTheDefault()
    {
        StartupHarness::store("Database Type", "Memory");
        StartupHarness::store("SQLite File", "/data/old.dat");
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(dialogs,
                  [](QDialog& dialog) {
                      clickSelectFile(dialog);
                      QVERIFY(child<QRadioButton>(dialog, "sqliteFileRadioButton")->isChecked());
                      QCOMPARE(child<QLineEdit>(dialog, "databaseFileEdit")->text(),
                               homeFile("/Norvak/database.dat"));
                  },
                  QStringLiteral("Escape"), {ScriptedDialogs::cancel()});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("SQLite File"));
        QCOMPARE(StartupHarness::stored("SQLite File").toString(),
                 homeFile("/Norvak/database.dat"));
    }

    void databaseFilePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::newRow("nothing") << "" << homeFile("/Norvak/database.dat");
        QTest::newRow("plain") << "/srv/school"
                               << "/srv/school.dat";
        QTest::newRow("dat") << "/srv/school.dat"
                             << "/srv/school.dat";
        QTest::newRow("DAT") << "/srv/school.DAT"
                             << "/srv/school.DAT.dat";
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
        QTemporaryDir start;
        QTemporaryDir folder;
        StartupHarness::store("BackupPath", start.path());
        SettingsRecords records;
        ScriptedDialogs dialogs;
        const auto choose = [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.fileMode(), QFileDialog::Directory);
            QVERIFY(files.testOption(QFileDialog::ShowDirsOnly));
            QVERIFY(files.testOption(QFileDialog::DontResolveSymlinks));
            QCOMPARE(QDir(files.directory()), QDir(start.path()));
            ScriptedDialogs::chooseFile(folder.path())(dialog);
        };
        runDialog(dialogs,
                  [](QDialog& dialog) {
                      child<QPushButton>(dialog, "selectBackupDirectoryButton")->click();
                  },
                  QStringLiteral("close box"), {choose});
        QCOMPARE(dialogs.prompts().at(1).title, QString("Open Directory"));
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), folder.path());
    }

    void cancelledBackupDirectoryGivesTheDefault()
    {
        StartupHarness::store("BackupPath", "/mnt/backups");
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(dialogs,
                  [](QDialog& dialog) {
                      child<QPushButton>(dialog, "selectBackupDirectoryButton")->click();
                  },
                  QStringLiteral("Close button"), {ScriptedDialogs::cancel()});
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), homeFile("/Norvak/Backup/"));
    }

    void memoryWritesNothingElse()
    {
        QTemporaryDir folder;
        StartupHarness::store("BackupIntervall", 3);
        StartupHarness::store("BackupPath", "/mnt/backups");
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(dialogs,
                  [](QDialog& dialog) {
                      child<QRadioButton>(dialog, "memoryRadioButton")->click();
                      child<QSpinBox>(dialog, "backupIntervalSpinBox")->setValue(12);
                      child<QPushButton>(dialog, "selectBackupDirectoryButton")->click();
                      QVERIFY(child<QRadioButton>(dialog, "memoryRadioButton")->isChecked());
                  },
                  QStringLiteral("Escape"), {ScriptedDialogs::chooseFile(folder.path())});
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("Memory"));
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), 3);
        QCOMPARE(StartupHarness::stored("BackupPath").toString(), QString("/mnt/backups"));
        QVERIFY(!StartupHarness::stored("SQLite File").isValid());
    }

    void geometryComesBack()
    {
        SettingsRecords records;
        ScriptedDialogs dialogs;
        runDialog(dialogs, [](QDialog& dialog) { dialog.setGeometry(30, 40, 640, 360); });
        ManageDatabaseDialog again(nullptr);
        QCOMPARE(again.geometry().size(), QSize(640, 360));
    }
};

NORVAK_TEST_MAIN(ManageDatabaseDialogTest)
#include "tst_managedatabasedialog.moc"
