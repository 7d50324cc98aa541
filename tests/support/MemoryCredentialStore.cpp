/*
 * Keeps passwords in a map and makes itself the installed CredentialStore from construction to
 * destruction. While it is set unavailable, reads, writes and removals fail before touching the
 * map, so entries survive until it is available again.
 */
#include "support/MemoryCredentialStore.h"

MemoryCredentialStore::MemoryCredentialStore(bool available) : m_available(available)
{
    CredentialStore::install(this);
}

MemoryCredentialStore::~MemoryCredentialStore()
{
    // This clears the installed store and does not bring back an earlier one, so instances should
    // not overlap.
    CredentialStore::install(nullptr);
}

CredentialStore::Status MemoryCredentialStore::readPassword(const QString& key, QString* password)
{
    if (!m_available)
        return Status::Unavailable;
    if (!m_entries.contains(key))
        return Status::NotFound;
    // A null pointer turns the read into a mere check for the key.
    if (password)
        *password = m_entries.value(key);
    return Status::Ok;
}

CredentialStore::Status MemoryCredentialStore::writePassword(const QString& key,
                                                             const QString& password)
{
    if (!m_available)
        return Status::Unavailable;
    m_entries.insert(key, password);
    return Status::Ok;
}

CredentialStore::Status MemoryCredentialStore::removePassword(const QString& key)
{
    if (!m_available)
        return Status::Unavailable;
    return m_entries.remove(key) ? Status::Ok : Status::NotFound;
}
