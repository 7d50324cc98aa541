/*
 * Reads the proxy password from two places in turn and changes neither.
 */
#include "app/ProxyPassword.h"

#include "app/AppSettings.h"
#include "app/CredentialStore.h"

#include <QSettings>

const QString proxyPasswordKey = QStringLiteral("Proxy Password");
const QString plainProxyPasswordSetting = QStringLiteral("Proxy Password");

QString storedProxyPassword()
{
    QString password;
    // An entry that reads Ok but is empty counts as missing, so the older setting is still tried.
    if (CredentialStore::instance().readPassword(proxyPasswordKey, &password) ==
            CredentialStore::Status::Ok &&
        !password.isEmpty())
        return password;
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    return store.value(plainProxyPasswordSetting).toString();
}
