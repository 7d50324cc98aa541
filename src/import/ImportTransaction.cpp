#include "import/ImportTransaction.h"

#include "app/DialogRunner.h"
#include "app/Progress.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

ImportTransaction::Result ImportTransaction::run(QWidget* boxParent, const QStringList& statements,
                                                 const char* context)
{
    if (!QSqlDatabase::database().isOpen())
        qFatal("The default database connection is not open.");
    QString failure;
    SqlTransaction transaction(failure, nullptr);
    if (!transaction.isOpen()) {
        Dialogs::warning(boxParent, QStringLiteral("Norvak"), failure);
        return Result::Failed;
    }
    const int count = int(statements.size());
    Progress progress(QCoreApplication::translate(context, "Creating Dataset..."),
                      QCoreApplication::translate(context, "Please wait..."),
                      QCoreApplication::translate(context, "Abort"), count);
    for (int done = 0; done < count; ++done) {
        if (progress.wasCanceled()) {
            progress.setValue(count);
            transaction.rollback();
            return Result::Aborted;
        }
        QSqlQuery query;
        if (!query.exec(statements.at(done)))
            Dialogs::warning(
                boxParent, QStringLiteral("Norvak"),
                sqlFailureEntry(context, query.lastError(), statements.at(done), false));
        progress.setValue(done + 1);
    }
    if (!transaction.commit()) {
        Dialogs::warning(boxParent, QStringLiteral("Norvak"), failure);
        return Result::Failed;
    }
    progress.setValue(count);
    return Result::Committed;
}
