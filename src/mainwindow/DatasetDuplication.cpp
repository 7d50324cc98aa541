#include "mainwindow/DatasetDuplication.h"

#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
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
    QStringList items;
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT id, yearName FROM indexTableOfContent; ")))
        while (query.next())
            items << query.value(QStringLiteral("id")).toString() + QStringLiteral(" - ") +
                         query.value(QStringLiteral("yearName")).toString();
    return items;
}

// Copies the tables row for row; false when the user aborted.
bool copyTables(QWidget* window, int sourceId, int newId, QString& log)
{
    Progress progress(QMainWindow::tr("Creating Timetable..."), QMainWindow::tr("Please wait..."),
                      QMainWindow::tr("Abort"), 8, window);
    QSqlQuery query;
    for (int i = 0; i < 8; ++i) {
        if (progress.wasCanceled()) {
            progress.setValue(8);
            return false;
        }
        const QString suffix = QString::fromLatin1(copyOrder[i]);
        const QString statement = QStringLiteral("INSERT INTO ") +
                                  DatasetTables::tableName(newId, suffix) +
                                  QStringLiteral(" SELECT * FROM ") +
                                  DatasetTables::tableName(sourceId, suffix) + QStringLiteral("; ");
        if (!query.exec(statement)) {
            log += QMainWindow::tr("SQL-Error: %1").arg(query.lastError().text()) +
                   QStringLiteral("\n") + statement + QStringLiteral("\n\n") +
                   QMainWindow::tr("SQL-Query: %1").arg(statement) + QStringLiteral("\n\n");
            // Without a connection no further table can be copied; the log
            // then ends with the naming's failure, which says so.
            if (isConnectionLost(query.lastError()))
                break;
        }
        progress.setValue(i + 1);
    }
    progress.setValue(8);
    return true;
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
    const int separator = int(chosen.indexOf(QStringLiteral(" - ")));
    const int sourceId = chosen.left(separator).toInt();
    const QString yearName = chosen.mid(separator + 3);

    QString log;
    bool error = false;
    const int newId = DatabaseTools::createDataset(log, &error);
    // A copy may only go into a dataset made for it, never into one in use.
    if (newId < 1) {
        log += QMainWindow::tr("The new dataset could not be created, so nothing was copied.") +
               QStringLiteral("\n");
        DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"), log);
        return true;
    }
    if (!copyTables(window, sourceId, newId, log))
        return false;
    const QString naming =
        QStringLiteral("UPDATE indexTableOfContent SET yearName = '") +
        DatabaseTools::escapeSql(yearName) + QStringLiteral("', comment = '") +
        DatabaseTools::escapeSql(QMainWindow::tr("Duplicate", "comment of the copy")) +
        QStringLiteral("' WHERE id = %1;").arg(newId);
    QSqlQuery query;
    if (!query.exec(naming))
        log += sqlFailureEntry("QMainWindow", query.lastError(), naming, true);
    if (!log.isEmpty())
        DatabaseTools::informationDefault(window, QMainWindow::tr("Norvak"), log);
    return true;
}
