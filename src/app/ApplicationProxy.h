#pragma once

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

// Builds the application-wide network proxy from the stored proxy settings,
// asking for a user name and password that are not stored. Runs once per
// start, before the database connection and the main window exist.
void setupProxy();
