/*
 * Compares each course's size limits with the limits that follow from its subject's figures, and
 * marks the courses whose limits cannot be met. checkCourseSizes works on the rows that
 * refreshCourses has filled, so it must run after it and after the figures are complete. For each
 * row it derives an effective minimum and maximum, lets showLimit display or colour the two cells,
 * and calls explainInfeasibleCourse if the average course size falls outside that range.
 */
#include "mainwindow/PlanningTab.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/TableColumns.h"
#include "settings/AppSettings.h"
#include "store/DatasetKeys.h"

#include <QMainWindow>
#include <QTableWidget>

using RefreshCells::number;
using RefreshCells::paint;

namespace {

// Colours a course's own limit against its effective one: looser is green,
// stricter yellow, equal black text; an inherited limit shows the effective.
void showLimit(QTableWidgetItem* cell, int own, int effective, bool stricterWhenAbove,
               const SignalLumas& lumas)
{
    if (own == -1) {
        // This replaces the -1 in the cell, so from here on the cell no longer tells that the
        // limit was inherited.
        cell->setData(Qt::DisplayRole, effective);
        return;
    }
    if (own == effective) {
        cell->setForeground(QColor(currentSettings->colorBlack));
        return;
    }
    // A minimum is stricter when it is higher, a maximum when it is lower. With effective limits
    // 14 and 19, an own minimum of 15 or an own maximum of 18 turns yellow, while 13 or 20 turns
    // green.
    const bool stricter = stricterWhenAbove ? own > effective : own < effective;
    if (stricter)
        paint(cell, currentSettings->colorYellow, lumas.yellow);
    else
        paint(cell, currentSettings->colorGreen, lumas.green);
}

} // namespace

void PlanningTab::checkCourseSizes(RefreshContext& context,
                                   const PlanningFiguresByKey& figuresByKey)
{
    QTableWidget* courses = coursesTable;
    const SignalLumas& lumas = context.lumas;
    for (int row = 0; context.hasDataset() && row < courses->rowCount(); ++row) {
        const QString key =
            DatasetKeys::subjectKey(courses->item(row, CoursesColumn::Subject)->text(),
                                    courses->item(row, CoursesColumn::Hours)->text());
        // A course whose subject has no figures is skipped, and its cells stay as refreshCourses
        // left them.
        const auto found = figuresByKey.constFind(key);
        if (found == figuresByKey.cend())
            continue;
        const PlanningFigures& figures = *found;
        // A negative figure leaves nothing to calculate with, and the test on the number of
        // courses also keeps the divisions below from dividing by zero.
        if (figures.minStudents < 0 || figures.maxStudents < 0 || figures.maxLower < 0 ||
            figures.maxHigher < 0 || figures.electives < 0 || figures.courses <= 0)
            continue;
        const float average = float(figures.electives) / float(figures.courses);
        const int quotient = figures.electives / figures.courses;
        const int remainder = figures.electives % figures.courses;
        // Example: 50 electives in 3 courses give quotient 16 and remainder 2. With maxLower 2 and
        // minStudents 10 the minimum is max(14, 10) = 14. With maxHigher 2 and maxStudents 25 the
        // maximum is min(2 + 16 + 1, 25) = 19. The extra 1 rounds the average up, since some
        // course must take a remaining student.
        const int effectiveMin =
            std::max(std::max(quotient - figures.maxLower, 0), figures.minStudents);
        const int effectiveMax =
            std::min(figures.maxHigher + quotient + (remainder != 0 ? 1 : 0), figures.maxStudents);
        QTableWidgetItem* minimum = courses->item(row, CoursesColumn::MinStudents);
        QTableWidgetItem* maximum = courses->item(row, CoursesColumn::MaxStudents);
        // Both own limits are read before showLimit runs, because it overwrites an inherited -1
        // with the effective value.
        const int ownMin = number(minimum);
        const int ownMax = number(maximum);
        showLimit(minimum, ownMin, effectiveMin, true, lumas);
        showLimit(maximum, ownMax, effectiveMax, false, lumas);
        // The test uses the effective limits, not the course's own. In the example the average of
        // 16.67 lies between 14 and 19, so nothing is explained.
        const bool feasible = effectiveMin <= effectiveMax && float(effectiveMin) <= average &&
                              average <= float(effectiveMax);
        if (!feasible)
            explainInfeasibleCourse(lumas, row, key, figures, average, effectiveMin, effectiveMax,
                                    ownMax);
    }
    RefreshTable::fit(courses);
}

void PlanningTab::explainInfeasibleCourse(const SignalLumas& lumas, int row, const QString& key,
                                          const PlanningFigures& figures, float average,
                                          int effectiveMin, int effectiveMax, int ownMax)
{
    QTableWidget* courses = coursesTable;
    // If the minimum is not above the average, the average must exceed the effective maximum. The
    // own maximum then selects the text: an inherited -1 is below any average and takes the second
    // branch, while an own maximum at or above the average adds neither a colour nor an opening
    // sentence.
    const bool minimumTooHigh = float(effectiveMin) > average;
    QString text;
    if (minimumTooHigh) {
        paint(courses->item(row, CoursesColumn::MinStudents), currentSettings->colorYellow,
              lumas.yellow);
        text = QMainWindow::tr("This is impossible, but Norvak can still generate, even with this "
                               "problem:") +
               QStringLiteral("\n");
    } else if (average > float(ownMax)) {
        paint(courses->item(row, CoursesColumn::MaxStudents), currentSettings->colorYellow,
              lumas.yellow);
        text = QMainWindow::tr("This is (maybe) impossible:") + QStringLiteral("\n");
    }
    // tr replaces %n with the count and picks the plural form; only then does arg fill in %1.
    text += QMainWindow::tr("Subject %1 has got %n courses.", nullptr, figures.courses).arg(key) +
            QStringLiteral(" ");
    text += QMainWindow::tr("%n students selected the subject.", nullptr, figures.electives) +
            QStringLiteral(" ");
    text += QMainWindow::tr("So an average value of %1 students per course.")
                .arg(double(average), 0, 'f', 2) +
            QStringLiteral(" ");
    text += QMainWindow::tr("But you limit the minimum to %1 and the maximum to %2.")
                .arg(effectiveMin)
                .arg(effectiveMax) +
            QStringLiteral("\n\n");
    // The tool tip goes on the minimum cell if the minimum is too high and on the maximum cell
    // otherwise. It does not outlast the problem, since the next refreshCourses creates new items.
    courses->item(row, minimumTooHigh ? CoursesColumn::MinStudents : CoursesColumn::MaxStudents)
        ->setToolTip(text);
}
