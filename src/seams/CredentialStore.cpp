/*
 * Reads, writes and removes passwords through QtKeychain behind a blocking interface. Each
 * KeychainStore method sets up a job on its own stack and passes it to finish(), which waits for
 * it and maps its error to a Status. instance() gives the installed store if there is one, else
 * the keychain.
 */
#include "seams/CredentialStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const char* const serviceName = "Norvak";

// QtKeychain works with asynchronous jobs; the program asks at start and
// from a modal dialog, so each call waits for its job in a local loop.
CredentialStore::Status finish(QKeychain::Job& job)
{
    // The job lives on the caller's stack and is read after it has finished, so it must not delete
    // itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    // Connected before the start, so that the signal which ends the loop cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    switch (job.error()) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    // Denied access, a missing backend and other errors all count as Unavailable.
    default:
        return CredentialStore::Status::Unavailable;
    }
}

class KeychainStore : public CredentialStore {
public:
    Status readPassword(const QString& key, QString* password) override
    {
        QKeychain::ReadPasswordJob job(QString::fromLatin1(serviceName));
        job.setKey(key);
        const Status status = finish(job);
        // The caller's text changes only on success, and a null pointer just asks whether the
        // entry can be read.
        if (status == Status::Ok && password)
            *password = job.textData();
        return status;
    }

    Status writePassword(const QString& key, const QString& password) override
    {
        QKeychain::WritePasswordJob job(QString::fromLatin1(serviceName));
        job.setKey(key);
        job.setTextData(password);
        return finish(job);
    }

    Status removePassword(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(QString::fromLatin1(serviceName));
        job.setKey(key);
        return finish(job);
    }
};

CredentialStore* installedStore = nullptr;

} // namespace

CredentialStore& CredentialStore::instance()
{
    static KeychainStore keychain;
    return installedStore ? *installedStore : keychain;
}

void CredentialStore::install(CredentialStore* store)
{
    installedStore = store;
}
