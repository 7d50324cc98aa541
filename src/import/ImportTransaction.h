#pragma once

#include "store/SqlTransaction.h"

#include <QString>
#include <QStringList>

#include <optional>

class Progress;
class QWidget;

// One run of an import or of the example generator against the database:
// the new dataset and every statement of the run form one transaction, so
// that a run that is aborted or fails leaves the database as it was. A
// failing statement is shown at once in a warning box and the others still
// run and are committed. Where the server commits each CREATE TABLE, the
// transaction begins after the dataset's creation, and a run that does not
// commit removes the dataset again.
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
    // undoes the dataset with everything the statements did. The texts are
    // translated in the caller's context (its dialog class).
    Result run(QWidget* boxParent, const QStringList& statements, const char* translationContext);

private:
    bool open(QString& log);
    void undo();
    // Runs the statements one after another; false when Abort stopped them.
    bool runAll(QWidget* boxParent, const QStringList& statements, const char* context,
                Progress& progress);

    QString m_failure;
    std::optional<SqlTransaction> m_transaction;
    int m_datasetId = -1;
    bool m_finished = false; // committed or undone
};
