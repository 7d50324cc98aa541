#pragma once

#include "store/NewDataset.h"

#include <QString>
#include <QStringList>

class Progress;
class StatementFailures;
class QWidget;

// One run of an import or of the example generator against the database:
// the new dataset and every statement of the run form one transaction (see
// NewDataset), so that a run that is aborted or fails leaves the database as
// it was. The first failing statement is shown at once in a warning box,
// later ones go into the log, and the others still run and are committed. A
// lost connection ends the run with one message.
class ImportTransaction {
public:
    enum class Result { Committed, Aborted, Failed };

    // Opens the transaction and creates the new, empty dataset; the
    // creation's messages go to the log.
    explicit ImportTransaction(QString& log) : m_dataset(log) {}

    // The new dataset, -1 when it could not be created (then nothing may
    // be run, and the transaction is undone when this object goes).
    int datasetId() const { return m_dataset.id(); }

    // Runs the statements under the progress dialog and commits; Abort
    // undoes the dataset with everything the statements did. The failures
    // after the first, and their count, go to the log. The texts are
    // translated in the caller's context (its dialog class).
    Result run(QWidget* boxParent, const QStringList& statements, const char* translationContext,
               QString& log);

private:
    // Runs the statements one after another; false when Abort stopped them.
    bool runAll(const QStringList& statements, StatementFailures& failures, Progress& progress);
    Result fail(QWidget* boxParent, const QString& text);

    NewDataset m_dataset;
};
