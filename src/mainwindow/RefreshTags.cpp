/*
 * Fills the tags and elections tables from the current dataset and clears desires that match no
 * known course. Both fills empty the cells, add one row per record and then size the table, so
 * without a dataset (currentDataset is -1) it ends with no rows. The elections fill relies on
 * hiddenSubjects and courseKeys being complete by then, and passes non-empty desires to
 * repairDesire, which may change the database and add to the log.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;

void RefreshRun::fillTags()
{
    QTableWidget* tags = w.tagsTable;
    tags->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, tag, forceDesires FROM %1; ").arg(table("tags")));
        while (query.next()) {
            tagRowTags.insert(query.value(1).toString());
            // The row has to exist before its items are set, since QTableWidget takes no item
            // outside its row count.
            tags->setRowCount(row + 1);
            tags->setItem(row, 0, item(query.value(0).toInt()));
            tags->setItem(row, 1, item(query.value(1).toString()));
            if (query.value(2).toBool())
                tags->setItem(row, 2, item(QStringLiteral("X")));
            ++row;
        }
    }
    // Matters when no record was read: the loop already keeps the count in step, but clearContents
    // leaves the old rows standing.
    tags->setRowCount(row);
    tags->resizeRowsToContents();
    tags->resizeColumnsToContents();
}

void RefreshRun::fillSpecial()
{
    QTableWidget* elections = w.electionsTable;
    elections->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, lastName, firstName, birthday, subject, hours, "
                                     "tag, desire FROM %1; ")
                          .arg(table("elections")));
        while (query.next()) {
            const int id = query.value(0).toInt();
            const QString subject = query.value(4).toString();
            elections->setRowCount(row + 1);
            elections->setItem(row, 0, item(id));
            for (int column = 1; column < 4; ++column)
                elections->setItem(row, column, item(query.value(column).toString()));
            elections->setItem(row, 5, item(subject));
            elections->setItem(row, 6, item(query.value(5).toInt()));
            elections->setItem(row, 7, item(query.value(6).toString()));
            QString desire = query.value(7).toString();
            // An empty desire names no course, so there is nothing to check or remove.
            if (!desire.isEmpty())
                desire = repairDesire(id, query.value(1).toString(), query.value(2).toString(),
                                      subject, query.value(5).toString(), desire);
            elections->setItem(row, 8, item(desire));
            // Set for both outcomes, because a row that survives from the last refresh keeps its
            // hidden state and may now hold another election.
            elections->setRowHidden(row, hiddenSubjects.contains(subject));
            ++row;
        }
    }
    elections->setRowCount(row);
    elections->resizeRowsToContents();
    elections->resizeColumnsToContents();
}

// A desire must name a course of the election's subject and hours; any other
// desire is removed. Returns the desire as it stands afterwards.
QString RefreshRun::repairDesire(int electionId, const QString& lastName, const QString& firstName,
                                 const QString& subject, const QString& hours,
                                 const QString& desire)
{
    // The key is the subject key, an underscore and the desire; courseKeys has to hold the same
    // form, or valid desires would be removed.
    if (courseKeys.contains(RefreshCells::subjectKey(subject, hours) + QLatin1Char('_') + desire))
        return desire;
    // The texts go in by one arg call, so a percent sign in a desire is not taken for a
    // placeholder. The fourth one joins id and names, as in "7 Last First".
    log += QMainWindow::tr("Desire %1 doesn't exist with subject %2 and hours %3.\nDesire for "
                           "student %4 will be deleted.")
               .arg(desire, subject, hours,
                    QStringLiteral("%1 %2 %3").arg(electionId).arg(lastName, firstName)) +
           QStringLiteral("\n");
    const QString statement = QStringLiteral("UPDATE %1 SET desire = '' WHERE id = %2; ")
                                  .arg(table("elections"))
                                  .arg(electionId);
    QSqlQuery update;
    if (!update.exec(statement)) {
        log +=
            QMainWindow::tr("SQL-Error: %1").arg(update.lastError().text()) + QStringLiteral("\n");
        log += QMainWindow::tr("SQL-Query: %1").arg(statement) + QStringLiteral("\n\n");
    }
    return QString();
}
