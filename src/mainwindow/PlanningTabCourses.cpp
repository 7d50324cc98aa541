/*
 * Fills the courses table from the current dataset and gathers what later refresh steps need to
 * know about the courses. refreshCourses reads one course per row, writes its cells and at the
 * same time collects the hours, the course keys and the number of courses per subject key. For
 * each row it calls repairSecondFixedLine, which either shows the second fixed line or warns and
 * resets it in the database.
 */
#include "mainwindow/PlanningTab.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/TableColumns.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"

#include <QMainWindow>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::intValue;
using RefreshCells::item;
using RefreshCells::textValue;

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
    // The minimum decides what counts as set: sameStartingTime is shown from 0 upwards and
    // fixedLine from 1 upwards, so a 0 appears in the first column but leaves the second empty.
    return value >= minimum ? item(value) : new QTableWidgetItem;
}

} // namespace

CourseRows PlanningTab::refreshCourses(RefreshContext& context, const SubjectRows& subjects)
{
    CourseRows result;
    QTableWidget* courses = coursesTable;
    // clearContents drops the items, with their colours and tool tips, but keeps the rows and the
    // titles.
    courses->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(query, QStringLiteral("SELECT id, subject, hours, course, teacher, room, "
                                             "minStudents, maxStudents, sameStartingTime, "
                                             "fixedLine, fixedLine2 FROM %1; ")
                                  .arg(PerDataset::table(context.currentDataset, "courses")));
        while (query.next()) {
            const int id = intValue(query, "id");
            const QString subject = textValue(query, "subject");
            const QString hours = textValue(query, "hours");
            const QString course = textValue(query, "course");
            // The key joins subject and hours, so the same subject with different hours is counted
            // separately. Three courses of one subject with equal hours add three course keys but
            // raise a single countByKey entry to 3.
            const QString key = DatasetKeys::subjectKey(subject, hours);
            result.seenHours.insert(hours);
            result.keys.insert(key + QLatin1Char('_') + course);
            ++result.countByKey[key];
            // The row has to exist before its cells are filled, because setItem has no effect
            // outside the table.
            courses->setRowCount(row + 1);
            courses->setItem(row, CoursesColumn::Id, item(id));
            courses->setItem(row, CoursesColumn::Subject, item(subject));
            // checkCourseSizes rebuilds the subject key from the text of the Subject and Hours
            // cells, so both must keep showing what the key was made from.
            courses->setItem(row, CoursesColumn::Hours, item(intValue(query, "hours")));
            courses->setItem(row, CoursesColumn::Course, item(course));
            courses->setItem(row, CoursesColumn::Teacher, item(textValue(query, "teacher")));
            courses->setItem(row, CoursesColumn::Room, item(textValue(query, "room")));
            courses->setItem(row, CoursesColumn::MinStudents,
                             limitItem(intValue(query, "minStudents")));
            courses->setItem(row, CoursesColumn::MaxStudents,
                             limitItem(intValue(query, "maxStudents")));
            courses->setItem(row, CoursesColumn::SameLine,
                             optionalNumber(intValue(query, "sameStartingTime"), 0));
            const int fixedLine = intValue(query, "fixedLine");
            courses->setItem(row, CoursesColumn::FixedLine, optionalNumber(fixedLine, 1));
            repairSecondFixedLine(context, row, id, course, fixedLine,
                                  intValue(query, "fixedLine2"),
                                  subjects.twoLineSubjects.contains(subject));
            ++row;
        }
    }
    // Without a dataset or without courses the loop never sets the row count, and this line is
    // what removes the rows of the previous refresh.
    courses->setRowCount(row);
    return result;
}

void PlanningTab::repairSecondFixedLine(RefreshContext& context, int row, int courseId,
                                        const QString& course, int fixedLine, int fixedLine2,
                                        bool twoLines)
{
    // Zero or less means that no second line is set. The cell then gets no item at all, so code
    // that reads this column has to expect a null item.
    if (fixedLine2 <= 0)
        return;
    QString warning;
    if (fixedLine2 == fixedLine)
        warning = QMainWindow::tr("Course %1 has 2 times the same fixed line.\nThat is "
                                  "impossible.\n2nd fixed line will be removed now.")
                      .arg(course);
    else if (twoLines)
        coursesTable->setItem(row, CoursesColumn::FixedLine2, item(fixedLine2));
    else
        warning = QMainWindow::tr("Course %1 doesn't occupy 2 lines.\n2nd fixed line will be "
                                  "removed now.")
                      .arg(course);
    if (warning.isEmpty())
        return;
    Dialogs::warning(context.window, QMainWindow::tr("Norvak"), warning);
    // A query of its own is needed, because the caller is still stepping through the result of its
    // SELECT. Once the value is 0, the next refresh returns at the first check and does not warn
    // again.
    QSqlQuery update;
    context.change(update, QStringLiteral("UPDATE %1 SET fixedLine2 = 0 WHERE id = %2; ")
                               .arg(PerDataset::table(context.currentDataset, "courses"))
                               .arg(courseId));
}
