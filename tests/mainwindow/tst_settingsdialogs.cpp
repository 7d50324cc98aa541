/*
 * Drives three settings dialogs through the main window's actions and checks when their values
 * take effect. openThroughAction() opens a dialog, makes the change, closes it in the given way
 * and hands back the prompts seen, the dialog itself first and any message after it. Colours apply
 * to the running program and reach the store when the window closes, while database and proxy
 * settings bring a restart warning and leave the running program as it is. For these two the test
 * then calls the start-up function itself, createConnection() or proxyFromSettings(), to play the
 * next start.
 */
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "settings/DatabaseConnection.h"
#include "support/CloseWays.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/MemoryCredentialStore.h"
#include "support/ScriptedDialogs.h"
#include "support/SettingsDialogRun.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>

// The colour, database and proxy dialogs as the user reaches them: through
// the main window's actions, and then at the next start.
class SettingsDialogsTest : public QObject {
    Q_OBJECT

private:
    static const QString restartWarning;

    // A main window over a current dataset that holds one election twice,
    // which the dataset check removes (and reports): tells whether the check
    // ran after the dialog.
    struct CheckableWindow {
        // The order matters: the database must exist before the builder fills dataset 1 and before
        // the window opens, and it is destroyed after both.
        DatabaseFixture database;
        DatasetBuilder dataset{1};
        SettingsRecords settings;
        MainWindow window;

        CheckableWindow()
        {
            // Two equal rows: the dataset check deletes the second, so elections() gives 1 once
            // the check has run and 2 as long as it has not.
            const ElectionRow election{"Lang", "Eva", "2009-01-02", "Art", 2, "", ""};
            dataset.election(election).election(election);
            window.currentDataset = 1;
        }
        static int elections()
        {
            return SqlRows::column("SELECT id FROM table_1_elections").size();
        }
    };

private slots:
    void init() { StartupHarness::reset(); }
    // Runs after a failed test too, where a failing comparison has returned early, so its stored
    // values do not reach the next test.
    void cleanup() { StartupHarness::reset(); }

    // Supplies the "way" column: the test runs once for each listed way of closing the dialog, and
    // each must keep the changes.
    void coloursApplyAtOnceAndAreStoredAtTheEnd_data() { CloseWays::addRows(); }
    void coloursApplyAtOnceAndAreStoredAtTheEnd()
    {
        QFETCH(QString, way);
        CheckableWindow checkable;
        MainWindow& window = checkable.window;
        const QList<Prompt> prompts = openThroughAction(
            window, "guiColorsAction",
            {.change =
                 [](QDialog& dialog) {
                     child<QSpinBox>(dialog, "redSpinBox")->setValue(200);
                     child<QSpinBox>(dialog, "yellowSpinBox")->setValue(140);
                 },
             .way = way,
             .afterwards = {ScriptedDialogs::click("OK")}}); // the dataset check's report
        // The dialog, then the check's report: the colour dialog shows no message.
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts.first().kind, QString("GuiColorsDialog"));
        QCOMPARE(prompts.first().title, QString("GUI Colors"));
        QCOMPARE(CheckableWindow::elections(), 1);
        // The spin box values come back as hex pairs: 200 is c8, in the red part alone; 140 is 8c,
        // in red and green alike, which makes yellow.
        QCOMPARE(currentSettings->colorRed, QString("#c80000"));
        QCOMPARE(currentSettings->colorYellow, QString("#8c8c00"));
        // Until the main window closes, the new colour is held in currentSettings and has no
        // record in the store.
        QVERIFY(!StartupHarness::isStored("guiColorsDialog/Norvak_red"));

        window.close();
        QCOMPARE(StartupHarness::stored("guiColorsDialog/Norvak_red").toString(),
                 QString("#c80000"));
        QCOMPARE(StartupHarness::stored("guiColorsDialog/Norvak_yellow").toString(),
                 QString("#8c8c00"));
        // This key is spelt "geometrie", unlike the "geometry" of the two other dialogs, and has
        // to match what the program writes.
        QVERIFY(!StartupHarness::stored("guiColorsDialog/geometrie").toByteArray().isEmpty());
    }

    void mysqlSettingsAreUsedAtTheNextStart_data() { CloseWays::addRows(); }
    void mysqlSettingsAreUsedAtTheNextStart()
    {
        QFETCH(QString, way);
        {
            // The block is the first start. Its window, settings records and database are gone
            // before createConnection() plays the second.
            CheckableWindow checkable;
            MainWindow& window = checkable.window;
            const QList<Prompt> prompts = openThroughAction(
                window, "databaseAction",
                {.change =
                     [](QDialog& dialog) {
                         // click() emits clicked as a user's press does, which merely setting the
                         // checked state would not.
                         child<QRadioButton>(dialog, "mysqlRadioButton")->click();
                         child<QLineEdit>(dialog, "mysqlHostEdit")->setText("127.0.0.1");
                         child<QLineEdit>(dialog, "mysqlDatabaseEdit")->setText("norvak_lines");
                         child<QLineEdit>(dialog, "mysqlUserEdit")->setText("planner");
                     },
                 .way = way,
                 .afterwards = {ScriptedDialogs::click("OK")}});
            QCOMPARE(prompts.size(), 2);
            QCOMPARE(prompts.first().kind, QString("ManageDatabaseDialog"));
            QCOMPARE(prompts.last().text, restartWarning);
            // No dataset check after this dialog; the running database stays.
            QCOMPARE(CheckableWindow::elections(), 2);
            // The default connection is still the fixture's in-memory database, although MySQL has
            // been chosen.
            QCOMPARE(QSqlDatabase::database().databaseName(), QString(":memory:"));
            window.close();
        }
        QCOMPARE(StartupHarness::stored("Database Type").toString(), QString("MySQL Database"));
        QVERIFY(!StartupHarness::stored("manageDatabaseDialog/geometry").toByteArray().isEmpty());

        // The next start connects with them (and, with no server there,
        // reports the driver's error).
        ScriptedDialogs nextStart;
        // The answers are used in order: the password, which the dialog was not given and which is
        // therefore asked for now, then the error message.
        nextStart.then(ScriptedDialogs::enterText("pw")).then(ScriptedDialogs::click("OK"));
        QVERIFY(!createConnection());
        QCOMPARE(nextStart.prompts().first().text, QString("Enter MySQL Database Password:"));
        QCOMPARE(nextStart.lastPrompt().title, QString("Database Error"));
        // The false keeps database() from trying to open the connection again; only its parameters
        // are of interest after the failed attempt.
        const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        QCOMPARE(db.driverName(), QString("QMYSQL"));
        QCOMPARE(db.hostName(), QString("127.0.0.1"));
        QCOMPARE(db.databaseName(), QString("norvak_lines"));
        QCOMPARE(db.userName(), QString("planner"));
    }

    void chosenDatabaseFileIsOpenedAtTheNextStart()
    {
        // Declared outside the block because the folder is deleted with this object, and the
        // second start still has to create its file there.
        QTemporaryDir folder;
        {
            DatabaseFixture database;
            SettingsRecords settings;
            MainWindow window;
            const QList<Prompt> prompts = openThroughAction(
                window, "databaseAction",
                {.change =
                     [](QDialog& dialog) {
                         // This click opens the file dialog while the database dialog is still
                         // open, so chooseFile comes before the OK for the restart warning in the
                         // answers below.
                         child<QPushButton>(dialog, "selectFileButton")->click();
                         child<QSpinBox>(dialog, "backupIntervalSpinBox")->setValue(7);
                     },
                 .way = QStringLiteral("Escape"),
                 .afterwards = {ScriptedDialogs::chooseFile(folder.filePath("school")),
                                ScriptedDialogs::click("OK")}});
            QCOMPARE(prompts.last().text, restartWarning);
        }
        // The name was chosen without an ending: "school" is stored as "school.dat".
        const QString path = folder.filePath("school.dat");
        QCOMPARE(StartupHarness::stored("SQLite File").toString(), path);
        QCOMPARE(StartupHarness::stored("BackupIntervall").toInt(), 7);

        ScriptedDialogs nextStart;
        nextStart.then(ScriptedDialogs::click("OK")); // "Database not found." for the new file
        // The missing file is no failure: after the message is confirmed, the connection opens and
        // the file is there.
        QVERIFY(createConnection());
        QVERIFY(nextStart.lastPrompt().text.endsWith(path));
        QCOMPARE(QSqlDatabase::database().databaseName(), path);
        QVERIFY(QFile::exists(path));
    }

    void proxySettingsAreUsedAtTheNextStart_data() { CloseWays::addRows(); }
    void proxySettingsAreUsedAtTheNextStart()
    {
        QFETCH(QString, way);
        // Declared outside the block so that the password entered in the first start can still be
        // found when proxyFromSettings() asks for it.
        MemoryCredentialStore credentials;
        {
            CheckableWindow checkable;
            MainWindow& window = checkable.window;
            const QList<Prompt> prompts = openThroughAction(
                window, "proxyAction",
                {.change =
                     [](QDialog& dialog) {
                         child<QComboBox>(dialog, "proxyTypeComboBox")->setCurrentText("HttpProxy");
                         child<QLineEdit>(dialog, "proxyHostEdit")->setText("proxy.school.example");
                         child<QSpinBox>(dialog, "proxyPortSpinBox")->setValue(3128);
                         child<QLineEdit>(dialog, "proxyUserEdit")->setText("teacher");
                         child<QLineEdit>(dialog, "proxyPasswordEdit")->setText("s3cret");
                     },
                 .way = way,
                 .afterwards = {ScriptedDialogs::click("OK")}});
            QCOMPARE(prompts.size(), 2);
            QCOMPARE(prompts.first().kind, QString("ProxyDialog"));
            QCOMPARE(prompts.last().text, restartWarning);
            QCOMPARE(CheckableWindow::elections(), 2);
            // Nothing changes for the running program.
            QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
            window.close();
        }
        // Searches the raw file and not one key, so the password would be noticed under whatever
        // name it was written.
        QVERIFY(!StartupHarness::settingsFileContents().contains("s3cret"));
        QVERIFY(!StartupHarness::stored("proxyDialog/geometry").toByteArray().isEmpty());

        // No answer is prepared, and the empty prompt list below shows that the password came from
        // the credential store without asking.
        ScriptedDialogs nextStart; // everything is stored: no question at all
        const QNetworkProxy proxy = proxyFromSettings();
        QVERIFY(nextStart.prompts().isEmpty());
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QString("proxy.school.example"));
        QCOMPARE(proxy.port(), quint16(3128));
        QCOMPARE(proxy.user(), QString("teacher"));
        QCOMPARE(proxy.password(), QString("s3cret"));
    }
};

// A static QString member needs its definition outside the class; the tests compare the message
// with it word for word.
const QString SettingsDialogsTest::restartWarning =
    QStringLiteral("You must restart Norvak if you changed the settings!");

NORVAK_TEST_MAIN(SettingsDialogsTest)
#include "tst_settingsdialogs.moc"
