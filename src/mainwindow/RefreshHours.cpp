/*
 * Fills the hours table and the table of maximum courses per line, and keeps lookups from the
 * hours rows for later steps. Row positions and group targets are keyed by the hours as text, the
 * student and level limits by the hours as a number. The minimum lines column only gets a starting
 * value here, and computeMinimumLines raises it once the elections are counted. The label under
 * construction along the way sums up the lines of the groups.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;

namespace {

// Column of the hours table for each selected value, and whether it is text.
struct HoursColumn {
    int column;
    bool text;
};
// The index is the position in the SELECT of fillHours, so both must change together. Entry 3, for
// example, puts maxLines into column 5. Column 4 is absent because it is not read from the
// database.
const HoursColumn hoursColumns[] = {{0, false}, {1, false},  {2, false},  {5, false},  {7, false},
                                    {8, false}, {10, false}, {11, false}, {12, false}, {13, false},
                                    {15, true}, {16, true},  {18, true},  {19, false}};

} // namespace

void RefreshRun::fillHours()
{
    QTableWidget* hoursTable = w.hoursTable;
    hoursTable->clearContents();
    QStringList linesTerms;
    QStringList kurs42Terms;
    int linesSum = 0;
    int kurs42Sum = 0;
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, hours, placeInto, maxLines, maxSubjectConflicts, "
                                     "maxCourseConflicts, minStudents, maxStudents, maxLower, "
                                     "maxHigher, prefix, suffix, export, export2 FROM %1; ")
                          .arg(table("hours")));
        while (query.next()) {
            const QString hours = query.value(1).toString();
            const QString placeInto = query.value(2).toString();
            const QString maxLines = query.value(3).toString();
            hoursRowHours.insert(hours);
            // Only hours that are placed into themselves form a group of their own; the others
            // share the lines of their target and would be counted twice. A group of 3 hours with
            // 4 lines adds the term 4*3 and 12 to the sum.
            if (hours == placeInto) {
                linesTerms << maxLines + QLatin1Char('*') + hours;
                // The second sum weights the same lines with export2 instead of the hours.
                kurs42Terms << maxLines + QLatin1Char('*') + query.value(13).toString();
                linesSum += query.value(3).toInt() * query.value(1).toInt();
                kurs42Sum += query.value(3).toInt() * query.value(13).toInt();
            }
            hoursTable->setRowCount(row + 1);
            for (int i = 0; i < 14; ++i) {
                const HoursColumn& column = hoursColumns[i];
                hoursTable->setItem(row, column.column,
                                    column.text ? item(query.value(i).toString())
                                                : item(query.value(i).toInt()));
            }
            // Starts at 0 because computeMinimumLines only ever raises this cell and skips a row
            // where the item is missing.
            hoursTable->setItem(row, 4, item(0));
            const int hoursValue = query.value(1).toInt();
            // If the same hours occur twice, the later row replaces the earlier one in these
            // lookups.
            hoursRowByHours.insert(hours, row);
            placeIntoByHours.insert(hours, placeInto);
            minStudentsByHours.insert(hoursValue, query.value(6).toInt());
            maxStudentsByHours.insert(hoursValue, query.value(7).toInt());
            maxLowerByHours.insert(hoursValue, query.value(8).toInt());
            maxHigherByHours.insert(hoursValue, query.value(9).toInt());
            ++row;
        }
    }
    w.hoursSumLabel->setText(
        linesTerms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(linesSum) +
        QStringLiteral("     :     Export (Kurs42) ") + kurs42Terms.join(QStringLiteral(" + ")) +
        QStringLiteral(" = ") + QString::number(kurs42Sum));
    hoursTable->setRowCount(row);
    hoursTable->resizeRowsToContents();
    hoursTable->resizeColumnsToContents();
}

void RefreshRun::fillMaxCoursesPerLine()
{
    QTableWidget* maxCourses = w.maxCoursesPerLineTable;
    maxCourses->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, hours, %1 FROM %2; ")
                          .arg(RefreshCells::lineColumns(), table("hours_max_courses_per_line")));
        while (query.next()) {
            maxCoursesRowHours.insert(query.value(1).toString());
            maxCourses->setRowCount(row + 1);
            maxCourses->setItem(row, 0, item(query.value(0).toInt()));
            maxCourses->setItem(row, 1, item(query.value(1).toInt()));
            for (int line = 1; line <= 25; ++line) {
                const int limit = query.value(line + 1).toInt();
                maxCourses->setItem(row, line + 2,
                                    limit >= 1 ? item(limit) : item(QStringLiteral(" ")));
            }
            ++row;
        }
    }
    maxCourses->setRowCount(row);
    maxCourses->resizeRowsToContents();
    maxCourses->resizeColumnsToContents();
}
