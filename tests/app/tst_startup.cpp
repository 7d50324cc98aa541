/*
 * Runs the whole program start against scripted dialogs and checks which dialogs appear, in which
 * order, and what the start leaves behind. Each test first prepares stored settings and, where
 * needed, something at the database path. It then queues one answer per expected dialog in
 * ScriptedDialogs and calls StartupHarness::start(), whose optional callback receives the main
 * window. Afterwards it compares the recorded prompts, the exit code and the stored settings.
 * Since settings and database outlive a start, init() and cleanup() reset them around every test,
 * and tests about a second start rely on them being kept in between.
 */
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "support/Capture.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QDir>
#include <QInputDialog>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// One expected dialog of a start: its title and how the user answers it.
struct Step {
    // Takes no part in choosing the answer: answers are given by position, and the titles are
    // compared after the start has ended.
    QString title;
    QString answer; // a button text, "Escape" or "Close"
};
using Steps = QList<Step>;

// "Escape" and "Close" are reserved words here; anything else is taken as a button label and must
// match the language of the dialog.
ScriptedDialogs::Action act(const QString& answer)
{
    if (answer == "Escape")
        return ScriptedDialogs::pressEscape();
    if (answer == "Close")
        return ScriptedDialogs::closeWindow();
    return ScriptedDialogs::click(answer);
}

// Skips both acceptance dialogs for tests that are about later steps. The stored value matters,
// not just the key: returnKeyAccepts() stores another text and is asked again.
void acceptBoth()
{
    StartupHarness::store("Terms of a licence", "accepted");
    StartupHarness::store("Data Privacy", "accepted");
}

// The single line a start prints to standard output, with the path in the platform's own
// separators. It is computed because the path differs with each build directory.
QString executableLine()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) + "\n";
}

const QString databaseNotFound = "Database not found.";

} // namespace

// Makes the list usable as a test data column. It stands outside the unnamed namespace because the
// macro specialises a template of the global namespace.
Q_DECLARE_METATYPE(Steps)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        StartupHarness::reset();
        // Without a stored language the first dialog would be the language choice, and every
        // script would be off by one answer.
        StartupHarness::store("Language", "en");
    }
    void cleanup() { StartupHarness::reset(); }

    void orderAndExitCodes_data()
    {
        QTest::addColumn<QString>("database"); // what lies at the database path
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("termsStored");
        QTest::addColumn<bool>("privacyStored");
        QTest::addColumn<QString>("typeAfter"); // stored "Database Type", "" for none

        const Step terms{"Licence Terms", "Accept"};
        const Step privacy{"Data Privacy", "Accept"};
        // Serves versions 6, 8 and "abc" alike, so it covers any mismatch in this table, not only
        // older versions. The notice about a missing database carries the same title, so the title
        // alone does not tell the two apart.
        const Step olderVersion{"Norvak", "OK"};
        // This question has no window title. "No" ends the start with code 0 and leaves the
        // database type unset, while "Yes" in the "abc" row stores "Memory"; neither opens the
        // main window.
        const Step keepDatabase{"", "No"};
        QTest::newRow("accepted") << "none" << Steps{terms, privacy, {"Norvak", "OK"}} << 0 << true
                                  << true << true << "";
        // Reject, Escape and closing the window all have to count as a refusal: exit code 0, no
        // second question and nothing stored.
        QTest::newRow("terms rejected")
            << "none" << Steps{{"Licence Terms", "Reject"}} << 0 << false << false << false << "";
        QTest::newRow("terms escaped")
            << "none" << Steps{{"Licence Terms", "Escape"}} << 0 << false << false << false << "";
        QTest::newRow("terms closed")
            << "none" << Steps{{"Licence Terms", "Close"}} << 0 << false << false << false << "";
        // The accepted terms stay stored although the start ends here, which is what lets a later
        // start ask for the privacy policy alone.
        QTest::newRow("privacy rejected") << "none" << Steps{terms, {"Data Privacy", "Reject"}} << 0
                                          << false << true << false << "";
        QTest::newRow("privacy escaped") << "none" << Steps{terms, {"Data Privacy", "Escape"}} << 0
                                         << false << true << false << "";
        QTest::newRow("version 6") << "6" << Steps{terms, privacy, olderVersion, keepDatabase} << 0
                                   << false << true << true << "";
        QTest::newRow("version 8") << "8" << Steps{terms, privacy, olderVersion, keepDatabase} << 0
                                   << false << true << true << "";
        QTest::newRow("version abc") << "abc" << Steps{terms, privacy, olderVersion, {"", "Yes"}}
                                     << 0 << false << true << true << "Memory";
        QTest::newRow("version 7")
            << "7" << Steps{terms, privacy} << 0 << true << true << true << "";
        // A database that cannot be opened is the only case in this table with exit code 1. The
        // type is switched to "Memory" all the same, so the stored setting changes even though no
        // window opens.
        QTest::newRow("directory as database file")
            << "directory" << Steps{terms, privacy, {"Database Error", "OK"}} << 1 << false << true
            << true << "Memory";
        QTest::newRow("garbage file")
            << "garbage" << Steps{terms, privacy, {"Database Error", "OK"}} << 1 << false << true
            << true << "Memory";
    }
    void orderAndExitCodes()
    {
        QFETCH(QString, database);
        QFETCH(Steps, steps);
        const QString file = StartupHarness::defaultDatabaseFile();
        if (database == "directory") {
            // Creates a directory at the very path of the database file, so that opening it as a
            // file must fail.
            QDir().mkpath(file);
        } else if (database == "garbage") {
            // QFile does not create missing parent directories, so the open below would fail
            // without this.
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(4096, '\x5a'));
        } else if (database != "none") {
            // "abc" is stored as text and the other versions as integers, so "7" arrives as the
            // number 7. That way the table covers a version of the wrong type as well as wrong
            // numbers.
            StartupHarness::createDatabaseFile(
                file, database == "abc" ? QVariant("abc") : QVariant(database.toInt()));
        }

        ScriptedDialogs dialogs;
        // All answers have to be queued before the start, because the dialogs appear while start()
        // is still running.
        for (const Step& step : steps)
            dialogs.then(act(step.answer));
        const StartupHarness::StartResult result = StartupHarness::start();

        QStringList titles;
        for (const Prompt& prompt : dialogs.prompts())
            titles << prompt.title;
        QStringList expected;
        for (const Step& step : steps)
            expected << step.title;
        // Comparing the complete lists catches a missing, an extra and a misplaced dialog alike.
        QCOMPARE(titles, expected);
        QTEST(result.exitCode, "exitCode");
        QTEST(result.mainWindowShown, "mainWindow");
        QTEST(StartupHarness::isStored("Terms of a licence"), "termsStored");
        QTEST(StartupHarness::isStored("Data Privacy"), "privacyStored");
        QTEST(StartupHarness::stored("Database Type").toString(), "typeAfter");
        // Applies to the rows with a refusal; the "accepted" row also begins without a file, but
        // goes on to the main window and is left out.
        if (database == "none" && !result.mainWindowShown)
            QVERIFY(!QFile::exists(file)); // no database work before the acceptance
    }

    void acceptanceQuestionText()
    {
        ScriptedDialogs dialogs;
        // Rejecting the second dialog ends the start after both texts have been shown, so no
        // database is needed.
        dialogs.then(ScriptedDialogs::click("Accept")).then(ScriptedDialogs::click("Reject"));
        StartupHarness::start();
        const Prompt terms = dialogs.prompts().at(0);
        QCOMPARE(terms.kind, QString("QDialog"));
        QCOMPARE(terms.buttons, QStringList({"Reject", "Accept"}));
        QVERIFY(terms.text.startsWith("You are only allowed to use this software if you accept "
                                      "the licence terms.\nDo you accept these terms?\n\n"
                                      "----------\n\nNorvak - terms of use\n"));
        QVERIFY(terms.text.endsWith("do not use the program.\n"));
        const Prompt privacy = dialogs.prompts().at(1);
        QVERIFY(privacy.text.startsWith("You are only allowed to use this software if you accept "
                                        "the data privacy policy.\nDo you accept these terms?\n\n"
                                        "----------\n\nNorvak - data privacy policy\n"));
        QVERIFY(privacy.text.contains("information server"));
    }

    void returnKeyAccepts()
    {
        acceptBoth();
        // Overwrites one of the two values just stored. The terms remain accepted, so the privacy
        // policy is the first dialog, and a value other than "accepted" must not pass as consent.
        StartupHarness::store("Data Privacy", "not accepted");
        StartupHarness::store("Database Type", "Memory");
        ScriptedDialogs dialogs;
        // The key goes to the dialog itself and not to a button, so this checks what Return does
        // by default.
        dialogs.then([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); })
            .then(ScriptedDialogs::click("OK"));
        QCOMPARE(StartupHarness::start().mainWindowShown, true);
        QCOMPARE(StartupHarness::stored("Data Privacy").toString(), QString("accepted"));
    }

    void missingTextIsNamed_data()
    {
        QTest::addColumn<QString>("missingLine");
        QTest::newRow("terms") << "Can't open file 'licensing.txt'.\n";
        QTest::newRow("privacy") << "Can't open file 'dataPrivacy.txt'.\n";
    }
    void missingTextIsNamed()
    {
        QFETCH(QString, missingLine);
        // The resource path leads to no text, so the caller's replacement line has to appear in
        // its place, below the unchanged question.
        QCOMPARE(acceptanceText("First line.", ":/README/none.txt", missingLine),
                 "First line.\nDo you accept these terms?\n\n----------\n\n" + missingLine);
    }

    void secondStartAsksNothing()
    {
        {
            // The block ends the first script before the second one is created, so that two
            // scripts never compete for the same dialogs.
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::click("Accept"))
                .then(ScriptedDialogs::click("Accept"))
                .then(ScriptedDialogs::click("OK"));
            QVERIFY(StartupHarness::start().mainWindowShown);
        }
        // Both starts share one process, so the database connections of the first are removed
        // before the second opens its own.
        StartupHarness::removeConnections();
        // The script stays empty: this start has to reach the main window without a single answer.
        ScriptedDialogs dialogs;
        const StartupHarness::StartResult result = StartupHarness::start();
        QVERIFY(result.mainWindowShown);
        QCOMPARE(result.exitCode, 0);
    }

    void rejectedPrivacyIsAskedAgainAlone()
    {
        {
            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::click("Accept")).then(ScriptedDialogs::click("Reject"));
            QCOMPARE(StartupHarness::start().exitCode, 0);
        }
        ScriptedDialogs dialogs;
        // One answer is enough to tell the cases apart. If the terms were asked again, they would
        // take this Reject and the last title would be theirs.
        dialogs.then(ScriptedDialogs::click("Reject"));
        QCOMPARE(StartupHarness::start().exitCode, 0);
        QCOMPARE(dialogs.lastPrompt().title, QString("Data Privacy"));
    }

    void firstStartInOrder()
    {
        // Also removes the language that init() stored, so the language choice comes first.
        StartupHarness::reset(); // nothing stored at all
        StdoutCapture out;
        MessageCapture log;
        ScriptedDialogs dialogs;
        // The expected value is empty, so the variable starts with some other text; otherwise a
        // callback that never ran would pass unnoticed.
        QByteArray printedBeforeLanguage = "unset";
        QByteArray printedBeforeTerms;
        dialogs
            .then([&](QDialog& dialog) {
                printedBeforeLanguage = out.output();
                auto* input = qobject_cast<QInputDialog*>(&dialog);
                QVERIFY(input);
                // The list shows code and name, but only the code "en" is expected in the store.
                input->setTextValue("en - English");
                input->accept();
            })
            .then([&](QDialog& dialog) {
                printedBeforeTerms = out.output();
                ScriptedDialogs::click("Accept")(dialog);
            })
            .then(ScriptedDialogs::click("Accept"))
            .then(ScriptedDialogs::click("OK"));
        const StartupHarness::StartResult result = StartupHarness::start();

        QStringList titles;
        for (const Prompt& prompt : dialogs.prompts())
            titles << prompt.title;
        QCOMPARE(titles,
                 QStringList({"Change Language", "Licence Terms", "Data Privacy", "Norvak"}));
        QVERIFY(dialogs.prompts().at(3).text.startsWith(databaseNotFound));
        QCOMPARE(printedBeforeLanguage, QByteArray());
        // The path is printed between the language choice and the terms: nothing had been printed
        // at the first dialog, and the line is there at the second.
        QCOMPARE(QString::fromLocal8Bit(printedBeforeTerms), executableLine());
        QCOMPARE(QString::fromLocal8Bit(out.output()), executableLine()); // one line only
        QVERIFY(log.contains("Creating Database."));
        QVERIFY(result.mainWindowShown);
        QCOMPARE(StartupHarness::stored("Language").toString(), QString("en"));
        QVERIFY(QFileInfo(StartupHarness::defaultDatabaseFile()).isFile());
    }

    void cancelledLanguageStillStarts()
    {
        StartupHarness::reset();
        // The second reset also cleared the acceptance, so it is stored again to keep those two
        // dialogs out of the script.
        acceptBoth();
        StartupHarness::store("Database Type", "Memory");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel())
            .then(ScriptedDialogs::click("OK")) // "Translation not found."
            .then(ScriptedDialogs::click("OK"));
        QVERIFY(StartupHarness::start().mainWindowShown);
        QCOMPARE(dialogs.prompts().at(1).text, QString("Translation not found."));
        QVERIFY(!StartupHarness::isStored("Language")); // asked again next time
    }

    void germanStartShowsGermanTerms()
    {
        StartupHarness::store("Language", "de");
        ScriptedDialogs dialogs;
        // The buttons are translated too, so the script has to click the German label.
        dialogs.then(ScriptedDialogs::click("Ablehnen"));
        QCOMPARE(StartupHarness::start().exitCode, 0);
        const Prompt terms = dialogs.lastPrompt();
        QCOMPARE(terms.title, QString("Lizenzbedingungen"));
        QCOMPARE(terms.buttons, QStringList({"Ablehnen", "Akzeptieren"}));
        QVERIFY(terms.text.contains("Norvak - Nutzungsbedingungen\n"));
        QVERIFY(!StartupHarness::isStored("Terms of a licence"));
    }

    void arabicOpensRightToLeft()
    {
        StartupHarness::store("Language", "ar");
        StartupHarness::store("LanguageRTL", true);
        StartupHarness::store("Database Type", "Memory");
        acceptBoth();
        ScriptedDialogs dialogs;
        // This and the window's direction below start at the opposite of the expected value, so a
        // callback that does not run fails the comparison.
        Qt::LayoutDirection duringDialogs = Qt::RightToLeft;
        dialogs
            .then(ScriptedDialogs::click("OK")) // "Translation not found."
            .then([&](QDialog& dialog) {
                duringDialogs = QGuiApplication::layoutDirection();
                ScriptedDialogs::click("OK")(dialog);
            });
        Qt::LayoutDirection window = Qt::LeftToRight;
        QVERIFY(StartupHarness::start([&](MainWindow& shown) {
                    window = shown.layoutDirection();
                }).mainWindowShown);
        // Without a translation the dialogs stay left to right, although the stored switch turns
        // the main window around.
        QCOMPARE(duringDialogs, Qt::LeftToRight);
        QCOMPARE(window, Qt::RightToLeft);
    }

    void closingWritesTheChangedSettings()
    {
        acceptBoth();
        StartupHarness::store("Database Type", "Memory");
        StartupHarness::store("MainWindow/seed", 41);
        StartupHarness::store("Export/Kurs42", false);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        int orvoSwitches = 0;
        // Starts as true, so the check below passes only if the action was found and is unchecked.
        bool kurs42Checked = true;
        const StartupHarness::StartResult result = StartupHarness::start([&](MainWindow& window) {
            window.resize(640, 480);
            const auto actions = window.findChildren<QAction*>();
            for (QAction* action : actions) {
                if (!action->isCheckable())
                    continue;
                // Menu texts can hold "&" as a shortcut mark in the middle of a word. text()
                // returns a copy, so removing it leaves the menu as it is.
                if (action->text().remove('&').contains("Orvo")) {
                    ++orvoSwitches;
                    action->setChecked(false);
                }
                if (action->text().remove('&').contains("Kurs42"))
                    kurs42Checked = action->isChecked();
            }
        });
        QVERIFY(result.mainWindowShown);
        // Exactly one checkable action may match; with none, the stored value below would have no
        // click behind it.
        QCOMPARE(orvoSwitches, 1);
        QVERIFY(!kurs42Checked); // the window opened with the stored switch
        // Opening the window moved the counter on, the close once more.
        QCOMPARE(StartupHarness::stored("MainWindow/seed").toInt(), 43);
        QVERIFY(!StartupHarness::stored("MainWindow/geometry").toByteArray().isEmpty());
        QCOMPARE(StartupHarness::stored("Export/Orvo").toBool(), false);
        QVERIFY(!StartupHarness::isStored("Export/Norvak_csv")); // unchanged, not written
    }

    void clearedSettingsAreNotWrittenBack()
    {
        acceptBoth();
        StartupHarness::store("Database Type", "Memory");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // Turning the flag off while the window is open suppresses the write at closing. The
        // counter then stands at 2 after one step, not at 3 after two.
        StartupHarness::start([](MainWindow& window) { window.writeSettingsOnClose = false; });
        // Only the window's own step of the counter at opening is stored.
        QCOMPARE(StartupHarness::stored("MainWindow/seed").toInt(), 2);
        QVERIFY(!StartupHarness::isStored("MainWindow/geometry"));
    }

    void identityOfTheApplication()
    {
        acceptBoth();
        StartupHarness::store("Database Type", "Memory");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        StartupHarness::start();
        QCOMPARE(QCoreApplication::applicationName(), QString("Norvak"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("2.4.9"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Tovrane"));
        QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

NORVAK_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
