/*
 * Runs InformationCheck against a local HTTPS server and compares the dialogs it shows, the paths
 * it requests and the settings it leaves behind. openssl makes one certificate for the whole run;
 * init then empties the settings, starts a new server and stores its address for the check to
 * read. A test sets the routes, scripts the dialog answers and calls run, which connects a network
 * manager to the check, waits for a given number of replies and returns the prompts as "title:
 * text". A notice has the form id|text| and is followed by a request for version.txt.
 */
#include "mainwindow/InformationCheck.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <functional>

namespace {

// A canned answer. Tests fill it by position as {status, body, location}, so the order of the
// fields matters; a Location header is sent only when location is not empty.
struct Route {
    int status = 200;
    QByteArray body;
    QByteArray location;
};

// A small HTTPS server on 127.0.0.1 that answers fixed routes and records
// what it was asked.
class HttpsServer : public QObject {
public:
    HttpsServer(const QSslCertificate& certificate, const QSslKey& key)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(key);
        // The server asks the client for no certificate; the checking under test happens on the
        // client's side.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        // One signal may stand for several waiting connections, so the loop drains the queue until
        // nextPendingConnection returns null.
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (auto* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection()))
                connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
        });
        // Port 0 lets the system pick a free port, so two servers can run side by side; port()
        // tells which one it was.
        server.listen(QHostAddress::LocalHost, 0);
    }

    int port() const { return server.serverPort(); }

    QMap<QString, Route> routes;
    QStringList paths;
    QList<QByteArray> userAgents;

private:
    // A request may arrive in pieces, so they gather in the socket's buffer until the blank line
    // that ends the headers. The path is the second word of the first line: "GET
    // /Norvak/version.txt HTTP/1.1" gives "/Norvak/version.txt".
    void serve(QSslSocket* socket)
    {
        QByteArray& buffer = buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = buffer.split('\n');
        const QString path = QString::fromLatin1(lines.first().split(' ').value(1));
        paths << path;
        // HTTP ignores the case of header names, hence toLower(). "user-agent:" has 11 characters,
        // and trimmed() drops the blank after it and the carriage return that splitting at the
        // line feed leaves behind.
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                userAgents << line.mid(11).trimmed();
        // A path without a route is still recorded and gets a 404, so a test makes a request fail
        // by leaving its route out.
        const Route route = routes.value(path, Route{404, "missing", {}});
        QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
        if (!route.location.isEmpty())
            response += "Location: " + route.location + "\r\n";
        // Closing after each response puts the next request on a new socket with an empty buffer,
        // so old headers are not read twice.
        response += "Content-Length: " + QByteArray::number(route.body.size()) +
                    "\r\nConnection: close\r\n\r\n" + route.body;
        socket->write(response);
        // Sends what write() has queued before it closes; abort() would drop it.
        socket->disconnectFromHost();
    }

    QSslServer server;
    QHash<QSslSocket*, QByteArray> buffers;
};

// Opens the program's own settings anew on each call. A value set on the temporary is written out
// when it is destroyed at the end of the statement.
QSettings store()
{
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

} // namespace

class InformationCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir certificateDir;
    QSslCertificate certificate;
    QSslKey key;
    // The default configuration as it was before the tests, without the test certificate among its
    // authorities.
    QSslConfiguration untrusting;
    // Remade by init for each test and data row, so paths and userAgents start empty.
    std::unique_ptr<HttpsServer> server;
    // A widget member needs a QApplication that already exists when the test object is built.
    QWidget window;

    using Send = std::function<void(QNetworkAccessManager&, InformationCheck&)>;

    // Runs the check (or the given requests on its manager) until the given
    // number of replies has arrived.
    QStringList run(ScriptedDialogs& dialogs, int replies, const Send& send = {})
    {
        // Declared before the check, so that the check is destroyed first, while the manager it
        // was given still exists.
        QNetworkAccessManager manager;
        InformationCheck check(&window, &manager);
        connect(&manager, &QNetworkAccessManager::finished, &check,
                &InformationCheck::replyFinished);
        connect(&manager, &QNetworkAccessManager::sslErrors, &check, &InformationCheck::sslErrors);
        // Connected after the check's own slots, so a reply is counted only once replyFinished has
        // returned for it.
        QSignalSpy finished(&manager, &QNetworkAccessManager::finished);
        if (send)
            send(manager, check);
        else
            check.start();
        // With 0 expected replies this is true at once, and the pause below is all that gives an
        // unwanted request time to show.
        const bool arrived = QTest::qWaitFor([&] { return finished.size() >= replies; }, 20000);
        QTest::qWait(50); // a further request would be on its way by now
        // Both too few and too many replies fail the test. qFail only records the failure and run
        // goes on; the QFAIL macro would not compile here because it returns without a value.
        if (!arrived || finished.size() != replies)
            QTest::qFail(
                qPrintable(QString("%1 replies, expected %2").arg(finished.size()).arg(replies)),
                __FILE__, __LINE__);
        QStringList seen;
        for (const Prompt& prompt : dialogs.prompts())
            seen << prompt.title + ": " + prompt.text;
        return seen;
    }

    // The default version equals the program's own, so a test that passes only the notice gets no
    // prompt about a newer version.
    void serve(const QByteArray& information, const QByteArray& version = "2.4.9")
    {
        server->routes["/Norvak/information.txt"] = {200, information, {}};
        server->routes["/Norvak/version.txt"] = {200, version, {}};
    }

private slots:
    void initTestCase()
    {
        QProcess openssl;
        openssl.setWorkingDirectory(certificateDir.path());
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem",
                       "-out", "cert.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=DNS:localhost,IP:127.0.0.1"});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile certFile(certificateDir.filePath("cert.pem"));
        QFile keyFile(certificateDir.filePath("key.pem"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        certificate = QSslCertificate(&certFile, QSsl::Pem);
        key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
        QVERIFY(!certificate.isNull() && !key.isNull());
        untrusting = QSslConfiguration::defaultConfiguration();
    }

    void init()
    {
        // Without this a notice id stored by an earlier test could suppress the notice of the next
        // one.
        QFile::remove(store().fileName());
        server = std::make_unique<HttpsServer>(certificate, key);
        store().setValue("InformationServer/host", "127.0.0.1");
        store().setValue("InformationServer/port", server->port());
        // Requests without a configuration of their own use the process-wide default, so setting
        // it here reaches the manager made in run and the one made by MainWindow.
        QSslConfiguration trusting = untrusting;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    // The default outlives the test, so it is put back even for tests that changed it themselves.
    void cleanup() { QSslConfiguration::setDefaultConfiguration(untrusting); }

    // The window asks while it is being built, through the program's one
    // network manager, which it owns.
    void mainWindowStartsTheCheck()
    {
        serve("3|Welcome|");
        DatabaseFixture database;
        SettingsRecords settings;
        ScriptedDialogs dialogs;
        // Scripted before the window is built, because building it already starts the check.
        dialogs.then(ScriptedDialogs::click("Don't show this information again"));
        MainWindow mainWindow;
        QVERIFY(networkManager);
        QCOMPARE(networkManager->parent(), &mainWindow);
        // The window runs its own manager, so run cannot count replies here; the recorded paths
        // and the stored id show how far the check has come.
        QVERIFY(QTest::qWaitFor([&] { return server->paths.size() == 2; }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return store().contains("Information"); }, 20000));
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak Information"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Welcome"));
        QCOMPARE(store().value("Information").toString(), QString("3"));
        QCOMPARE(server->paths, QStringList({"/Norvak/information.txt", "/Norvak/version.txt"}));
    }

    void newNoticeIsShownAndDismissed()
    {
        // Blanks and line breaks around the text are cut off, while the one inside it stays.
        serve("7|  Read this\nplease \n|");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Don't show this information again"));
        QCOMPARE(run(dialogs, 2), QStringList{"Norvak Information: Read this\nplease"});
        QCOMPARE(dialogs.prompts().first().buttons,
                 QStringList({"Don't show this information again", "Please notify me again."}));
        QCOMPARE(store().value("Information").toString(), QString("7"));
        QCOMPARE(server->paths, QStringList({"/Norvak/information.txt", "/Norvak/version.txt"}));
        QCOMPARE(server->userAgents.size(), 2);
        QCOMPARE(QString::fromLatin1(server->userAgents.first()), InformationCheck::userAgent());
    }

    void noticeAgainKeepsTheStoredId_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("second button") << false;
        QTest::newRow("escape") << true;
    }

    // The ids are compared as text: 8 and " 8" would be equal as numbers and no dialog would
    // appear. Escape has the same effect as the second button, so the stored " 8" must survive
    // both.
    void noticeAgainKeepsTheStoredId()
    {
        QFETCH(bool, escape);
        serve("8|text|");
        store().setValue("Information", " 8"); // a leading blank makes another id
        ScriptedDialogs dialogs;
        dialogs.then(escape ? ScriptedDialogs::pressEscape()
                            : ScriptedDialogs::click("Please notify me again."));
        QCOMPARE(run(dialogs, 2).size(), 1);
        QCOMPARE(store().value("Information").toString(), QString(" 8"));
    }

    // A missing id counts as 0, which is why other tests serve a notice with id 0 when they want
    // no notice dialog. Text after the second bar does not break the notice.
    void dismissedNoticeIsNotShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("dismissed before") << "9" << QByteArray("9|text|more");
        QTest::newRow("id 0 with nothing stored") << "" << QByteArray("0|text|");
    }

    void dismissedNoticeIsNotShown()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, body);
        if (!stored.isEmpty())
            store().setValue("Information", stored);
        serve(body);
        ScriptedDialogs dialogs;
        QCOMPARE(run(dialogs, 2), QStringList());
    }

    // A notice needs exactly two bars. One or three bring the warning, but the second reply shows
    // that the version is still requested.
    void brokenNoticeStillAsksForTheVersion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("one bar") << QByteArray("1|text");
        QTest::newRow("three bars") << QByteArray("1|text||");
    }

    void brokenNoticeStillAsksForTheVersion()
    {
        QFETCH(QByteArray, body);
        serve(body);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        QCOMPARE(run(dialogs, 2), QStringList{"Norvak: Broken information.txt file."});
    }

    // The parts are compared as numbers from the left: 2.4.10 is newer because 10 > 9, although it
    // sorts lower as text, and 2.3.99 is older because 3 < 4 settles it before 99 is looked at. A
    // served version that is not three numbers counts as newer.
    void versions_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("newer");
        QTest::newRow("2.4.10") << QByteArray("2.4.10") << true;
        QTest::newRow("same") << QByteArray("2.4.9") << false;
        QTest::newRow("2.3.99") << QByteArray("2.3.99") << false;
        QTest::newRow("1.99.99") << QByteArray("1.99.99") << false;
        QTest::newRow("3.0.0") << QByteArray("3.0.0") << true;
        QTest::newRow("2.5.0") << QByteArray("2.5.0") << true;
        QTest::newRow("two parts") << QByteArray("2.4") << true;
        QTest::newRow("no number") << QByteArray("2.4.x") << true;
    }

    void versions()
    {
        QFETCH(QByteArray, served);
        QFETCH(bool, newer);
        QCOMPARE(InformationCheck::isNewerVersion("2.4.9", QString::fromUtf8(served)), newer);

        serve("0|text|", served);
        ScriptedDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The icon has to be read before the click closes the dialog.
        if (newer)
            dialogs.then([&icon](QDialog& dialog) {
                icon = static_cast<QMessageBox&>(dialog).icon();
                ScriptedDialogs::click("OK")(dialog);
            });
        const QStringList seen = run(dialogs, 2);
        QCOMPARE(seen.size(), newer ? 1 : 0);
        if (newer) {
            QCOMPARE(icon, QMessageBox::Critical);
            QVERIFY(seen.first().startsWith("Norvak: A newer version of Norvak is available."));
        }
    }

    void malformedCurrentVersionCountsAsNewer()
    {
        QVERIFY(InformationCheck::isNewerVersion("2.4", "2.4.9"));
        QVERIFY(InformationCheck::isNewerVersion("2.4.9.1", "2.4.9"));
    }

    // Unlike a broken notice, a failed request for the notice stops the check: one reply, and
    // version.txt is not asked for.
    void missingNoticeEndsTheCheck()
    {
        ScriptedDialogs dialogs; // no routes: 404
        dialogs.then(ScriptedDialogs::click("OK"));
        const QStringList seen = run(dialogs, 1);
        QVERIFY2(seen.value(0).startsWith("Norvak: Checking for information failed.\n"),
                 qPrintable(seen.value(0)));
        QCOMPARE(server->paths, QStringList{"/Norvak/information.txt"});
    }

    void failedVersionRequestWarns()
    {
        // Id 0 keeps the notice silent and version.txt has no route, so the first prompt is the
        // warning about the version.
        server->routes["/Norvak/information.txt"] = {200, "0|x|", {}};
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        const QStringList seen = run(dialogs, 2);
        QVERIFY(seen.value(0).startsWith("Norvak: Checking for a newer version failed.\n"));
    }

    void refusedConnectionWarns()
    {
        // The port must be read before reset() destroys the server.
        const int port = server->port();
        server.reset(); // nobody listens there any more
        store().setValue("InformationServer/port", port);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        const QStringList seen = run(dialogs, 1);
        QVERIFY(seen.value(0).startsWith("Norvak: Checking for information failed.\n"));
    }

    // A refused certificate raises sslErrors and then finished with an error. One prompt for the
    // two signals means the second stays silent, and the handshake ends before a path is sent.
    void untrustedCertificateWarnsOnce()
    {
        QSslConfiguration::setDefaultConfiguration(untrusting);
        serve("0|x|");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        const QStringList seen = run(dialogs, 1);
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith("Norvak: Network Error:\n"), qPrintable(seen.first()));
        QVERIFY(seen.first().contains("self-signed") || seen.first().contains("self signed"));
        QVERIFY(server->paths.isEmpty());
    }

    void redirectToAnotherOriginIsNotFollowed_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("otherPort");
        QTest::newRow("other host") << "localhost" << false;
        QTest::newRow("other port") << "127.0.0.1" << true;
    }

    // The certificate is good for both names, so a followed redirect would
    // be answered.
    void redirectToAnotherOriginIsNotFollowed()
    {
        QFETCH(QString, host);
        QFETCH(bool, otherPort);
        HttpsServer other(certificate, key);
        other.routes["/Norvak/information.txt"] = {200, "5|Elsewhere|", {}};
        // "other host" keeps the port and changes only the name; "other port" keeps the name and
        // points at the second server. Either difference alone must stop the redirect.
        const int port = otherPort ? other.port() : server->port();
        server->routes["/Norvak/information.txt"] = {
            302,
            {},
            QString("https://%1:%2/Norvak/elsewhere/information.txt")
                .arg(host)
                .arg(port)
                .toLatin1()};
        server->routes["/Norvak/elsewhere/information.txt"] = {200, "5|Elsewhere|", {}};
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        const QStringList seen = run(dialogs, 1);
        QVERIFY2(seen.value(0).startsWith("Norvak: Checking for information failed.\n"),
                 qPrintable(seen.value(0)));
        QCOMPARE(server->paths, QStringList{"/Norvak/information.txt"});
        // A request would be recorded here even if it got only a 404.
        QVERIFY(other.paths.isEmpty());
    }

    void redirectWithinTheServerIsFollowed()
    {
        server->routes["/Norvak/information.txt"] = {
            301,
            {},
            "https://127.0.0.1:" + QByteArray::number(server->port()) +
                "/Norvak/2025/information.txt"};
        server->routes["/Norvak/2025/information.txt"] = {200, "11|Moved notice|", {}};
        server->routes["/Norvak/version.txt"] = {200, "2.4.9", {}};
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("Please notify me again."));
        // Three paths but two replies: the manager follows the redirect within one reply, so
        // finished fires once for both steps.
        QCOMPARE(run(dialogs, 2), QStringList{"Norvak Information: Moved notice"});
        QCOMPARE(server->paths,
                 QStringList({"/Norvak/information.txt", "/Norvak/2025/information.txt",
                              "/Norvak/version.txt"}));
    }

    // Only the configured host itself is listened to, not one whose name
    // merely contains it.
    void replyFromAnotherHostIsIgnored_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::newRow("another host") << "127.0.0.1";
        QTest::newRow("part of the name") << "localhos";
    }

    // The request goes straight through the manager and succeeds, as the certificate covers
    // localhost. The check still sees the reply through replyFinished and must show nothing, store
    // nothing and not go on to version.txt.
    void replyFromAnotherHostIsIgnored()
    {
        QFETCH(QString, configured);
        serve("12|A notice from elsewhere|");
        const QUrl elsewhere(
            QString("https://localhost:%1/Norvak/information.txt").arg(server->port()));
        store().setValue("InformationServer/host", configured);
        ScriptedDialogs dialogs;
        QCOMPARE(run(dialogs, 1,
                     [&](QNetworkAccessManager& manager, auto&) {
                         manager.get(QNetworkRequest(elsewhere));
                     }),
                 QStringList());
        QCOMPARE(server->paths, QStringList{"/Norvak/information.txt"});
        QVERIFY(!store().contains("Information"));
    }

    void noHostSendsNothing()
    {
        // Removes the whole group, host and port alike.
        store().remove("InformationServer");
        ScriptedDialogs dialogs;
        QCOMPARE(run(dialogs, 0), QStringList());
        QVERIFY(server->paths.isEmpty());
        QVERIFY(InformationCheck::makerUrl("/Norvak/version.txt").isEmpty());
    }

    // Checks both ends of the string and leaves the part between them open. The ABI and the CPU
    // name are joined without a separator; a screen of 1920 x 1080 and 8 threads would end it with
    // "; 1920; 1080; 8)".
    void userAgentForm()
    {
        const QString agent = InformationCheck::userAgent();
        QVERIFY(agent.startsWith("Norvak 2.4.9 (" + QSysInfo::buildAbi() +
                                 QSysInfo::currentCpuArchitecture() + "; "));
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY(agent.endsWith(QString("; %1; %2; %3)")
                                   .arg(screen.width())
                                   .arg(screen.height())
                                   .arg(QThread::idealThreadCount())));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it or its
// meta-object is missing at link time.
NORVAK_TEST_MAIN(InformationCheckTest)
#include "tst_informationcheck.moc"
