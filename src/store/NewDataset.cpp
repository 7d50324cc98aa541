#include "store/NewDataset.h"

#include "seams/SqlDialect.h"
#include "store/DatabaseTools.h"

#include <QSqlDatabase>

NewDataset::NewDataset(QString& log)
{
    // The program opens its connection at start and keeps it.
    if (!QSqlDatabase::database().isOpen())
        qFatal("The default database connection is not open.");
    if (SqlDialect::ddlCommits()) {
        bool ignored = false;
        m_creation.emplace(log, &ignored, false);
        if (m_creation->id() < 0)
            return;
        if (open(log) && m_creation->list(log))
            m_id = m_creation->id();
        else
            undo();
        return;
    }
    if (open(log))
        m_id = DatabaseTools::createDataset(log, nullptr);
}

NewDataset::~NewDataset()
{
    if (!m_finished)
        undo();
}

bool NewDataset::open(QString& log)
{
    m_transaction.emplace(m_failure, nullptr);
    if (m_transaction->isOpen())
        return true;
    log += m_failure;
    return false;
}

bool NewDataset::commit()
{
    if (m_finished || !m_transaction || !m_transaction->commit()) {
        undo();
        return false;
    }
    m_finished = true;
    return true;
}

void NewDataset::undo()
{
    m_finished = true;
    if (m_transaction)
        m_transaction->rollback();
    // The index row went with the transaction; the tables stay where the
    // connection is lost, unlisted, until a later creation removes them.
    if (m_creation)
        m_creation->discard();
}

QSqlError NewDataset::lastError() const
{
    return m_transaction ? m_transaction->lastError() : QSqlError();
}
