#pragma once

#include "store/DatasetCreation.h"
#include "store/SqlTransaction.h"

#include <QSqlError>
#include <QString>

#include <optional>

// A new dataset and the data that fills it as one transaction: committed
// together, or undone together when the run fails, is aborted, or the
// program or the connection dies, so that no dataset is listed without its
// data. Where the server commits each CREATE TABLE, the tables are made
// before the transaction and only the index row is written inside it; a
// run that does not commit removes the tables again, and the tables of a
// run that died are removed by a later creation.
class NewDataset {
public:
    // Opens the transaction and creates the new, empty dataset; the
    // creation's messages go to the log.
    explicit NewDataset(QString& log);
    ~NewDataset();
    NewDataset(const NewDataset&) = delete;
    NewDataset& operator=(const NewDataset&) = delete;

    // The new dataset, -1 when it could not be created (then nothing may be
    // written into it, and the transaction is undone when this object goes).
    int id() const { return m_id; }
    // Makes the dataset and its data permanent; on failure both are undone.
    bool commit();
    void undo();
    // Why the transaction could not begin or end, in the labelled form.
    const QString& failure() const { return m_failure; }
    // The error of the statement that ended the transaction unsaved.
    QSqlError lastError() const;

private:
    bool open(QString& log);

    QString m_failure;
    std::optional<DatasetCreation> m_creation; // where the server commits each CREATE TABLE
    std::optional<SqlTransaction> m_transaction;
    int m_id = -1;
    bool m_finished = false; // committed or undone
};
