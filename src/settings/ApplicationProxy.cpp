/*
 * Builds the application's network proxy from the settings store and asks the user for a name or
 * password that is not stored. setupProxy() installs what proxyFromSettings() puts together: first
 * the type, then host and port, then user and password. The password comes from
 * storedProxyPassword(), which prefers the credential store and moves a plain-text entry over to
 * it. Dialogs can open on the way, so a QApplication has to exist by then.
 */
#include "settings/ApplicationProxy.h"

#include "seams/CredentialStore.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "settings/PasswordInput.h"

#include <QObject>
#include <QSettings>

// The texts are equal but the places differ: the first names an entry in the credential store, the
// second a key in the settings store.
const char* const proxyPasswordCredential = "Proxy Password";
const char* const legacyProxyPasswordKey = "Proxy Password";

// The stored type is Qt's proxy type number.
static_assert(QNetworkProxy::DefaultProxy == 0 && QNetworkProxy::Socks5Proxy == 1 &&
              QNetworkProxy::NoProxy == 2 && QNetworkProxy::HttpProxy == 3 &&
              QNetworkProxy::HttpCachingProxy == 4 && QNetworkProxy::FtpCachingProxy == 5);

namespace {

QString title()
{
    return QObject::tr("Norvak");
}

// A missing key counts as 2, NoProxy, and gives no warning. A stored 7 or "abc" fails the check,
// so the user is warned and NoProxy is used as well.
QNetworkProxy::ProxyType storedProxyType(QSettings& store)
{
    bool ok = false;
    const int type = store.value(QStringLiteral("Proxy"), 2).toInt(&ok);
    if (ok && type >= 0 && type <= 5)
        return QNetworkProxy::ProxyType(type);
    Dialogs::warning(nullptr, title(), QObject::tr("Incorrect Proxy"));
    return QNetworkProxy::NoProxy;
}

void setProxyUser(QSettings& store, QNetworkProxy& proxy)
{
    const QString user = store.value(QStringLiteral("Proxy User")).toString();
    if (!user.isEmpty()) {
        proxy.setUser(user);
        return;
    }
    // An empty stored name counts as missing. The answer goes into the proxy but is not stored
    // here; after a cancel the user stays unset.
    bool ok = false;
    const QString answer =
        Dialogs::getText(nullptr, title(), QObject::tr("Enter Proxy User Name:"), QString(), &ok);
    if (ok)
        proxy.setUser(answer);
}

void setProxyPassword(QSettings& store, QNetworkProxy& proxy)
{
    bool unprotected = false;
    const QString password = storedProxyPassword(store, &unprotected);
    if (unprotected)
        Dialogs::warning(nullptr, title(),
                         QObject::tr("No secure credential store can be reached. The proxy "
                                     "password stays unprotected in the settings file."));
    if (!password.isEmpty()) {
        proxy.setPassword(password);
        return;
    }
    bool ok = false;
    const QString answer = askPassword(nullptr, title(), QObject::tr("Enter Proxy Password:"), &ok);
    if (ok)
        proxy.setPassword(answer);
}

} // namespace

// Sets *unprotected only when the returned password still lies in the settings store. The pointer
// is written unchecked, so it must not be null.
QString storedProxyPassword(QSettings& store, bool* unprotected)
{
    *unprotected = false;
    CredentialStore& credentials = CredentialStore::instance();
    const QString credentialKey = QString::fromLatin1(proxyPasswordCredential);
    const QString legacyKey = QString::fromLatin1(legacyProxyPasswordKey);

    QString password;
    const CredentialStore::Status status = credentials.readPassword(credentialKey, &password);
    if (status == CredentialStore::Status::Ok && !password.isEmpty()) {
        // A stale copy in the clear must not outlive the protected one.
        if (store.contains(legacyKey))
            store.remove(legacyKey);
        return password;
    }
    // Reached also when the credential store answered Ok with an empty password. If there is no
    // legacy entry either, the empty result makes the caller prompt.
    const QString legacy = store.value(legacyKey).toString();
    if (legacy.isEmpty())
        return QString();
    // The legacy entry is removed only after the write has reported Ok; removing it earlier could
    // lose the only copy.
    if (status != CredentialStore::Status::Unavailable &&
        credentials.writePassword(credentialKey, legacy) == CredentialStore::Status::Ok) {
        store.remove(legacyKey);
        return legacy;
    }
    *unprotected = true;
    return legacy;
}

QNetworkProxy proxyFromSettings()
{
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    QNetworkProxy proxy;
    const QNetworkProxy::ProxyType type = storedProxyType(store);
    proxy.setType(type);
    if (type != QNetworkProxy::NoProxy) {
        // DefaultProxy takes no host or port from the store, but user and password are still set
        // for it.
        if (type != QNetworkProxy::DefaultProxy) {
            proxy.setHostName(store.value(QStringLiteral("Proxy Host")).toString());
            proxy.setPort(quint16(store.value(QStringLiteral("Proxy Port"), 1080).toInt()));
        }
        setProxyUser(store, proxy);
        setProxyPassword(store, proxy);
    }
    return proxy;
}

void setupProxy()
{
    QNetworkProxy::setApplicationProxy(proxyFromSettings());
}
