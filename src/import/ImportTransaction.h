#pragma once

#include "store/DatasetCreation.h"
#include "store/SqlTransaction.h"

#include <QString>
#include <QStringList>

#include <optional>

class Progress;
class StatementFailures;
class QWidget;

// One run of an import or of the example generator against the database:
// the new dataset and every statement of the run form one transaction, so
// that a run that is aborted or fails leaves the database as it was. The
// first failing statement is shown at once in a warning box, later ones go
// into the log, and the others still run and are committed. A lost
// connection ends the run with one message. Where the server commits each
// CREATE TABLE, the tables are made before the transaction and the index
// row inside it, so the dataset is listed only with its data; a run that
// does not commit removes the tables again.
class ImportTransaction {
public:
    enum class Result { Committed, Aborted, Failed };

    // Opens the transaction and creates the new, empty dataset; the
    // creation's messages go to the log.
    explicit ImportTransaction(QString& log);
    ~ImportTransaction();
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

    // The new dataset, -1 when it could not be created (then nothing may
    // be run, and the transaction is undone when this object goes).
    int datasetId() const { return m_datasetId; }

    // Runs the statements under the progress dialog and commits; Abort
    // undoes the dataset with everything the statements did. The failures
    // after the first, and their count, go to the log. The texts are
    // translated in the caller's context (its dialog class).
    Result run(QWidget* boxParent, const QStringList& statements, const char* translationContext,
               QString& log);

private:
    bool open(QString& log);
    void undo();
    // Runs the statements one after another; false when Abort stopped them.
    bool runAll(const QStringList& statements, StatementFailures& failures, Progress& progress);
    Result fail(QWidget* boxParent, const QString& text);

    QString m_failure;
    std::optional<DatasetCreation> m_creation; // where the server commits each CREATE TABLE
    std::optional<SqlTransaction> m_transaction;
    int m_datasetId = -1;
    bool m_finished = false; // committed or undone
};
