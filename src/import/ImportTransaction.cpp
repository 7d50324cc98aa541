/*
 * Runs an import's statements against the new dataset and ends in a commit or an undo. run sets up
 * the progress dialog and the failure record, lets runAll work through the list, and then decides
 * in a fixed order: abort, lost connection, failed commit, success. A failed statement doesn't by
 * itself end the import, so Committed doesn't mean that each row arrived. The context passed in
 * selects the translations of the calling dialog.
 */
#include "import/ImportTransaction.h"

#include "import/PreparedStatements.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/SqlFailure.h"
#include "store/StatementFailures.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// The texts are translated in the caller's context, which the translation
// tools cannot follow: they are named here for every caller.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Abort"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Abort"),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Abort"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Abort"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Abort"),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Creating Dataset..."),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Please wait..."),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Abort"),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog",
                      "The new dataset could not be saved. The database is left as it was."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Nothing was imported."),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Nothing was imported."),
};

} // namespace

// Returns false only for an abort. True covers both the end of the list and an early stop after a
// failure, so the caller must still look at failures.
bool ImportTransaction::runAll(const QStringList& statements, StatementFailures& failures,
                               Progress& progress)
{
    // Every value still lets events through, so Abort is seen before the
    // next statement; painting the dialog for each of thousands of rows
    // would cost more than the rows.
    progress.limitRepaints(Progress::smoothFramesPerSecond);
    PreparedStatements runner;
    const int count = int(statements.size());
    for (int done = 0; done < count; ++done) {
        // Checked before each statement but not after the last: an abort during the final
        // statement no longer stops the import.
        if (progress.wasCanceled())
            return false;
        // add is reached only when the statement failed. If it returns true the loop goes on with
        // the next statement; if false, the remaining ones are left out.
        if (!runner.run(statements.at(done)) &&
            !failures.add(runner.lastError(), statements.at(done)))
            return true;
        progress.setValue(done + 1);
    }
    return true;
}

// The undo comes before the box, so the dataset is already withdrawn while the user reads the
// message. Callers build the text first, which means that m_dataset.failure() is read before the
// undo.
ImportTransaction::Result ImportTransaction::fail(QWidget* boxParent, const QString& text)
{
    m_dataset.undo();
    Dialogs::warning(boxParent, QStringLiteral("Norvak"), text);
    return Result::Failed;
}

// An empty statement list skips the loop and goes on to the commit, so a caller that wants no
// empty dataset has to stop earlier, as ImportDialogFrame does for the Empty outcome.
ImportTransaction::Result ImportTransaction::run(QWidget* boxParent, const QStringList& statements,
                                                 const char* context, QString& log)
{
    const int count = int(statements.size());
    Progress progress(QCoreApplication::translate(context, "Creating Dataset..."),
                      QCoreApplication::translate(context, "Please wait..."),
                      QCoreApplication::translate(context, "Abort"), count);
    // Holds on to the caller's log and shows its messages over boxParent, not over the progress
    // dialog.
    StatementFailures failures(context, false, log, [boxParent](const QString& entry) {
        Dialogs::warning(boxParent, QStringLiteral("Norvak"), entry);
    });
    const bool completed = runAll(statements, failures, progress);
    // The progress dialog closes before any message, so no box stands in
    // front of its Abort.
    progress.setValue(count);
    progress.dialog().hide();
    // The user asked for this, so there is no message; the caller learns of it from the result.
    if (!completed) {
        m_dataset.undo();
        return Result::Aborted;
    }
    const QString nothingImported = QCoreApplication::translate(context, "Nothing was imported.");
    // Asked before the commit, because runAll reports a stop on failure as completed.
    if (failures.connectionLost())
        return fail(boxParent, failures.lostConnectionText(nothingImported));
    if (!m_dataset.commit()) {
        // With the connection gone, the message says only that nothing was imported; the statement
        // that the database is left as it was is kept for the other commit failures.
        if (isConnectionLost(m_dataset.lastError()))
            return fail(boxParent, nothingImported + QStringLiteral("\n\n") + m_dataset.failure());
        return fail(boxParent,
                    QCoreApplication::translate(
                        context, "The new dataset could not be saved. The database is left "
                                 "as it was.") +
                        QStringLiteral("\n\n") + m_dataset.failure());
    }
    // Reached only after a successful commit; the failure paths return with the log not closed,
    // and ImportDialogFrame doesn't show it for them.
    failures.closeLog();
    return Result::Committed;
}
