/*
 * Copies a dataset the user picks into a newly made one. duplicate offers the list, creates the
 * target, has copyTables fill it table by table and then decides by the CopyEnd it gets: commit
 * what is there, take it all back, or name the copy and commit. The log is handed through these
 * steps and shown at the end if something was written to it. duplicate returns false after an
 * Abort and true in its other endings, failures included.
 */
#include "mainwindow/DatasetDuplication.h"

#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/NewDataset.h"
#include "store/SqlFailure.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The tables in the order they are copied.
const char* const copyOrder[] = {"elections",
                                 "courses",
                                 "subjects",
                                 "hours",
                                 "hours_max_courses_per_line",
                                 "students",
                                 "tags",
                                 "students_not_together"};

// "7 - Q1" for every dataset, in the order of the index.
QStringList pickList()
{
    // A failed query gives an empty list, which duplicate treats like a database without datasets.
    // duplicate also takes the entries apart again, so the " - " here and there must stay the
    // same.
    QStringList items;
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT id, yearName FROM indexTableOfContent; ")))
        while (query.next())
            items << query.value(QStringLiteral("id")).toString() + QStringLiteral(" - ") +
                         query.value(QStringLiteral("yearName")).toString();
    return items;
}

// Tells duplicate what to do with the new dataset: name and commit it, commit it as far as it got,
// or undo it.
enum class CopyEnd { Completed, Aborted, ConnectionLost };

// Copies the tables row for row, until the user aborts or the connection is
// lost.
CopyEnd copyTables(QWidget* window, int sourceId, int newId, QString& log)
{
    // The 8 here and below is the number of entries in copyOrder; a table added there needs all of
    // them raised.
    Progress progress(QMainWindow::tr("Creating Timetable..."), QMainWindow::tr("Please wait..."),
                      QMainWindow::tr("Abort"), 8, window);
    QSqlQuery query;
    for (int i = 0; i < 8; ++i) {
        // Asked before each table, so a running INSERT is finished first, and an Abort during the
        // last table comes too late and the copy counts as completed.
        if (progress.wasCanceled()) {
            progress.setValue(8);
            return CopyEnd::Aborted;
        }
        const QString suffix = QString::fromLatin1(copyOrder[i]);
        // SELECT * matches columns by position, so the source and the new table must have the same
        // columns in the same order.
        const QString statement = QStringLiteral("INSERT INTO ") +
                                  DatasetTables::tableName(newId, suffix) +
                                  QStringLiteral(" SELECT * FROM ") +
                                  DatasetTables::tableName(sourceId, suffix) + QStringLiteral("; ");
        if (!query.exec(statement)) {
            log += QMainWindow::tr("SQL-Error: %1").arg(query.lastError().text()) +
                   QStringLiteral("\n") + statement + QStringLiteral("\n\n") +
                   QMainWindow::tr("SQL-Query: %1").arg(statement) + QStringLiteral("\n\n");
            // Other errors are logged and the loop goes on to the next table; with the connection
            // gone, the rest would fail as well.
            if (isConnectionLost(query.lastError()))
                return CopyEnd::ConnectionLost;
        }
        progress.setValue(i + 1);
    }
    progress.setValue(8);
    return CopyEnd::Completed;
}

// Commits the copy; a failed commit takes it back whole and says so.
bool commitCopy(NewDataset& dataset, QString& log)
{
    if (dataset.commit())
        return true;
    log += dataset.failure() + QMainWindow::tr("Nothing was changed.") + QStringLiteral("\n");
    return false;
}

} // namespace

bool DatasetDuplication::duplicate(QWidget* window)
{
    const QStringList items = pickList();
    if (items.isEmpty()) {
        Dialogs::warning(window, QMainWindow::tr("Norvak Warning"),
                         QMainWindow::tr("There is any dataset that can be duplicated."));
        return true;
    }
    bool ok = false;
    const QString chosen =
        Dialogs::getItem(window, QMainWindow::tr("Duplicate Dataset"),
                         QMainWindow::tr("Select Dataset:"), items, 0, false, &ok);
    if (!ok)
        return true;
    // The id is all digits, so the first " - " is the one pickList put in, even when the name
    // holds another: "7 - Q1 - old" is cut at 1, giving id 7 and, from position 4, the name "Q1 -
    // old".
    const int separator = int(chosen.indexOf(QStringLiteral(" - ")));
    const int sourceId = chosen.left(separator).toInt();
    const QString yearName = chosen.mid(separator + 3);

    QString log;
    // The copy is listed only with the rows copied into it.
    NewDataset dataset(log);
    // A copy may only go into a dataset made for it, never into one in use.
    if (dataset.id() < 1) {
        log += QMainWindow::tr("The new dataset could not be created, so nothing was copied.") +
               QStringLiteral("\n");
        DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"), log);
        return true;
    }
    switch (copyTables(window, sourceId, dataset.id(), log)) {
    // This way out skips the UPDATE below, so neither the source's name nor the "Duplicate"
    // comment is set.
    case CopyEnd::Aborted:
        // What was copied before the Abort stays, as a dataset of its own.
        if (!commitCopy(dataset, log))
            DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"), log);
        return false;
    case CopyEnd::ConnectionLost:
        // Undone before the box opens, so that "Nothing was changed." is settled while the user
        // reads it; the log follows with the error that ended the copy.
        dataset.undo();
        DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"),
                                          QMainWindow::tr("Nothing was changed.") +
                                              QStringLiteral("\n\n") + log +
                                              connectionLostNote("QMainWindow"));
        return true;
    case CopyEnd::Completed:
        break;
    }
    // arg belongs to the last piece alone, so a "%1" inside the year name or the translated
    // comment is not replaced by the id.
    const QString naming =
        QStringLiteral("UPDATE indexTableOfContent SET yearName = '") +
        DatabaseTools::escapeSql(yearName) + QStringLiteral("', comment = '") +
        DatabaseTools::escapeSql(QMainWindow::tr("Duplicate", "comment of the copy")) +
        QStringLiteral("' WHERE id = %1;").arg(dataset.id());
    // Runs before the commit so that the name is stored along with the rows. If it fails, that is
    // logged and the copied rows are still committed.
    QSqlQuery query;
    if (!query.exec(naming))
        log += sqlFailureEntry("QMainWindow", query.lastError(), naming, true);
    // The result can be ignored: a failed commit writes its message to the log, which is shown
    // next. A copy without trouble ends without a box.
    commitCopy(dataset, log);
    if (!log.isEmpty())
        DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"), log);
    return true;
}
