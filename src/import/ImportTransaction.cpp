#include "import/ImportTransaction.h"

#include "import/PreparedStatements.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

ImportTransaction::ImportTransaction(QString& log) : m_transaction(m_failure, nullptr)
{
    // The program opens its connection at start and keeps it.
    if (!QSqlDatabase::database().isOpen())
        qFatal("The default database connection is not open.");
    if (!m_transaction.isOpen()) {
        log += m_failure;
        return;
    }
    m_datasetId = DatabaseTools::createDataset(log, nullptr);
}

bool ImportTransaction::runAll(QWidget* boxParent, const QStringList& statements,
                               const char* context, Progress& progress)
{
    // Every value still lets events through, so Abort is seen before the
    // next statement; painting the dialog for each of thousands of rows
    // would cost more than the rows.
    progress.limitRepaints(Progress::smoothFramesPerSecond);
    PreparedStatements runner;
    const int count = int(statements.size());
    for (int done = 0; done < count; ++done) {
        if (progress.wasCanceled())
            return false;
        if (!runner.run(statements.at(done)))
            Dialogs::warning(
                boxParent, QStringLiteral("Norvak"),
                sqlFailureEntry(context, runner.lastError(), statements.at(done), false));
        progress.setValue(done + 1);
    }
    return true;
}

ImportTransaction::Result ImportTransaction::run(QWidget* boxParent, const QStringList& statements,
                                                 const char* context)
{
    const int count = int(statements.size());
    Progress progress(QCoreApplication::translate(context, "Creating Dataset..."),
                      QCoreApplication::translate(context, "Please wait..."),
                      QCoreApplication::translate(context, "Abort"), count);
    if (!runAll(boxParent, statements, context, progress)) {
        progress.setValue(count);
        m_transaction.rollback();
        return Result::Aborted;
    }
    if (!m_transaction.commit()) {
        Dialogs::warning(boxParent, QStringLiteral("Norvak"),
                         QCoreApplication::translate(
                             context, "The new dataset could not be saved. The database is left "
                                      "as it was.") +
                             QStringLiteral("\n\n") + m_failure);
        return Result::Failed;
    }
    progress.setValue(count);
    return Result::Committed;
}
