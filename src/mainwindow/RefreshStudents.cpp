/*
 * Fills the students table from the current dataset and then marks in column 6 who may not be
 * together with whom. fillStudents notes each student's row under a key of name and birthday, and
 * fillNotTogether finds both sides of a stored pair through these keys, so it has to run second. A
 * pair with an unknown side is logged and deleted from the database.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;
using RefreshCells::studentKey;

namespace {

// Adds a partner to a "Not Together With" cell: one partner is shown by
// name, more by their number, all of them in the tooltip.
void addPartner(QTableWidget* students, int row, const QString& partner)
{
    // The column was emptied by clearContents, so a null cell means that this is the student's
    // first partner.
    QTableWidgetItem* cell = students->item(row, 6);
    if (!cell) {
        cell = RefreshCells::item(partner);
        cell->setToolTip(partner);
        students->setItem(row, 6, cell);
        return;
    }
    // The tooltip doubles as the list of partners, one per line. With a second partner it holds
    // one line break, so the count gives 1 + 1 and the cell reads "2 students".
    const QString tooltip = cell->toolTip() + QStringLiteral("\n") + partner;
    cell->setToolTip(tooltip);
    cell->setText(QMainWindow::tr("%1 students").arg(tooltip.count(QLatin1Char('\n')) + 1));
}

} // namespace

void RefreshRun::fillStudents()
{
    QTableWidget* students = w.studentsTable;
    // This removes the cells but keeps the row count; surplus rows go at the end, and without a
    // dataset all of them do.
    students->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        studentsRead = select(query, QStringLiteral("SELECT id, lastName, firstName, birthday, "
                                                    "sex FROM %1; ")
                                         .arg(table("students")));
        while (query.next()) {
            // The row must exist before its cells are set, as the table does not take items
            // outside its row count.
            students->setRowCount(row + 1);
            for (int column = 0; column < 5; ++column)
                students->setItem(row, column, item(query.value(column)));
            // Of two students with equal name and birthday, the later row replaces the earlier one
            // in the map. The stored numbers hold only while the table is not sorted.
            studentRowByKey.insert(studentKey(query.value(1).toString(), query.value(2).toString(),
                                              query.value(3).toString()),
                                   row);
            ++row;
        }
        fillNotTogether();
    }
    students->setRowCount(row);
    students->resizeRowsToContents();
    students->resizeColumnsToContents();
}

void RefreshRun::fillNotTogether()
{
    // Without the students there is nothing to check the pairs against, and
    // no stored pair may be dropped for that.
    if (!studentsRead)
        return;
    QSqlQuery query;
    select(query, QStringLiteral("SELECT id, lastName1, firstName1, birthday1, sex1, lastName2, "
                                 "firstName2, birthday2, sex2 FROM %1; ")
                      .arg(table("students_not_together")));
    // Collected first and deleted after the loop, so the table is not changed while it is still
    // being read.
    QList<int> unknownPairs;
    while (query.next()) {
        const QStringList one{query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toString()};
        const QStringList two{query.value(5).toString(), query.value(6).toString(),
                              query.value(7).toString()};
        const int rowOne = studentRowByKey.value(studentKey(one[0], one[1], one[2]), -1);
        const int rowTwo = studentRowByKey.value(studentKey(two[0], two[1], two[2]), -1);
        // Each unknown side gets its own log line, so a pair with two unknown students is reported
        // twice but deleted once.
        for (const auto& [side, sideRow] : {std::pair{one, rowOne}, std::pair{two, rowTwo}})
            if (sideRow == -1)
                log += QMainWindow::tr("Unknown student %1 %2 %3 in table 'Students Not Together' "
                                       "is deleted now.")
                           .arg(side[0], side[1], side[2]) +
                       QStringLiteral("\n");
        if (rowOne == -1 || rowTwo == -1) {
            unknownPairs << query.value(0).toInt();
            continue;
        }
        // Each student's cell receives the other one, as "last name, first name, birthday".
        addPartner(w.studentsTable, rowOne, two.join(QStringLiteral(", ")));
        addPartner(w.studentsTable, rowTwo, one.join(QStringLiteral(", ")));
    }
    for (const int pairId : std::as_const(unknownPairs)) {
        QSqlQuery remove;
        if (!remove.exec(QStringLiteral("DELETE FROM %1 WHERE id = %2; ")
                             .arg(table("students_not_together"))
                             .arg(pairId)))
            log += QMainWindow::tr("SQL-Error: %1").arg(remove.lastError().text()) +
                   QStringLiteral("\n");
    }
}
