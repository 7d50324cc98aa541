/*
 * Reads the students of the dataset into their table and then marks the pairs that must not share
 * a course. The first pass records the row of each student under a key of last name, first name
 * and birthday; the second looks up both sides of a stored pair by that key and adds each as a
 * partner in the other's row. Pairs with an unknown side are logged and deleted. The returned rows
 * and keys serve later refresh steps, such as the electives matrix.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/StudentsTab.h"
#include "mainwindow/TableColumns.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using DatasetKeys::studentKey;
using RefreshCells::item;

namespace {

// Adds a partner to a "Not Together With" cell: one partner is shown by
// name, more by their number, all of them in the tooltip.
void addPartner(QTableWidget* students, int row, const QString& partner)
{
    // No item means this is the student's first partner in this refresh, as refresh has cleared
    // the cells before.
    QTableWidgetItem* cell = students->item(row, StudentsColumn::NotTogether);
    if (!cell) {
        cell = RefreshCells::item(partner);
        cell->setToolTip(partner);
        students->setItem(row, StudentsColumn::NotTogether, cell);
        return;
    }
    const QString tooltip = cell->toolTip() + QStringLiteral("\n") + partner;
    cell->setToolTip(tooltip);
    // The tooltip holds one partner per line and so doubles as the counter: "A\nB\nC" has two line
    // breaks, which gives 3 students.
    cell->setText(
        QMainWindow::tr("%n students", nullptr, int(tooltip.count(QLatin1Char('\n'))) + 1));
}

// The columns of a students row, as the table shows them and the table stores them.
const struct {
    StudentsColumn::Column column;
    const char* field;
} studentFields[] = {{StudentsColumn::Id, "id"},
                     {StudentsColumn::LastName, "lastName"},
                     {StudentsColumn::FirstName, "firstName"},
                     {StudentsColumn::Birthday, "birthday"},
                     {StudentsColumn::Sex, "sex"}};

} // namespace

StudentRows StudentsTab::refresh(RefreshContext& context)
{
    StudentRows result;
    QTableWidget* students = studentsTable;
    students->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        result.rows = ReadRows::select(context, ReadRows::studentsSelect(context), true);
        const ReadRows& read = result.rows;
        const int lastName = read.column("lastName");
        const int firstName = read.column("firstName");
        const int birthday = read.column("birthday");
        // The same index counts the records read and the table rows, so a row number found in
        // rowByKey is valid for both.
        for (; row < read.count(); ++row) {
            RefreshTable::grow(students, row);
            for (const auto& field : studentFields)
                students->setItem(row, field.column,
                                  item(read.value(row, read.column(field.field))));
            // Should two students share the key, the later row replaces the earlier one and
            // receives the partners of both.
            result.rowByKey.insert(studentKey(read.value(row, lastName).toString(),
                                              read.value(row, firstName).toString(),
                                              read.value(row, birthday).toString()),
                                   row);
        }
        // Has to follow the loop, which creates the rows and keys it looks up, and precede the
        // fit, so that the partner cells count for the sizes.
        fillNotTogether(context, result);
    }
    // Cuts the spare rows that grow has added ahead, and the old rows when nothing was read.
    students->setRowCount(row);
    RefreshTable::fit(students);
    return result;
}

void StudentsTab::fillNotTogether(RefreshContext& context, const StudentRows& students)
{
    // Without the students there is nothing to check the pairs against, and
    // no stored pair may be dropped for that.
    if (!students.rows.read())
        return;
    QSqlQuery query;
    context.select(query,
                   QStringLiteral("SELECT id, lastName1, firstName1, birthday1, sex1, "
                                  "lastName2, firstName2, birthday2, sex2 FROM %1; ")
                       .arg(PerDataset::table(context.currentDataset, "students_not_together")));
    // Ids are gathered here and deleted after the loop, so the table is not changed while its
    // select is still being read.
    QList<int> unknownPairs;
    // Reads one side of the current record: "1" gives lastName1, firstName1 and birthday1, in the
    // order studentKey takes them.
    const auto side = [&query](const char* number) {
        return QStringList{
            query.value(QStringLiteral("lastName") + QLatin1String(number)).toString(),
            query.value(QStringLiteral("firstName") + QLatin1String(number)).toString(),
            query.value(QStringLiteral("birthday") + QLatin1String(number)).toString()};
    };
    while (query.next()) {
        const QStringList one = side("1");
        const QStringList two = side("2");
        // Row numbers start at 0, so -1 is free to mean that no student has this key.
        const int rowOne = students.rowByKey.value(studentKey(one[0], one[1], one[2]), -1);
        const int rowTwo = students.rowByKey.value(studentKey(two[0], two[1], two[2]), -1);
        // Each unknown side gets its own log line, so a pair may be logged twice though its id is
        // listed once below.
        for (const auto& [side, sideRow] : {std::pair{one, rowOne}, std::pair{two, rowTwo}})
            if (sideRow == -1)
                context.log += QMainWindow::tr("Unknown student %1 %2 %3 in table 'Students Not "
                                               "Together' is deleted now.")
                                   .arg(side[0], side[1], side[2]) +
                               QStringLiteral("\n");
        if (rowOne == -1 || rowTwo == -1) {
            unknownPairs << query.value(QStringLiteral("id")).toInt();
            continue;
        }
        // The pair is stored once but shown in both rows, each naming the other student.
        addPartner(studentsTable, rowOne, two.join(QStringLiteral(", ")));
        addPartner(studentsTable, rowTwo, one.join(QStringLiteral(", ")));
    }
    for (const int pairId : std::as_const(unknownPairs)) {
        QSqlQuery remove;
        // A failed delete is logged and the remaining pairs are still tried.
        if (!context.change(
                remove, QStringLiteral("DELETE FROM %1 WHERE id = %2; ")
                            .arg(PerDataset::table(context.currentDataset, "students_not_together"))
                            .arg(pairId)))
            context.log += sqlErrorText("QMainWindow", remove.lastError()) + QStringLiteral("\n");
    }
}
