#include "import/ImportTransaction.h"

#include "import/PreparedStatements.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "seams/SqlDialect.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlDatabase>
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
};

} // namespace

ImportTransaction::ImportTransaction(QString& log)
{
    // The program opens its connection at start and keeps it.
    if (!QSqlDatabase::database().isOpen())
        qFatal("The default database connection is not open.");
    if (SqlDialect::ddlCommits()) {
        m_datasetId = DatabaseTools::createDataset(log, nullptr);
        if (m_datasetId >= 0 && !open(log)) {
            undo();
            m_datasetId = -1;
        }
        return;
    }
    if (open(log))
        m_datasetId = DatabaseTools::createDataset(log, nullptr);
}

ImportTransaction::~ImportTransaction()
{
    if (!m_finished)
        undo();
}

bool ImportTransaction::open(QString& log)
{
    m_transaction.emplace(m_failure, nullptr);
    if (m_transaction->isOpen())
        return true;
    log += m_failure;
    return false;
}

void ImportTransaction::undo()
{
    m_finished = true;
    if (m_transaction)
        m_transaction->rollback();
    if (SqlDialect::ddlCommits() && m_datasetId >= 0) {
        QString ignored;
        DatabaseTools::removeDataset(m_datasetId, ignored);
    }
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
        undo();
        return Result::Aborted;
    }
    if (!m_transaction->commit()) {
        undo();
        Dialogs::warning(boxParent, QStringLiteral("Norvak"),
                         QCoreApplication::translate(
                             context, "The new dataset could not be saved. The database is left "
                                      "as it was.") +
                             QStringLiteral("\n\n") + m_failure);
        return Result::Failed;
    }
    progress.setValue(count);
    m_finished = true;
    return Result::Committed;
}
