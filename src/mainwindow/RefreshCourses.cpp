/*
 * Rebuilds the courses table from the current dataset and collects hours, course keys and course
 * counts per subject from the same rows. The planning step later reads those counts. A second
 * fixed line is checked while its row is being built, which needs the set of two-line subjects to
 * be filled beforehand. An invalid one is reported and cleared in the database.
 */
#include "app/AppSettings.h"
#include "app/DialogRunner.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"

#include <QMainWindow>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;

namespace {

// A limit of -1 is inherited; it shows in gray until its effective value is known.
QTableWidgetItem* limitItem(int limit)
{
    QTableWidgetItem* cell = item(limit);
    if (limit == -1)
        cell->setForeground(QColor(currentSettings->colorGray));
    return cell;
}

// An item without a value where the number is not set.
QTableWidgetItem* optionalNumber(int value, int minimum)
{
    // For example, a value of 0 with a minimum of 1 gives an empty cell, while with a minimum of 0
    // it is shown as 0.
    return value >= minimum ? item(value) : new QTableWidgetItem;
}

} // namespace

void RefreshRun::fillCourses()
{
    QTableWidget* courses = w.coursesTable;
    courses->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, subject, hours, course, teacher, room, "
                                     "minStudents, maxStudents, sameStartingTime, fixedLine, "
                                     "fixedLine2 FROM %1; ")
                          .arg(table("courses")));
        while (query.next()) {
            const int id = query.value(0).toInt();
            const QString subject = query.value(1).toString();
            const QString hours = query.value(2).toString();
            const QString course = query.value(3).toString();
            seenHours.insert(hours);
            courseKeys.insert(RefreshCells::subjectKey(subject, hours) + QLatin1Char('_') + course);
            // The row has to exist before its items are set, since the table ignores a position
            // outside its size.
            courses->setRowCount(row + 1);
            courses->setItem(row, 0, item(id));
            courses->setItem(row, 1, item(subject));
            ++courseCountByKey[RefreshCells::subjectKey(subject, hours)];
            // The keys above use the hours as text; the cell gets a number so that 10 sorts after
            // 9.
            courses->setItem(row, 2, item(query.value(2).toInt()));
            courses->setItem(row, 3, item(course));
            courses->setItem(row, 4, item(query.value(4).toString()));
            courses->setItem(row, 5, item(query.value(5).toString()));
            courses->setItem(row, 7, limitItem(query.value(6).toInt()));
            courses->setItem(row, 8, limitItem(query.value(7).toInt()));
            // Here 0 is a real value and only negative numbers leave the cell empty, whereas for
            // the fixed line below 0 means that none is set.
            courses->setItem(row, 10, optionalNumber(query.value(8).toInt(), 0));
            const int fixedLine = query.value(9).toInt();
            courses->setItem(row, 11, optionalNumber(fixedLine, 1));
            repairSecondFixedLine(row, id, course, fixedLine, query.value(10).toInt(), subject);
            ++row;
        }
    }
    // Drops rows left over from a longer earlier list; without a dataset this empties the table.
    courses->setRowCount(row);
}

void RefreshRun::repairSecondFixedLine(int row, int courseId, const QString& course, int fixedLine,
                                       int fixedLine2, const QString& subject)
{
    if (fixedLine2 <= 0)
        return;
    QString warning;
    // Tested before the two-line check, so a repeated line is rejected even for a subject that may
    // occupy two lines: 4 and 4 is refused, 4 and 7 is accepted.
    if (fixedLine2 == fixedLine)
        warning = QMainWindow::tr("Course %1 has 2 times the same fixed line.\nThat is "
                                  "impossible.\n2nd fixed line will be removed now.")
                      .arg(course);
    else if (twoLineSubjects.contains(subject))
        w.coursesTable->setItem(row, 12, item(fixedLine2));
    else
        warning = QMainWindow::tr("Course %1 doesn't occupy 2 lines.\n2nd fixed line will be "
                                  "removed now.")
                      .arg(course);
    // No warning means that the line was valid and its cell has been set. In the other cases the
    // cell stays empty, which matches the 0 written below.
    if (warning.isEmpty())
        return;
    Dialogs::warning(w.window, QMainWindow::tr("Norvak"), warning);
    QSqlQuery update;
    update.exec(QStringLiteral("UPDATE %1 SET fixedLine2 = 0 WHERE id = %2; ")
                    .arg(table("courses"))
                    .arg(courseId));
}
