/*
 * Operates the proxy settings dialog the way a user would and checks which values it shows, what
 * closing it writes and where the password ends up. The tests go through openProxy, which passes a
 * DialogScript to SettingsWindow::open: the change part works on the open dialog, way names how it
 * is closed, and the prompts met come back in order. Stored values have to be in place before that
 * call, because the dialog reads them while it is built. In the tests the MemoryCredentialStore is
 * created before the SettingsWindow, so it is destroyed after it.
 */
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"
#include "support/CloseWays.h"
#include "support/FindChild.h"
#include "support/MemoryCredentialStore.h"
#include "support/SettingsDialogRun.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const QString passwordCredential = QString::fromLatin1(proxyPasswordCredential);

const QString restartWarning =
    QStringLiteral("You must restart Norvak if you changed the settings!");

// Opens the dialog through the main window's action and answers it from the
// script, then the restart warning that closing it always shows.
QList<Prompt> openProxy(SettingsWindow& settings, DialogScript script)
{
    // The script is taken by value, so the caller's copy stays unchanged. The click is added at
    // the end because the restart warning comes last, after any message for which a test has put
    // its own action into afterwards.
    script.afterwards << ScriptedDialogs::click(QStringLiteral("OK"));
    return settings.open("proxyAction", script);
}

} // namespace

class ProxyDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { StartupHarness::reset(); }

    void nothingStored()
    {
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        const QList<Prompt> prompts = openProxy(
            settings, {.change = [](QDialog& dialog) {
                QCOMPARE(child<QComboBox>(dialog, "proxyTypeComboBox")->currentText(),
                         QString("NoProxy"));
                QCOMPARE(child<QLineEdit>(dialog, "proxyHostEdit")->text(), QString());
                // 1080 is what the dialog shows when no port is stored.
                QCOMPARE(child<QSpinBox>(dialog, "proxyPortSpinBox")->value(), 1080);
                QCOMPARE(child<QLineEdit>(dialog, "proxyUserEdit")->text(), QString());
                QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->text(), QString());
                QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->echoMode(),
                         QLineEdit::Password);
            }});
        // No warning before the dialog, only the restart warning after it.
        QCOMPARE(prompts.first().kind, QString("ProxyDialog"));
        // The dialog itself counts as a prompt with an empty text, which is why the lists of
        // expected texts contain a null string.
        QCOMPARE(promptTexts(prompts), QStringList({QString(), restartWarning}));
        // Closing writes the values on display even though the user changed nothing, so the
        // defaults become stored settings: type 2 is NoProxy, and the port is 1080.
        QCOMPARE(StartupHarness::stored("Proxy").toInt(), 2);
        QCOMPARE(StartupHarness::stored("Proxy Host").toString(), QString());
        QCOMPARE(StartupHarness::stored("Proxy Port").toInt(), 1080);
        QCOMPARE(StartupHarness::stored("Proxy User").toString(), QString());
        // An empty password field creates no entry in the store.
        QVERIFY(credentials.entries().isEmpty());
        QVERIFY(!currentSettings->proxyGeometry.isEmpty());
    }

    void everyWayOfClosingWritesEverything_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("type");
        // Two rows for each way of closing. Those with NoProxy check that host, port, user and
        // password are written even when no proxy is in use.
        for (const QString& way : CloseWays::names()) {
            QTest::addRow("%s, HttpProxy", qPrintable(way)) << way << 3;
            QTest::addRow("%s, NoProxy", qPrintable(way)) << way << 2;
        }
    }
    void everyWayOfClosingWritesEverything()
    {
        QFETCH(QString, way);
        QFETCH(int, type);
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        const QList<Prompt> prompts = openProxy(
            settings,
            {.change =
                 [type](QDialog& shown) {
                     // The index in the combo box is also the number stored under "Proxy", so the
                     // order of its items must not change: 3 has to remain HttpProxy.
                     child<QComboBox>(shown, "proxyTypeComboBox")->setCurrentIndex(type);
                     child<QLineEdit>(shown, "proxyHostEdit")->setText("proxy.school.example");
                     child<QSpinBox>(shown, "proxyPortSpinBox")->setValue(3128);
                     child<QLineEdit>(shown, "proxyUserEdit")->setText("teacher");
                     // Typed key by key like real input. The quote checks that the password
                     // reaches the store character for character.
                     QTest::keyClicks(child<QLineEdit>(shown, "proxyPasswordEdit"), "s3cret'pw");
                 },
             .way = way});
        QCOMPARE(StartupHarness::stored("Proxy").toInt(), type);
        QCOMPARE(StartupHarness::stored("Proxy Host").toString(), QString("proxy.school.example"));
        QCOMPARE(StartupHarness::stored("Proxy Port").toInt(), 3128);
        QCOMPARE(StartupHarness::stored("Proxy User").toString(), QString("teacher"));
        QCOMPARE(credentials.entries().value(passwordCredential), QString("s3cret'pw"));
        QVERIFY(!StartupHarness::stored("Proxy Password").isValid());
        // The search uses just the part before the quote, so it would find the password even if
        // the file wrote the quote in an escaped form.
        QVERIFY(!StartupHarness::settingsFileContents().contains("s3cret"));
        QCOMPARE(promptTexts(prompts), QStringList({QString(), restartWarning}));
    }

    // Escape typed into a field reaches the dialog as well.
    void escapeInAFieldStoresTheSettings()
    {
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        openProxy(settings, {.change =
                                 [](QDialog& shown) {
                                     child<QSpinBox>(shown, "proxyPortSpinBox")->setValue(8080);
                                     auto* host = child<QLineEdit>(shown, "proxyHostEdit");
                                     QTest::keyClicks(host, "cache.example");
                                     // This key press already closes the dialog from inside the
                                     // change step, so way is a null string and the script adds no
                                     // closing of its own.
                                     QTest::keyClick(host, Qt::Key_Escape);
                                 },
                             .way = QString()});
        QCOMPARE(StartupHarness::stored("Proxy Host").toString(), QString("cache.example"));
        QCOMPARE(StartupHarness::stored("Proxy Port").toInt(), 8080);
    }

    void storedValuesAreShown()
    {
        StartupHarness::store("Proxy", 1);
        StartupHarness::store("Proxy Host", "socks.example");
        StartupHarness::store("Proxy Port", 1081);
        StartupHarness::store("Proxy User", "student");
        MemoryCredentialStore credentials;
        credentials.writePassword(passwordCredential, "from the store");
        SettingsWindow settings;
        const QList<Prompt> prompts = openProxy(
            settings, {.change = [](QDialog& dialog) {
                QCOMPARE(child<QComboBox>(dialog, "proxyTypeComboBox")->currentText(),
                         QString("Socks5Proxy"));
                QCOMPARE(child<QLineEdit>(dialog, "proxyHostEdit")->text(),
                         QString("socks.example"));
                QCOMPARE(child<QSpinBox>(dialog, "proxyPortSpinBox")->value(), 1081);
                QCOMPARE(child<QLineEdit>(dialog, "proxyUserEdit")->text(), QString("student"));
                QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->text(),
                         QString("from the store"));
            }});
        // With the dialog as the first prompt, no warning about these values came before it.
        QCOMPARE(prompts.first().kind, QString("ProxyDialog"));
    }

    void badStoredValuesWarnOnOpening_data()
    {
        // QVariant columns let a row store either a number or a text under the same key.
        QTest::addColumn<QVariant>("port");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("shownPort");
        QTest::addColumn<int>("shownType");
        // A port that is too high is cut to the upper limit of 9999, while one that is too low or
        // no number becomes 0, as the next two rows show.
        QTest::newRow("port 20000") << QVariant(20000) << QVariant(3) << "Incorrect Proxy Port\n"
                                    << 9999 << 3;
        QTest::newRow("port abc") << QVariant("abc") << QVariant(3) << "Incorrect Proxy Port\n"
                                  << 0 << 3;
        QTest::newRow("port -1") << QVariant(-1) << QVariant(0) << "Incorrect Proxy Port\n"
                                 << 0 << 0;
        // The limit itself is valid and opens without a warning.
        QTest::newRow("port 9999") << QVariant(9999) << QVariant(5) << "" << 9999 << 5;
        // Two bad values share one warning with a line for each. The port is cut to 9999, and the
        // type falls back to 2, NoProxy.
        QTest::newRow("type 9, port 70000") << QVariant(70000) << QVariant(9)
                                            << "Incorrect Proxy Port\nIncorrect Proxy" << 9999 << 2;
        QTest::newRow("type -1") << QVariant(8080) << QVariant(-1) << "Incorrect Proxy" << 8080
                                 << 2;
        // A text falls back to 2 as well and not to 0, which a plain conversion to int would give
        // and which stands for another type.
        QTest::newRow("type abc") << QVariant(8080) << QVariant("abc") << "Incorrect Proxy" << 8080
                                  << 2;
    }
    void badStoredValuesWarnOnOpening()
    {
        QFETCH(QVariant, port);
        QFETCH(QVariant, type);
        QFETCH(QString, warning);
        QFETCH(int, shownPort);
        QFETCH(int, shownType);
        StartupHarness::store("Proxy Port", port);
        StartupHarness::store("Proxy", type);
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        DialogScript script{
            .change =
                [=](QDialog& dialog) {
                    QCOMPARE(child<QSpinBox>(dialog, "proxyPortSpinBox")->value(), shownPort);
                    QCOMPARE(child<QComboBox>(dialog, "proxyTypeComboBox")->currentIndex(),
                             shownType);
                },
            .way = QStringLiteral("Escape")};
        QStringList texts{QString(), restartWarning};
        // The click is queued only if a warning is expected, and its text goes in front, since the
        // warning precedes the dialog in the list of prompts.
        if (!warning.isEmpty()) {
            script.beforeOpening << ScriptedDialogs::click(QStringLiteral("OK"));
            texts.prepend(warning);
        }
        const QList<Prompt> prompts = openProxy(settings, script);
        // The warning comes while the dialog is built, before it shows.
        QCOMPARE(promptTexts(prompts), texts);
        if (!warning.isEmpty())
            QCOMPARE(prompts.first().title, QString("Norvak"));
        // Closing with Escape writes the corrected values back: a stored 20000 has become 9999, so
        // the next opening has nothing to warn about.
        QCOMPARE(StartupHarness::stored("Proxy Port").toInt(), shownPort);
        QCOMPARE(StartupHarness::stored("Proxy").toInt(), shownType);
    }

    void plainTextPasswordMovesIntoTheCredentialStore()
    {
        StartupHarness::store("Proxy", 3);
        StartupHarness::store("Proxy Password", "old plain");
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        openProxy(settings, {.change =
                                 [](QDialog& dialog) {
                                     // The old plain text password fills the field like any other,
                                     // so closing without an edit must not lose it.
                                     QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->text(),
                                              QString("old plain"));
                                 },
                             .way = QStringLiteral("close box")});
        QCOMPARE(credentials.entries().value(passwordCredential), QString("old plain"));
        QVERIFY(!StartupHarness::stored("Proxy Password").isValid());
        QVERIFY(!StartupHarness::settingsFileContents().contains("old plain"));
    }

    void credentialStoreWinsOverThePlainTextKey()
    {
        // Both places hold a password here. The one in the credential store is shown and kept, and
        // the plain text copy is gone after closing.
        StartupHarness::store("Proxy Password", "old plain");
        MemoryCredentialStore credentials;
        credentials.writePassword(passwordCredential, "kept safe");
        SettingsWindow settings;
        openProxy(settings, {.change = [](QDialog& dialog) {
                      QCOMPARE(child<QLineEdit>(dialog, "proxyPasswordEdit")->text(),
                               QString("kept safe"));
                  }});
        QCOMPARE(credentials.entries().value(passwordCredential), QString("kept safe"));
        QVERIFY(!StartupHarness::settingsFileContents().contains("old plain"));
    }

    void emptiedPasswordLeavesNone()
    {
        MemoryCredentialStore credentials;
        credentials.writePassword(passwordCredential, "forget me");
        SettingsWindow settings;
        const QList<Prompt> prompts =
            openProxy(settings, {.change = [](QDialog& shown) {
                          child<QLineEdit>(shown, "proxyPasswordEdit")->clear();
                      }});
        // The entry has to be removed, not stored as an empty text. contains() tells these apart,
        // while value() would return an empty string for both.
        QVERIFY(!credentials.entries().contains(passwordCredential));
        QCOMPARE(promptTexts(prompts).count(restartWarning), 1);
    }

    // Without a reachable credential store the password is not kept at all,
    // least of all in the clear, and the user hears so.
    void unreachableCredentialStore()
    {
        StartupHarness::store("Proxy Password", "old plain");
        MemoryCredentialStore credentials(false);
        SettingsWindow settings;
        const QList<Prompt> prompts =
            openProxy(settings, {.change =
                                     [](QDialog& shown) {
                                         auto* password =
                                             child<QLineEdit>(shown, "proxyPasswordEdit");
                                         // The old password can still be read from the settings
                                         // and is shown, although the store cannot be reached.
                                         QCOMPARE(password->text(), QString("old plain"));
                                         password->setText("new secret");
                                     },
                                 .afterwards = {ScriptedDialogs::click(QStringLiteral("OK"))}});
        const QStringList texts = promptTexts(prompts);
        // Three texts: the empty one of the dialog, the message that the password is not kept, and
        // the restart warning. The first "OK" comes from afterwards above, the second from
        // openProxy.
        QCOMPARE(texts.size(), 3);
        QVERIFY(texts.at(1).contains("will ask for it at the next start"));
        QCOMPARE(texts.at(2), restartWarning);
        // The old key is removed too, so after closing neither the new nor the old password is
        // left in the settings.
        QVERIFY(!StartupHarness::stored("Proxy Password").isValid());
        QVERIFY(!StartupHarness::settingsFileContents().contains("new secret"));
        QVERIFY(!StartupHarness::settingsFileContents().contains("old plain"));
    }

    void geometryComesBack()
    {
        MemoryCredentialStore credentials;
        SettingsWindow settings;
        openProxy(settings, {.change = [](QDialog& shown) {
                      shown.setGeometry(20, 30, 520, 300);
                  }});
        // The same window opens the dialog a second time, so the size must have been kept when the
        // first one closed.
        openProxy(settings, {.change = [](QDialog& again) {
                      // Only the size is compared, as the window system may place a window
                      // somewhere other than asked.
                      QCOMPARE(again.geometry().size(), QSize(520, 300));
                  }});
    }
};

NORVAK_TEST_MAIN(ProxyDialogTest)
#include "tst_proxydialog.moc"
