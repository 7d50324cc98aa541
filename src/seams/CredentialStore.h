#pragma once

#include <QString>

// The platform's secure credential store, which holds the proxy password.
// The production store is the desktop's secret service (through QtKeychain);
// tests install an in-memory store. There is never a plain-text fallback.
class CredentialStore {
public:
    enum class Status {
        Ok,          // the operation succeeded
        NotFound,    // read or remove: there is no such entry
        Unavailable, // no store could be reached, or it refused the operation
    };

    virtual ~CredentialStore() = default;

    virtual Status readPassword(const QString& key, QString* password) = 0;
    virtual Status writePassword(const QString& key, const QString& password) = 0;
    virtual Status removePassword(const QString& key) = 0;

    static CredentialStore& instance();
    // Installs a store (not owned); nullptr restores the platform store.
    static void install(CredentialStore* store);
};
