#pragma once

#include <QNetworkProxy>
#include <QString>

class QSettings;

// The entry of the proxy password in the credential store.
extern const char* const proxyPasswordCredential;
// The settings key where older versions kept the proxy password in the clear.
extern const char* const legacyProxyPasswordKey;

// The stored proxy password: the credential store's entry, else the legacy
// settings key. A legacy password is moved into the credential store and
// its key removed; when no credential store can be reached it stays where
// it is and *unprotected is set.
QString storedProxyPassword(QSettings& store, bool* unprotected);

// The proxy the stored proxy settings describe, asking for a user name and
// password that are not stored.
QNetworkProxy proxyFromSettings();

// Installs proxyFromSettings() as the application-wide network proxy. Runs
// once per start, before the database connection and the main window exist.
void setupProxy();
