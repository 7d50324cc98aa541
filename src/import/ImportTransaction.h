#pragma once

#include "store/SqlTransaction.h"

#include <QString>
#include <QStringList>

class Progress;
class QWidget;

// One run of an import or of the example generator against the database:
// the new dataset and every statement of the run form one transaction, so
// that a run that is aborted or fails leaves the database as it was. A
// failing statement is shown at once in a warning box and the others still
// run and are committed.
class ImportTransaction {
public:
    enum class Result { Committed, Aborted, Failed };

    // Opens the transaction and creates the new, empty dataset; the
    // creation's messages go to the log.
    explicit ImportTransaction(QString& log);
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
    // Runs the statements one after another; false when Abort stopped them.
    bool runAll(QWidget* boxParent, const QStringList& statements, const char* context,
                Progress& progress);

    QString m_failure;
    SqlTransaction m_transaction;
    int m_datasetId = -1;
};
