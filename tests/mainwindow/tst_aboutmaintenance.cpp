#include "mainwindow/AboutBox.h"
#include "mainwindow/DatabaseMaintenance.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>

#include "app/AppSettings.h"

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class AboutMaintenanceTest : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxReportsTheLiveSqliteVersion()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::Memory, false);
        const QString version = DatabaseFixture::scalar("SELECT sqlite_version()").toString();
        QVERIFY(!version.isEmpty());
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        AboutBox::showAbout();
        const Prompt prompt = dialogs.lastPrompt();
        QCOMPARE(prompt.text, QString("<h1>Norvak 2.4.9</h1>"));
        QVERIFY(prompt.informativeText.contains("SQLite: " + version + "<br />"));
        QVERIFY(prompt.informativeText.contains("<p>Shared libraries by"));
        QVERIFY(prompt.informativeText.contains("Ideal Threads Count: "));
        QVERIFY(prompt.informativeText.endsWith("</p>"));
        QVERIFY(prompt.informativeText.contains(
            QRegularExpression("Get the latest version and help in the forum\\.<br /><a "
                               "href=\"https://[^\"]+\">[^<]+</a></p>")));
    }

    void aboutBoxWithoutDatabaseSaysUnknown()
    {
        ScriptedDialogs dialogs; // no connection at all: the query fails
        QVERIFY(AboutBox::informativeText().contains("SQLite: unknown - "));
    }

    void manualOpensTheConfiguredPage()
    {
        QSettings store(QString::fromLatin1(settingsOrganization),
                        QString::fromLatin1(settingsApplication));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        store.remove("InformationServer");
        AboutBox::openManual();
        QVERIFY(catcher.urls.isEmpty());
        store.setValue("InformationServer/host", "norvak.test");
        store.sync();
        AboutBox::openManual();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls,
                 QList<QUrl>{QUrl("https://norvak.test/Norvak/manual/Norvak-manual.en.html")});
    }

    void resourceTexts()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("first\nsecond without end");
        file.close();
        QCOMPARE(AboutBox::resourceText(file.fileName(), "missing\n"),
                 QString("first\nsecond without end\n"));
        QCOMPARE(AboutBox::resourceText("/no/such/file", "missing\n"), QString("missing\n"));
        QTemporaryFile empty;
        QVERIFY(empty.open());
        QCOMPARE(AboutBox::resourceText(empty.fileName(), "missing\n"), QString());
    }

    void licenceWindowShowsTheResource()
    {
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        QWidget window;
        AboutBox::showLicence(&window);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(
            dialogs.lastPrompt().text,
            AboutBox::resourceText(":/README/licensing.txt", "Can't open file 'licensing.txt'.\n"));
    }

    void translatorsBox()
    {
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        QWidget window;
        AboutBox::showTranslators(&window);
        QCOMPARE(dialogs.lastPrompt().text, QString("<h1>Translators</h1><p></p>"));
    }

    void maintenance_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("done");
        QTest::newRow("reindex") << int(DatabaseMaintenance::Kind::Reindex)
                                 << "Do you want to reindex the database?\nRecommendation:\n- "
                                    "Backup the SQL database first\n- Nobody else should access "
                                    "the database during this time"
                                 << "Reindex done";
        QTest::newRow("vacuum") << int(DatabaseMaintenance::Kind::Vacuum)
                                << "Do you want to vacuum the database?\nRecommendation:\n- Backup "
                                   "the SQL database first\n- Nobody else should access the "
                                   "database during this"
                                << "Vacuum done";
    }

    void maintenance()
    {
        QFETCH(int, kind);
        QFETCH(QString, question);
        QFETCH(QString, done);
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        DatabaseFixture::exec("CREATE TABLE t (x INTEGER)");
        DatabaseFixture::exec("CREATE INDEX tx ON t (x)");

        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind(kind));
        QCOMPARE(dialogs.lastPrompt().text, question);
        QCOMPARE(dialogs.prompts().size(), 1);

        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind(kind));
        QCOMPARE(dialogs.lastPrompt().text, done);
    }

    // A question closed without Yes or No runs nothing and says so.
    void maintenanceWithoutAnAnswer()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        ScriptedDialogs dialogs;
        dialogs.then([](QDialog& dialog) { dialog.done(0); }).then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind::Reindex);
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Critical error. Please report this bug."));
    }

    void maintenanceFailureIsNotCalledDone()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        DatabaseFixture::exec("CREATE TABLE t (x INTEGER)");
        DatabaseFixture::exec("CREATE INDEX tx ON t (x)");
        QSqlDatabase db = fixture.database();
        db.close();
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50"); // fail fast on the lock
        QVERIFY(db.open());
        {
            // Another connection holds the database locked.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(fixture.filePath());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            for (auto kind :
                 {DatabaseMaintenance::Kind::Reindex, DatabaseMaintenance::Kind::Vacuum}) {
                ScriptedDialogs dialogs;
                dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
                    .then(ScriptedDialogs::click("OK"));
                DatabaseMaintenance::run(nullptr, kind);
                QCOMPARE(dialogs.prompts().size(), 2);
                QCOMPARE(dialogs.lastPrompt().title, QString("Norvak warning"));
                QVERIFY(dialogs.lastPrompt().text.startsWith("SQL-Error: "));
                QVERIFY(dialogs.lastPrompt().text.endsWith(
                    kind == DatabaseMaintenance::Kind::Reindex ? "\nSQL-Query: REINDEX;\n\n"
                                                               : "\nSQL-Query: VACUUM;\n\n"));
            }
            lock.exec("ROLLBACK");
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
    }

    void vacuumInsideATransactionFails()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        QVERIFY(fixture.database().transaction());
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind::Vacuum);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak warning"));
        fixture.database().rollback();
    }
};

NORVAK_TEST_MAIN(AboutMaintenanceTest)
#include "tst_aboutmaintenance.moc"
