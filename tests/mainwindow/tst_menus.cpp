/*
 * Drives the main window's actions and buttons by object name and checks the prompts, the stored
 * settings and the database behind them. Each test puts its settings in the store, builds a
 * Window, scripts the dialog answers with ScriptedDialogs and then triggers the entry. The script
 * must come first, because trigger() and click() return only after the slots they call, dialogs
 * included, have finished. Results are read back through StartupHarness, SqlRows and the row
 * counts of the window's tables.
 */
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/MemoryCredentialStore.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

// The menu entries and dataset buttons of the main window, each driven
// through the real window as a user would: what it asks, what it changes,
// and that the tables are rebuilt afterwards.
class MenusTest : public QObject {
    Q_OBJECT

private:
    // The member order matters: database and settings exist before the window is built and are
    // destroyed after it.
    struct Window {
        DatabaseFixture database;
        SettingsRecords settings;
        MainWindow window;

        // The name must be the object name of an existing action, as the result of findChild is
        // used directly; click and rows expect the same of theirs.
        void trigger(const char* action)
        {
            window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
        }
        void click(const char* button)
        {
            window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        }
        int rows(const char* table)
        {
            return window.findChild<QTableWidget*>(QString::fromLatin1(table))->rowCount();
        }
    };

    // Picks the entry of the language list that starts with the code.
    static ScriptedDialogs::Action chooseLanguage(const QString& code)
    {
        // The code is captured by value, since the action runs later, when the dialog is open. If
        // no entry starts with, say, "de - ", the dialog is accepted with the entry it had
        // preselected.
        return [code](QDialog& dialog) {
            auto& input = static_cast<QInputDialog&>(dialog);
            for (const QString& item : input.comboBoxItems())
                if (item.startsWith(code + " - "))
                    input.setTextValue(item);
            input.accept();
        };
    }

    // Reads the store through a QSettings of its own, independent of the records the window works
    // with.
    static QStringList storedKeys()
    {
        return QSettings(QString::fromLatin1(settingsOrganization),
                         QString::fromLatin1(settingsApplication))
            .allKeys();
    }

private slots:
    // Reset on both sides, so a test neither starts from settings left by another program run nor
    // leaves its own behind.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // The message comes in the language just chosen, not in the one the window was running in:
    // going from en to de already gives the German text.
    void languageChangeSpeaksTheNewLanguageAndCloses_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("to German")
            << "en"
            << "de"
            << "Norvak Hinweis"
            << "Sprache de gewählt.\n\nNorvak wird jetzt beendet, um die neue Sprache zu "
               "aktivieren. Bitte Norvak neu starten.";
        QTest::newRow("back to English")
            << "de"
            << "en"
            << "Norvak information"
            << "Language en selected.\n\nNorvak will close now to activate new language. Please "
               "restart Norvak.";
    }

    void languageChangeSpeaksTheNewLanguageAndCloses()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, chosen);
        QFETCH(QString, title);
        QFETCH(QString, text);
        StartupHarness::store("Language", loaded);
        // A stored dialog comment stands for the settings that a change of language has to drop.
        StartupHarness::store("commentsSpecialDialog/1", "a note");
        Window w;
        // Without show() the later check that the window is no longer visible would prove nothing.
        w.window.show();
        ScriptedDialogs dialogs;
        dialogs.then(chooseLanguage(chosen)).then(ScriptedDialogs::click("OK"));
        w.trigger("languageAction");
        // The language list and the closing message.
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(dialogs.lastPrompt().title, title);
        QCOMPARE(dialogs.lastPrompt().text, text);
        QVERIFY(!w.window.isVisible());
        QVERIFY(!StartupHarness::isStored("commentsSpecialDialog/1"));
        QCOMPARE(StartupHarness::stored("Language").toString(), chosen);
    }

    void sameLanguageOrCancelKeepsTheProgramOpen_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("same language") << false;
        QTest::newRow("cancelled") << true;
    }

    // The counterpart of the change: one prompt means that no closing message followed, and the
    // stored comment must survive.
    void sameLanguageOrCancelKeepsTheProgramOpen()
    {
        QFETCH(bool, cancel);
        StartupHarness::store("Language", "de");
        StartupHarness::store("commentsSpecialDialog/1", "a note");
        Window w;
        w.window.show();
        ScriptedDialogs dialogs;
        dialogs.then(cancel ? ScriptedDialogs::cancel() : chooseLanguage("de"));
        w.trigger("languageAction");
        QCOMPARE(dialogs.prompts().size(), 1);
        QVERIFY(w.window.isVisible());
        QVERIFY(StartupHarness::isStored("commentsSpecialDialog/1"));
    }

    void firstRunCountsEveryAnswerAsAChange()
    {
        // Start-up asked for the language, so nothing is stored yet.
        Window w;
        // Set only in memory. The answer is compared with the stored language, which is missing,
        // so even cancelling counts as choosing "en": the message appears, the window closes and
        // "en" is stored. With "de" stored, cancelling leaves the window open.
        currentSettings->language = "en";
        w.window.show();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel()).then(ScriptedDialogs::click("OK"));
        w.trigger("languageAction");
        // "Language en selected." is 21 characters long; the rest of the message is covered by the
        // test of the language change.
        QCOMPARE(dialogs.lastPrompt().text.left(21), QString("Language en selected."));
        QVERIFY(!w.window.isVisible());
        QCOMPARE(StartupHarness::stored("Language").toString(), QString("en"));
    }

    void clearSettingsEmptiesTheStoreAndForgetsTheProxyPassword()
    {
        StartupHarness::store("Language", "en");
        StartupHarness::store("Export/exportDirectory", "/tmp");
        MemoryCredentialStore credentials;
        credentials.writePassword(QString::fromLatin1(proxyPasswordCredential), "secret");
        Window w;
        {
            // The block ends the builder's life before the window acts on the database.
            DatasetBuilder kept(1);
        }
        w.window.show();
        ScriptedDialogs dialogs;
        // The first answer is for the question, the second for the message that the program will
        // close.
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        w.trigger("clearSettingsAction");
        QCOMPARE(dialogs.prompts()[0].text,
                 QString("Do you want to delete all settings?\n(The SQL database won't be "
                         "deleted.)"));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak information"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Clear settings. Norvak will close now. Please restart Norvak."));
        QVERIFY(!w.window.isVisible());
        // Closing wrote nothing back; the datasets are untouched.
        QCOMPARE(storedKeys(), QStringList());
        // The password is kept in the credential store and not among the settings keys, so it
        // needs a check of its own.
        QVERIFY(credentials.entries().isEmpty());
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList({"1"}));
    }

    void clearSettingsAnsweredNoKeepsEverything()
    {
        StartupHarness::store("Export/exportDirectory", "/tmp");
        MemoryCredentialStore credentials;
        credentials.writePassword(QString::fromLatin1(proxyPasswordCredential), "secret");
        Window w;
        w.window.show();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        w.trigger("clearSettingsAction");
        // Only the question was asked; the closing message did not follow.
        QCOMPARE(dialogs.prompts().size(), 1);
        QVERIFY(w.window.isVisible());
        QVERIFY(StartupHarness::isStored("Export/exportDirectory"));
        QCOMPARE(credentials.entries().size(), 1);
    }

    // Each row names either an action or a button and leaves the other empty, which is how the
    // test picks between trigger and click.
    void dialogsOfTheMenusAndButtons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("example generator") << "exampleGeneratorAction"
                                           << ""
                                           << "Example Generator";
        QTest::newRow("Norvak import") << ""
                                       << "importNorvakButton"
                                       << "Import from Norvak";
        QTest::newRow("about") << "aboutAction"
                               << ""
                               << "<h1>Norvak 2.4.9</h1>";
        QTest::newRow("translators") << "translatorsAction"
                                     << ""
                                     << "<h1>Translators";
    }

    // Each entry opens its dialog; the entries that change data rebuild the
    // tables afterwards.
    void dialogsOfTheMenusAndButtons()
    {
        QFETCH(QString, action);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        Window w;
        ScriptedDialogs dialogs;
        // Each dialog is cancelled at once, so only its opening is tested.
        dialogs.then(ScriptedDialogs::cancel());
        if (!action.isEmpty())
            w.trigger(qPrintable(action));
        else
            w.click(qPrintable(button));
        QCOMPARE(dialogs.prompts().size(), 1);
        const Prompt prompt = dialogs.lastPrompt();
        // Input dialogs are recognised by their whole title, the about boxes by the start of their
        // text, so "<h1>Translators" matches whatever follows it.
        QVERIFY2(prompt.title == shown || prompt.text.startsWith(shown), qPrintable(prompt.text));
    }

    void duplicateButtonCopiesAndShowsTheCopy()
    {
        Window w;
        {
            DatasetBuilder source(1, "Q1");
            source.student({"Lang", "Eva", "2009-01-02", "f"});
        }
        // The dataset was added behind the window's back, so the tables have to be refreshed
        // before the button is used.
        w.window.refreshTables();
        ScriptedDialogs dialogs;
        // The dataset is entered as "id - name". The copy gets the next id, 2, and its student
        // ends up in table_2_students.
        dialogs.then(ScriptedDialogs::enterText("1 - Q1"));
        w.click("duplicateButton");
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2"}));
        QCOMPARE(w.rows("datasetsTable"), 2);
        QCOMPARE(SqlRows::column("SELECT lastName FROM table_2_students"), QStringList({"Lang"}));
    }

    void maintenanceRebuildsTheTablesWhateverTheAnswer()
    {
        Window w;
        QCOMPARE(w.rows("datasetsTable"), 0);
        {
            // Added without a refresh, so the datasets table can reach one row only if the menu
            // entry rebuilds it, here even after the answer No.
            DatasetBuilder added(1, "Q1");
        }
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        w.trigger("reindexAction");
        QCOMPARE(w.rows("datasetsTable"), 1);
        // Yes brings a second dialog with the result, whose text depends on the database in use.
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Yes))
            .then(ScriptedDialogs::click("OK"));
        w.trigger("vacuumAction");
        QCOMPARE(dialogs.lastPrompt().text,
                 DatabaseFixture::onMariadb()
                     ? QString("Not needed on this database: the server keeps its indexes and "
                               "free space itself.")
                     : QString("Vacuum done"));
        QCOMPARE(w.rows("datasetsTable"), 1);
    }
};

// As the class has Q_OBJECT inside a .cpp file, its moc output has to be included below it.
NORVAK_TEST_MAIN(MenusTest)
#include "tst_menus.moc"
