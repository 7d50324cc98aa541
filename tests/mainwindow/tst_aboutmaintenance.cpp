/*
 * Checks the texts opened from the Help menu and the reindex and vacuum runs on the database, by
 * letting scripted answers operate the dialogs. The answers are queued before the call that opens
 * a dialog, because that call returns after the dialog is closed. What the dialogs showed is read
 * from the recorded prompts afterwards. The licence and privacy texts are compared with the files
 * of the source tree. The maintenance tests work on a database file and also cover refusal, a lock
 * held by another connection and an open transaction.
 */
#include "mainwindow/AboutBox.h"
#include "mainwindow/DatabaseMaintenance.h"
#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>

#include "settings/AppSettings.h"

// Takes the place of the browser. QDesktopServices calls a handler by the name of its slot, so
// this has to be a QObject with a slot that accepts a QUrl.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The name must stay the same as the string given to setUrlHandler().
    void open(const QUrl& url) { urls << url; }
};

namespace {

// The lines of a text file of the source tree, each ended by "\n".
QString sourceLines(const QString& path)
{
    // A file that can't be opened gives an empty text, not a failure, so a caller has to check
    // that something was read.
    QFile file(QStringLiteral(NORVAK_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Splitting "a\nb\n" gives "a", "b" and an empty entry, which is dropped before the lines are
    // joined again. "a\nb" therefore gives the same result, with one line end after b.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

class AboutMaintenanceTest : public QObject {
    Q_OBJECT

    // The window whose Help menu the texts are opened from.
    struct Window {
        // Members are built in this order and destroyed in reverse, so the database is there
        // before the main window and outlives it.
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;

        // Triggers the action and gives the parent and text of the window it opened.
        QPair<QWidget*, QString> open(const char* action)
        {
            ScriptedDialogs dialogs;
            QWidget* parent = nullptr;
            // The parent is noted while the dialog is open, since the dialog may be gone once
            // trigger() returns.
            dialogs.then([&parent](QDialog& dialog) {
                parent = dialog.parentWidget();
                ScriptedDialogs::click("OK")(dialog);
            });
            window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
            // Title and text are joined so that one comparison covers both.
            return {parent, dialogs.lastPrompt().title + ": " + dialogs.lastPrompt().text};
        }
    };

private slots:
    // QtTest calls this before each test and before each row of a test with data.
    void init() { StartupHarness::reset(); }

    void aboutBoxReportsTheLiveSqliteVersion()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::Memory, false);
        // The expected version is asked of the SQLite library in use, so the test holds when that
        // library is updated.
        const QString version = DatabaseFixture::scalar("SELECT sqlite_version()").toString();
        QVERIFY(!version.isEmpty());
        ScriptedDialogs dialogs;
        bool withoutParentOrIcon = false;
        // The checks are gathered in a flag and verified later. A failing QVERIFY in here would
        // return from the lambda alone, leaving the dialog unanswered.
        dialogs.then([&](QDialog& dialog) {
            withoutParentOrIcon = !dialog.parentWidget() &&
                                  static_cast<QMessageBox&>(dialog).icon() == QMessageBox::NoIcon &&
                                  dialog.windowTitle().isEmpty();
            ScriptedDialogs::click("OK")(dialog);
        });
        AboutBox::showAbout();
        const Prompt prompt = dialogs.lastPrompt();
        QVERIFY(withoutParentOrIcon);
        QCOMPARE(prompt.text, QString("<h1>Norvak 2.4.9</h1>"));
        QVERIFY(prompt.informativeText.contains("SQLite: " + version + "<br />"));
        QVERIFY(prompt.informativeText.contains("<p>Shared libraries by"));
        QVERIFY(prompt.informativeText.contains("Ideal Threads Count: "));
        QVERIFY(prompt.informativeText.endsWith("</p>"));
        // Only the form of the link is fixed: https, some address, some label, then the end of the
        // paragraph.
        QVERIFY(prompt.informativeText.contains(
            QRegularExpression("Get the latest version and help in the forum\\.<br /><a "
                               "href=\"https://[^\"]+\">[^<]+</a></p>")));
    }

    // A failing query must not keep the text from being built. The comparison stops at the dash,
    // where the rest of the message begins.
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
        // From here on https addresses reach the catcher and no browser is started.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        // Removing the group also removes the host stored in it. With no host set, openManual()
        // must open nothing.
        store.remove("InformationServer");
        AboutBox::openManual();
        QVERIFY(catcher.urls.isEmpty());
        store.setValue("InformationServer/host", "norvak.test");
        store.sync();
        AboutBox::openManual();
        // This comes before the comparison because a failing QCOMPARE leaves the function at once.
        // The handler would then still point to the destroyed catcher.
        QDesktopServices::unsetUrlHandler("https");
        // One entry in all: the call without a host added none, and the second put the stored host
        // into the address.
        QCOMPARE(catcher.urls,
                 QList<QUrl>{QUrl("https://norvak.test/Norvak/manual/Norvak-manual.en.html")});
    }

    void resourceTexts()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("first\nsecond without end");
        // Closing writes the buffered text out, so that a second reader finds it. The file itself
        // stays until the object is destroyed.
        file.close();
        // The last line gets the line end it lacks.
        QCOMPARE(AboutBox::resourceText(file.fileName(), "missing\n"),
                 QString("first\nsecond without end\n"));
        QCOMPARE(AboutBox::resourceText("/no/such/file", "missing\n"), QString("missing\n"));
        // An empty file that can be read gives an empty text. The substitute text is for a file
        // that can't be opened.
        QTemporaryFile empty;
        QVERIFY(empty.open());
        QCOMPARE(AboutBox::resourceText(empty.fileName(), "missing\n"), QString());
    }

    void licenceWindowShowsTheResource()
    {
        const QString licence = sourceLines("src/resources/README/licensing.txt");
        // Without this check an unreadable source file would give an empty expected text, and a
        // window that is empty too would pass.
        QVERIFY(licence.size() > 100);
        Window w;
        const auto [parent, shown] = w.open("licenceAction");
        QCOMPARE(parent, &w.window);
        QCOMPARE(shown, "Norvak: " + licence);
    }

    // The policy follows the system's language; the terms do not.
    void dataPrivacyWindowFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << "en_US"
                                 << "src/resources/README/dataPrivacy.txt";
        QTest::newRow("German") << "de_DE"
                                << "src/resources/README/dataPrivacy_de.txt";
    }

    void dataPrivacyWindowFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        // A QLocale made without arguments is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        // The default is changed before the window is built and stays until both texts have been
        // opened.
        QLocale::setDefault(QLocale(locale));
        Window w;
        const auto [parent, shown] = w.open("dataPrivacyAction");
        const auto licence = w.open("licenceAction");
        // Restored ahead of the comparisons, so that a failing one does not leave the language set
        // for later tests.
        QLocale::setDefault(before);
        QCOMPARE(parent, &w.window);
        QCOMPARE(shown, "Norvak: " + sourceLines(file));
        QCOMPARE(licence.second, "Norvak: " + sourceLines("src/resources/README/licensing.txt"));
    }

    void translatorsBox()
    {
        Window w;
        const auto [parent, shown] = w.open("translatorsAction");
        QCOMPARE(parent, &w.window);
        QCOMPARE(shown, QString("Norvak: <h1>Translators</h1><p></p>"));
    }

    void maintenance_data()
    {
        // The kind travels as an int, which QtTest can store without the enum being declared as a
        // metatype.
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
        // The table and its index give the reindex run something to rebuild.
        DatabaseFixture::exec("CREATE TABLE t (x INTEGER)");
        DatabaseFixture::exec("CREATE INDEX tx ON t (x)");

        ScriptedDialogs dialogs;
        // After No the question is the only dialog: nothing is run and nothing reported.
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind(kind));
        QCOMPARE(dialogs.lastPrompt().text, question);
        QCOMPARE(dialogs.prompts().size(), 1);

        // The same script goes on collecting, so the last prompt is now the message after the run.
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
        // The result 0 is the value of neither Yes nor No. The second action answers the error
        // message that follows.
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
        // This is a handle to the fixture's connection, not a new one, so reopening it changes the
        // connection for the other users as well. Connect options take effect on opening, hence
        // the close before and the open after. The timeout is in milliseconds.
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
            // An exclusive transaction keeps other connections from writing, which both reindex
            // and vacuum need to do.
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            for (auto kind :
                 {DatabaseMaintenance::Kind::Reindex, DatabaseMaintenance::Kind::Vacuum}) {
                // A new script for each kind starts with no prompts, so the count of 2 below holds
                // in both rounds.
                ScriptedDialogs dialogs;
                dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
                    .then(ScriptedDialogs::click("OK"));
                DatabaseMaintenance::run(nullptr, kind);
                QCOMPARE(dialogs.prompts().size(), 2);
                QCOMPARE(dialogs.lastPrompt().title, QString("Norvak warning"));
                // The start and the end of the text are fixed. The driver's own message between
                // them is left open.
                QVERIFY(dialogs.lastPrompt().text.startsWith("SQL-Error: "));
                QVERIFY(dialogs.lastPrompt().text.endsWith(
                    kind == DatabaseMaintenance::Kind::Reindex ? "\nSQL-Query: REINDEX;\n\n"
                                                               : "\nSQL-Query: VACUUM;\n\n"));
            }
            lock.exec("ROLLBACK");
            other.close();
        }
        // Placed after the block because the connection may not be removed while other and lock
        // still refer to it.
        QSqlDatabase::removeDatabase("other");
    }

    // The file really is compacted: the pages that deleted rows left free
    // are given back.
    void vacuumCompactsTheFile()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        DatabaseFixture::exec("CREATE TABLE t (x BLOB)");
        // Makes 200 rows of 4000 random bytes. With SQLite's usual page of 4096 bytes no two rows
        // fit on one page, so about 200 pages are filled.
        DatabaseFixture::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 200) INSERT INTO t SELECT randomblob(4000) FROM n");
        DatabaseFixture::exec("DELETE FROM t");
        // Makes sure that there are free pages at first. Otherwise the 0 at the end would prove
        // nothing about the vacuum.
        QVERIFY(DatabaseFixture::scalar("PRAGMA freelist_count").toInt() > 100);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind::Vacuum);
        QCOMPARE(dialogs.lastPrompt().text, QString("Vacuum done"));
        QCOMPARE(DatabaseFixture::scalar("PRAGMA freelist_count").toInt(), 0);
    }

    void vacuumInsideATransactionFails()
    {
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        DatabaseFixture::exec("CREATE TABLE t (x INTEGER)");
        // SQLite refuses VACUUM inside a transaction. This one is opened on the fixture's
        // connection, the one the maintenance run uses.
        QVERIFY(fixture.database().transaction());
        // This row is not yet committed, and shows at the end whether the transaction survived: a
        // rollback on the way would leave a count of 0.
        DatabaseFixture::exec("INSERT INTO t VALUES (1)");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        DatabaseMaintenance::run(nullptr, DatabaseMaintenance::Kind::Vacuum);
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak warning"));
        // Only one word is looked for, since the wording of the message is SQLite's own.
        QVERIFY2(dialogs.lastPrompt().text.contains("transaction"),
                 qPrintable(dialogs.lastPrompt().text));
        QVERIFY(dialogs.lastPrompt().text.endsWith("\nSQL-Query: VACUUM;\n\n"));
        // The transaction it met is still the caller's to finish.
        QVERIFY(fixture.database().commit());
        QCOMPARE(DatabaseFixture::scalar("SELECT count(*) FROM t").toInt(), 1);
    }
};

// The file included below holds the meta-object code of both classes here, the catcher and the
// test.
NORVAK_TEST_MAIN(AboutMaintenanceTest)
#include "tst_aboutmaintenance.moc"
