#pragma once

#include "seams/CredentialStore.h"

#include <QMap>

// An in-memory credential store, installed while it lives. With available
// false it behaves like a desktop without a reachable secret service.
class MemoryCredentialStore : public CredentialStore {
public:
    explicit MemoryCredentialStore(bool available = true);
    ~MemoryCredentialStore() override;

    Status readPassword(const QString& key, QString* password) override;
    Status writePassword(const QString& key, const QString& password) override;
    Status removePassword(const QString& key) override;

    void setAvailable(bool available) { m_available = available; }
    QMap<QString, QString> entries() const { return m_entries; }

private:
    bool m_available;
    QMap<QString, QString> m_entries;
};
