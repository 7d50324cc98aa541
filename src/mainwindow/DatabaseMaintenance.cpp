/*
 * Asks before running one maintenance statement on the default connection and reports how it
 * ended. What differs between the two kinds lies in a Texts record; run picks the record and takes
 * both through the same steps of question, statement, execution and report.
 */
#include "mainwindow/DatabaseMaintenance.h"

#include "seams/DialogRunner.h"
#include "seams/SqlDialect.h"
#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The strings are kept untranslated and go through tr in run, since these constants are set up
// before a translator can be installed. The statement is a function for a like reason: it is asked
// for when the user has agreed, with the database open.
struct Texts {
    const char* question;
    const char* recommendation;
    QString (*statement)();
    const char* done;
};

const Texts reindexTexts{
    QT_TRANSLATE_NOOP("QMainWindow", "Do you want to reindex the database?"),
    QT_TRANSLATE_NOOP("QMainWindow", "Recommendation:\n- Backup the SQL database first\n- Nobody "
                                     "else should access the database during this time"),
    &SqlDialect::reindexStatement, QT_TRANSLATE_NOOP("QMainWindow", "Reindex done")};
const Texts vacuumTexts{
    QT_TRANSLATE_NOOP("QMainWindow", "Do you want to vacuum the database?"),
    QT_TRANSLATE_NOOP("QMainWindow", "Recommendation:\n- Backup the SQL database first\n- Nobody "
                                     "else should access the database during this"),
    &SqlDialect::vacuumStatement, QT_TRANSLATE_NOOP("QMainWindow", "Vacuum done")};

} // namespace

void DatabaseMaintenance::run(QWidget* parent, Kind kind)
{
    const Texts& texts = kind == Kind::Reindex ? reindexTexts : vacuumTexts;
    const QMessageBox::StandardButton answer =
        Dialogs::question(parent, QMainWindow::tr("Norvak"),
                          QMainWindow::tr(texts.question) + QStringLiteral("\n") +
                              QMainWindow::tr(texts.recommendation),
                          QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    // No has left quietly above; an answer that is neither Yes nor No runs nothing and is
    // reported.
    if (answer != QMessageBox::Yes) {
        Dialogs::warning(
            parent, QCoreApplication::translate("QObject", "Norvak"),
            QCoreApplication::translate("QObject", "Critical error. Please report this bug."));
        return;
    }
    // An empty statement means the database has no such command, which is told as information, not
    // as an error.
    const QString statement = texts.statement();
    if (statement.isEmpty()) {
        Dialogs::information(parent, QMainWindow::tr("Norvak"),
                             QMainWindow::tr("Not needed on this database: the server keeps its "
                                             "indexes and free space itself."));
        return;
    }
    // SQLite refuses VACUUM inside a transaction, so the caller must have none open on this
    // connection.
    QSqlQuery query;
    if (!query.exec(statement)) {
        // A failed run is reported and not then claimed as done.
        Dialogs::warning(parent, QMainWindow::tr("Norvak warning"),
                         sqlFailureEntry("QMainWindow", query.lastError(), statement, true));
        return;
    }
    Dialogs::information(parent, QMainWindow::tr("Norvak"), QMainWindow::tr(texts.done));
}
