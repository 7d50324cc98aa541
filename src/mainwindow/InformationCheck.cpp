/*
 * Fetches a notice and then a version text over https and reports on them in message boxes.
 * start() sends the first request; replies of the shared network manager come to replyFinished(),
 * which sorts them by the file name in their URL. Handling the notice sends the second request, so
 * the two run one after the other, and when the first fails the version is not asked for. The
 * stored settings supply the host and port and remember which notice was dismissed.
 */
#include "mainwindow/InformationCheck.h"

#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QSettings>
#include <QSslCertificate>
#include <QSysInfo>
#include <QThread>

namespace {

const char* const informationFile = "information.txt";
const char* const versionFile = "version.txt";
// Set on a reply whose TLS failure was already reported, so that its error
// reply does not warn a second time.
const char* const reportedProperty = "norvakReported";

QSettings store()
{
    // QSettings cannot be copied, so the object has to be built directly in the return statement;
    // a named local variable would not compile.
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

// The array is filled from the left while parsing: "1.4.2" gives 1, 4 and 2, "1.4" fails on the
// count of parts, and "1.4.x" fails after 1 and 4 were already written. Use the numbers only when
// the result is true.
bool threeNumbers(const QString& version, int numbers[3])
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

InformationCheck::InformationCheck(QWidget* window, QNetworkAccessManager* manager)
    : QObject(window), m_window(window), m_manager(manager)
{
}

QUrl InformationCheck::makerUrl(const QString& path)
{
    QSettings settings = store();
    const QString host = settings.value(QStringLiteral("InformationServer/host")).toString();
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    // A missing port reads as -1. Only a positive value goes into the URL; otherwise the default
    // port of https applies.
    const int port = settings.value(QStringLiteral("InformationServer/port"), -1).toInt();
    if (port > 0)
        url.setPort(port);
    url.setPath(path);
    return url;
}

QString InformationCheck::userAgent()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("Norvak ") + appVersion + QStringLiteral(" (") + QSysInfo::buildAbi() +
           QSysInfo::currentCpuArchitecture() + QStringLiteral("; ") + QSysInfo::kernelType() +
           QStringLiteral("; ") + QSysInfo::kernelVersion() + QStringLiteral("; ") +
           QSysInfo::prettyProductName() + QStringLiteral("; ") + QString::number(screen.width()) +
           QStringLiteral("; ") + QString::number(screen.height()) + QStringLiteral("; ") +
           QString::number(QThread::idealThreadCount()) + QStringLiteral(")");
}

bool InformationCheck::isNewerVersion(const QString& current, const QString& served)
{
    int mine[3];
    int theirs[3];
    if (!threeNumbers(current, mine) || !threeNumbers(served, theirs))
        return true;
    // The first differing part decides, compared as a number: with 1.9.3 here and 1.10.0 served,
    // the first parts are equal and 10 > 9 gives true, where a comparison as text would put "10"
    // before "9". Equal versions fall through to the last line and give false.
    for (int i = 0; i < 2; ++i) {
        if (theirs[i] != mine[i])
            return theirs[i] > mine[i];
    }
    return theirs[2] > mine[2];
}

void InformationCheck::start()
{
    request(QString::fromLatin1(informationFile));
}

void InformationCheck::request(const QString& fileName)
{
    const QUrl url = makerUrl(QStringLiteral("/Norvak/") + fileName);
    if (url.isEmpty())
        return;
    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // A redirect may not lead the check to another server.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::SameOriginRedirectPolicy);
    // The returned reply is not kept here; it comes back through the manager's finished signal,
    // and replyFinished() has to release it.
    m_manager->get(networkRequest);
}

void InformationCheck::replyFinished(QNetworkReply* networkReply)
{
    // Scheduled ahead of the early returns so that no path leaks the reply. The deletion is
    // deferred, so the reply can still be read below.
    networkReply->deleteLater();
    const QString fileName = networkReply->url().fileName();
    const bool isInformation = fileName == QLatin1String(informationFile);
    if (!isInformation && fileName != QLatin1String(versionFile))
        return;

    if (networkReply->error() != QNetworkReply::NoError) {
        if (networkReply->property(reportedProperty).toBool())
            return;
        const QString text = isInformation
                                 ? QMainWindow::tr("Checking for information failed.")
                                 : QMainWindow::tr("Checking for a newer version failed.");
        Dialogs::warning(m_window, QMainWindow::tr("Norvak"),
                         text + QStringLiteral("\n") + networkReply->errorString());
        return;
    }
    // Only the configured server is listened to.
    if (networkReply->url().host() != makerUrl(QString()).host())
        return;

    const QString body = QString::fromUtf8(networkReply->readAll());
    if (isInformation)
        handleInformation(body);
    else
        handleVersion(body);
}

void InformationCheck::handleInformation(const QString& body)
{
    // The text must hold exactly two bars: "7|Hello|" splits into "7", "Hello" and an empty third
    // field, which is only counted. A further bar inside the message makes four fields and counts
    // as broken.
    const QStringList fields = body.split(QLatin1Char('|'));
    if (fields.size() != 3) {
        Dialogs::warning(m_window, QMainWindow::tr("Norvak"),
                         QMainWindow::tr("Broken information.txt file."));
    } else if (store().value(QStringLiteral("Information"), QStringLiteral("0")).toString() !=
               fields.at(0)) {
        // The first field is compared for inequality only, so a lower number is shown as well.
        // With nothing stored the comparison is against "0", so a notice numbered 0 does not
        // appear then. Any answer other than 0 stores nothing, and the same notice comes up at the
        // next check.
        const int answer = DatabaseTools::confirmationDefault(
            m_window, QCoreApplication::translate("QObject", "Norvak Information"),
            fields.at(1).trimmed(),
            QCoreApplication::translate("QObject", "Don't show this information again"),
            QCoreApplication::translate("QObject", "Please notify me again."));
        if (answer == 0)
            store().setValue(QStringLiteral("Information"), fields.at(0));
    }
    // Reached after a broken, an already dismissed and a shown notice alike, so the version check
    // does not depend on the content of the notice.
    request(QString::fromLatin1(versionFile));
}

void InformationCheck::handleVersion(const QString& body)
{
    if (!isNewerVersion(appVersion, body))
        return;
    Dialogs::critical(m_window, QMainWindow::tr("Norvak"),
                      QMainWindow::tr("A newer version of Norvak is available. Please update "
                                      "Norvak to get the latest improvements and fixes."));
}

void InformationCheck::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // The errors are never ignored, so the request fails; the user is told
    // why here, once.
    QString text;
    for (const QSslError& error : errors)
        text += error.errorString() + QStringLiteral("\n") + error.certificate().toText() +
                QStringLiteral("\n");
    // Marked before the warning is shown, so that replyFinished() finds the mark even if the reply
    // finishes while the message box is open.
    reply->setProperty(reportedProperty, true);
    Dialogs::warning(m_window, QMainWindow::tr("Norvak"),
                     QMainWindow::tr("Network Error:") + QStringLiteral("\n") + text);
}
