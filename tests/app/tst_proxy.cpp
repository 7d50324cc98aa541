/*
 * Checks how stored settings, the credential store and typed answers become a QNetworkProxy. A
 * test first fills the settings through StartupHarness, creates a MemoryCredentialStore and queues
 * the answers in ScriptedDialogs, and then calls proxyFromSettings, setupProxy or a whole start.
 * The outcome is read from the returned proxy or from QNetworkProxy::applicationProxy, which is
 * shared by the whole process. Several tests also search the raw settings file for secrets that
 * must not appear in it.
 */
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "support/ContextTranslator.h"
#include "support/MemoryCredentialStore.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSettings>

namespace {

// Answers an input dialog: "cancel", or the text to enter. Records the
// label and whether the characters were hidden.
ScriptedDialogs::Action answer(const QString& text, QStringList* seen)
{
    // The action runs after answer() has returned, so the text is captured by value. Of the list
    // only the pointer is copied; the list must outlive the dialogs.
    return [=](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        // A failed check returns from this lambda only, not from the test function that queued it.
        QVERIFY(input);
        // The title is translated when the dialog appears, so the comparison also holds while a
        // test has a translator installed.
        QCOMPARE(input->windowTitle(), QCoreApplication::translate("QObject", "Norvak"));
        // With the echo mode added to the label, one comparison of the list covers wording, order
        // and hiding of the questions.
        const bool hidden = input->textEchoMode() == QLineEdit::Password;
        seen->append(input->labelText() + (hidden ? " (hidden)" : ""));
        // This word cannot be entered as a text. An empty text is a real answer: it is entered and
        // accepted, which is different from cancelling.
        if (text == "cancel") {
            input->reject();
            return;
        }
        input->setTextValue(text);
        input->accept();
    };
}

// Tests for null and not for empty: an empty text is stored as an empty value, and only a null one
// leaves the key out of the settings.
void storeIfGiven(const QString& key, const QString& value)
{
    if (!value.isNull())
        StartupHarness::store(key, value);
}

const QString credentialKey = QString::fromLatin1(proxyPasswordCredential);

} // namespace

class ProxyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void storedSettingsBecomeTheApplicationProxy_data()
    {
        // A null text is a key that is not stored.
        const QString none;
        // The first five columns are what is stored, the next two the answers given and the
        // questions expected, and the last five the resulting proxy.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<QString>("proxyHost");
        QTest::addColumn<int>("proxyPort");
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("proxyPassword");

        const QStringList bothQuestions = {"Enter Proxy User Name:",
                                           "Enter Proxy Password: (hidden)"};
        QTest::newRow("nothing stored")
            << none << none << none << none << none << QStringList() << QStringList()
            << int(QNetworkProxy::NoProxy) << "" << 0 << ""
            << "";
        // Host and port are stored but must not reach the proxy, and the empty user name and
        // password raise no question.
        QTest::newRow("no proxy ignores the rest")
            << "2"
            << "proxy.example"
            << "3128"
            << ""
            << "" << QStringList() << QStringList() << int(QNetworkProxy::NoProxy) << "" << 0 << ""
            << "";
        // This type does ask for user name and password, yet the stored host and port are dropped.
        QTest::newRow("default proxy asks both, no host or port")
            << "0"
            << "proxy.example"
            << "3128"
            << ""
            << "" << QStringList({"anna", "pw0"}) << bothQuestions
            << int(QNetworkProxy::DefaultProxy) << "" << 0 << "anna"
            << "pw0";
        QTest::newRow("http with everything stored")
            << "3"
            << "proxy.example"
            << "3128"
            << "bert"
            << "pw3" << QStringList() << QStringList() << int(QNetworkProxy::HttpProxy)
            << "proxy.example" << 3128 << "bert"
            << "pw3";
        QTest::newRow("socks with user asks only the password")
            << "1"
            << "socks.example"
            << "1080"
            << "carl"
            << "" << QStringList({"pw1"}) << QStringList({"Enter Proxy Password: (hidden)"})
            << int(QNetworkProxy::Socks5Proxy) << "socks.example" << 1080 << "carl"
            << "pw1";
        // The port is not stored in this row and comes out as 1080. An empty answer to the first
        // question does not suppress the second.
        QTest::newRow("empty user name accepted, password still asked")
            << "4"
            << "cache.example" << none << ""
            << "" << QStringList({"", "pw4"}) << bothQuestions
            << int(QNetworkProxy::HttpCachingProxy) << "cache.example" << 1080 << ""
            << "pw4";
        // Cancelling the first question does not skip the second; both values stay empty and the
        // proxy is still built with its host and port.
        QTest::newRow("both questions cancelled")
            << "5"
            << "ftp.example"
            << "21"
            << ""
            << "" << QStringList({"cancel", "cancel"}) << bothQuestions
            << int(QNetworkProxy::FtpCachingProxy) << "ftp.example" << 21 << ""
            << "";
        // The default of 1080 is for a missing key; a stored text that is no number becomes 0.
        QTest::newRow("port that is no number gives 0")
            << "3"
            << "proxy.example"
            << "abc"
            << "dora"
            << "pw" << QStringList() << QStringList() << int(QNetworkProxy::HttpProxy)
            << "proxy.example" << 0 << "dora"
            << "pw";
        // A proxy port has 16 bits, so 70000 - 65536 = 4464 remains.
        QTest::newRow("port above 16 bits wraps")
            << "3"
            << "proxy.example"
            << "70000"
            << "dora"
            << "pw" << QStringList() << QStringList() << int(QNetworkProxy::HttpProxy)
            << "proxy.example" << 4464 << "dora"
            << "pw";
    }
    void storedSettingsBecomeTheApplicationProxy()
    {
        QFETCH(QString, type);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        storeIfGiven("Proxy", type);
        storeIfGiven("Proxy Host", host);
        storeIfGiven("Proxy Port", port);
        storeIfGiven("Proxy User", user);
        MemoryCredentialStore credentials;
        // For an empty password no entry is written, so the store has nothing under this key and
        // the password question comes up where the type needs one.
        if (!password.isEmpty())
            credentials.writePassword(credentialKey, password);

        ScriptedDialogs dialogs;
        QStringList seen;
        // The dialogs run inside proxyFromSettings, so the answers have to be queued before the
        // call.
        for (const QString& text : answers)
            dialogs.then(answer(text, &seen));
        const QNetworkProxy proxy = proxyFromSettings();
        QCOMPARE(seen, questions);

        // QTEST compares with the column of the given name and needs the same type as that column,
        // hence the conversions of type and port to int.
        QTEST(int(proxy.type()), "proxyType");
        QTEST(proxy.hostName(), "proxyHost");
        QTEST(int(proxy.port()), "proxyPort");
        QTEST(proxy.user(), "proxyUser");
        QTEST(proxy.password(), "proxyPassword");
    }

    void setupInstallsTheApplicationProxy()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy Host", "proxy.example");
        StartupHarness::store("Proxy Port", 8080);
        StartupHarness::store("Proxy User", "hank");
        MemoryCredentialStore credentials;
        credentials.writePassword(credentialKey, "pw");
        ScriptedDialogs dialogs;
        // This call is compared by what it installs for the whole application, not by a return
        // value.
        setupProxy();
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QString("proxy.example"));
        QCOMPARE(proxy.port(), quint16(8080));
        QCOMPARE(proxy.user(), QString("hank"));
        QCOMPARE(proxy.password(), QString("pw"));
    }

    void incorrectTypeWarnsAndUsesNoProxy_data()
    {
        QTest::addColumn<QString>("type");
        // One number above the known types, one below them and one text that is no number; the
        // rows of the earlier table use 0 to 5.
        QTest::newRow("7") << "7";
        QTest::newRow("-1") << "-1";
        QTest::newRow("abc") << "abc";
    }
    void incorrectTypeWarnsAndUsesNoProxy()
    {
        QFETCH(QString, type);
        StartupHarness::store("Proxy", type);
        StartupHarness::store("Proxy Host", "proxy.example");
        MemoryCredentialStore credentials;
        const ContextTranslator translator({"Norvak"});
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")); // and no questions after it
        setupProxy();
        // A single prompt means that neither the user name nor the password was asked for after
        // the warning.
        QCOMPARE(dialogs.prompts().size(), 1);
        // The title is expected in the translator's marked form for the QObject context, the
        // message in plain text.
        QCOMPARE(dialogs.lastPrompt().title, ContextTranslator::marked("Norvak", "QObject"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Incorrect Proxy"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // The warning does not repair the setting: the bad value is still there afterwards, so it
        // is met again at the next reading.
        QCOMPARE(StartupHarness::stored("Proxy").toString(), type);
    }

    void answersAreNeverStored()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy Host", "proxy.example");
        MemoryCredentialStore credentials;
        {
            // The translator and this first script end with the block, before the second script is
            // created, so the later questions are asked without the translator.
            const ContextTranslator translator({"Norvak"});
            ScriptedDialogs dialogs;
            QStringList seen;
            dialogs.then(answer("typed-user", &seen)).then(answer("typed-secret", &seen));
            setupProxy(); // the answers see the titles translated
        }
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("typed-secret"));
        // The typed password goes into the running application only: neither the credential store
        // nor, as checked next, the settings file receives it.
        QVERIFY(credentials.entries().isEmpty());
        const QByteArray ini = StartupHarness::settingsFileContents();
        // Without this check an empty or unreadable file would pass the searches that follow.
        QVERIFY(!ini.isEmpty());
        QVERIFY(!ini.contains("typed-secret"));
        QVERIFY(!ini.contains("typed-user"));

        // The next start asks again.
        ScriptedDialogs dialogs;
        QStringList seen;
        dialogs.then(answer("cancel", &seen)).then(answer("cancel", &seen));
        setupProxy();
        // Two questions again, so neither of the earlier answers was picked up from anywhere.
        QCOMPARE(seen.size(), 2);
    }

    void passwordOfAWholeRunStaysOutOfTheSettingsFile()
    {
        // These values answer the startup questions in advance, leaving the memory warning as the
        // one dialog to click away.
        StartupHarness::store("Language", "en");
        StartupHarness::store("Terms of a licence", "accepted");
        StartupHarness::store("Data Privacy", "accepted");
        StartupHarness::store("Database Type", "Memory");
        StartupHarness::store("Proxy", 1);
        StartupHarness::store("Proxy User", "eve");
        MemoryCredentialStore credentials;
        credentials.writePassword(credentialKey, "kept-in-the-store");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK")); // the memory warning
        const StartupHarness::StartResult result = StartupHarness::start();
        QVERIFY(result.mainWindowShown);
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("kept-in-the-store"));
        const QByteArray ini = StartupHarness::settingsFileContents();
        // The moved counter shows that this run has written the file, so the searches below look
        // at its own output and not at the state before it.
        QVERIFY(ini.contains("seed=3")); // opening and closing each moved the counter on
        QVERIFY(!ini.contains("kept-in-the-store"));
        // Even the key must be absent, not just its value.
        QVERIFY(!ini.contains("Password"));
    }

    void legacyPasswordMovesIntoTheStore()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy User", "fred");
        StartupHarness::store("Proxy Password", "old-secret");
        MemoryCredentialStore credentials;
        ScriptedDialogs dialogs; // nothing asked
        setupProxy();
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("old-secret"));
        QCOMPARE(credentials.entries().value(credentialKey), QString("old-secret"));
        // Using the old password also moves it: it is written to the store, and the plain text key
        // is removed from the settings.
        QVERIFY(!StartupHarness::isStored("Proxy Password"));
        QVERIFY(!StartupHarness::settingsFileContents().contains("old-secret"));
    }

    void protectedPasswordWinsOverALegacyCopy()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy User", "fred");
        StartupHarness::store("Proxy Password", "stale");
        MemoryCredentialStore credentials;
        credentials.writePassword(credentialKey, "current");
        ScriptedDialogs dialogs;
        setupProxy();
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("current"));
        // The stored entry must not be overwritten by the old copy, which is deleted without being
        // used.
        QCOMPARE(credentials.entries().value(credentialKey), QString("current"));
        QVERIFY(!StartupHarness::settingsFileContents().contains("stale"));
    }

    void legacyPasswordWithoutStoreIsUsedAndReported()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy User", "fred");
        StartupHarness::store("Proxy Password", "old-secret");
        // Constructed with false, the store cannot take the password over. The plain text key is
        // then the sole copy, so it is used and kept, and the user gets a message about it.
        MemoryCredentialStore credentials(false);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        setupProxy();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QVERIFY(dialogs.lastPrompt().text.contains("unprotected"));
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("old-secret"));
        QCOMPARE(StartupHarness::stored("Proxy Password").toString(), QString("old-secret"));
    }

    void unreachableStoreAsksForThePassword()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy User", "gina");
        // No plain text key exists here either, so asking is all that is left. The user name is
        // stored, which leaves one question.
        MemoryCredentialStore credentials(false);
        ScriptedDialogs dialogs;
        QStringList seen;
        dialogs.then(answer("asked", &seen));
        setupProxy();
        QCOMPARE(seen, QStringList({"Enter Proxy Password: (hidden)"}));
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("asked"));
        QVERIFY(!StartupHarness::settingsFileContents().contains("asked"));
    }
};

NORVAK_TEST_MAIN(ProxyTest)
#include "tst_proxy.moc"
