/*
 * Fills the planning table from the rows and counts that earlier steps of a refresh run collected,
 * and returns the planning figures by subject key. The subject, hours and electives cells come
 * first, because the later steps read them back from the table. The limits follow, then the target
 * and actual course counts with their averages, which are coloured against the limit cells just
 * written. Rows are matched by position: row n of the subjects rows, of the elective counts and of
 * the planning table must be the same subject.
 */
#include "mainwindow/HoursTab.h"
#include "mainwindow/PlanningTab.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/TableColumns.h"
#include "settings/AppSettings.h"
#include "store/DatasetKeys.h"

#include <QDebug>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>

using DatasetKeys::subjectKey;
using RefreshCells::item;
using RefreshCells::number;
using RefreshCells::paint;

namespace {

// A subject's own course size limits, each with the planning column it
// shows in; -1 inherits the value of the subject's hours row.
const struct {
    // The name must match a field of the SELECT in fillPlanningLimits, which looks the position up
    // by this name. The order of the entries matters too: index 0 is treated as the one minimum,
    // and the shown values are copied into the figures by index.
    const char* field;
    PlanningColumn::Column column;
    int HoursLimits::*inherited;
} planningLimits[] = {
    {"minStudents", PlanningColumn::MinStudents, &HoursLimits::minStudents},
    {"maxStudents", PlanningColumn::MaxStudents, &HoursLimits::maxStudents},
    {"maxLower", PlanningColumn::MaxLower, &HoursLimits::maxLower},
    {"maxHigher", PlanningColumn::MaxHigher, &HoursLimits::maxHigher},
};

// The planning key of a row: its subject and hours.
QString rowKey(const QTableWidget* planning, int row)
{
    // Both cells are dereferenced without a check, so callers ask hasKey first.
    return subjectKey(planning->item(row, PlanningColumn::Subject)->text(),
                      planning->item(row, PlanningColumn::Hours)->text());
}

bool hasKey(const QTableWidget* planning, int row)
{
    return planning->item(row, PlanningColumn::Subject) &&
           planning->item(row, PlanningColumn::Hours);
}

} // namespace

PlanningFiguresByKey PlanningTab::refreshPlanning(RefreshContext& context,
                                                  const SubjectRows& subjects,
                                                  const ElectiveCounts& electives,
                                                  const HoursRows& hours, const CourseRows& courses,
                                                  HoursTab& hoursTab)
{
    // Stays empty without a dataset; the limits and targets steps both write into the same
    // entries.
    PlanningFiguresByKey figures;
    fillSubjectColumns(subjects, electives);
    if (context.hasDataset()) {
        const QStringList subjectKeys = readSubjectKeys(context, subjects.fields);
        hoursTab.fillMinimumLines(context, hours, subjects.twoLineSubjects, electives.elections);
        // Must run before fillPlanningTargets, whose colours depend on the minimum and maximum
        // cells set here.
        fillPlanningLimits(context, hours, subjects.fields, figures);
        fillPlanningTargets(context, subjectKeys, courses, figures);
    }
    RefreshTable::fit(planningTable);
    return figures;
}

// A planning row per subjects row, with its electives.
void PlanningTab::fillSubjectColumns(const SubjectRows& subjects, const ElectiveCounts& electives)
{
    QTableWidget* planning = planningTable;
    // Removes the items but keeps the row count, so rows of a longer earlier list remain until
    // setRowCount below cuts them off.
    planning->clearContents();
    int row = 0;
    for (const SubjectCells& subject : subjects.rows) {
        RefreshTable::grow(planning, row);
        planning->setItem(row, PlanningColumn::Id, item(subject.id));
        planning->setItem(row, PlanningColumn::Subject, item(subject.subject));
        planning->setItem(row, PlanningColumn::Hours, item(subject.hours));
        ++row;
    }
    planning->setRowCount(row);
    for (int subjectRow = 0; subjectRow < electives.perSubject.size(); ++subjectRow)
        planning->setItem(subjectRow, PlanningColumn::Electives,
                          item(electives.perSubject[subjectRow]));
}

// The subject key of every subjects row, in row order: the keys of the
// course counts.
QStringList PlanningTab::readSubjectKeys(RefreshContext& context, const ReadRows& earlierSubjects)
{
    QStringList subjectKeys;
    const ReadRows rows = ReadRows::reuse(
        context, earlierSubjects,
        QStringLiteral("SELECT subject, hours FROM %1; ").arg(context.table("subjects")));
    // Positions are looked up by name because the reused rows come from another statement, whose
    // fields may stand in another order than in the one given here.
    const int subject = rows.column("subject");
    const int hours = rows.column("hours");
    for (int row = 0; row < rows.count(); ++row)
        subjectKeys << subjectKey(rows.value(row, subject).toString(),
                                  rows.value(row, hours).toString());
    return subjectKeys;
}

void PlanningTab::fillPlanningLimits(RefreshContext& context, const HoursRows& hours,
                                     const ReadRows& earlierSubjects, PlanningFiguresByKey& figures)
{
    // The subjects step's rows, unless the run has changed the database since.
    const ReadRows query = ReadRows::reuse(
        context, earlierSubjects,
        QStringLiteral("SELECT subject, hours, minStudents, maxStudents, maxLower, maxHigher "
                       "FROM %1; ")
            .arg(context.table("subjects")));
    QTableWidget* planning = planningTable;
    for (int row = 0; row < query.count(); ++row) {
        // The limits are looked up by the hours as a number, while the planning key uses the hours
        // as text.
        const HoursLimits fromRow =
            hours.limitsByHours.value(query.value(row, query.column("hours")).toInt());
        int shown[4];
        for (int i = 0; i < 4; ++i) {
            const int own = query.value(row, query.column(planningLimits[i].field)).toInt();
            // Reads the hours row's counterpart of this limit through the member pointer, for
            // example maxStudents when i is 1.
            const int fromHours = fromRow.*planningLimits[i].inherited;
            QTableWidgetItem* cell = item(own == -1 ? fromHours : own);
            shown[i] = own == -1 ? fromHours : own;
            if (own == -1) {
                cell->setForeground(QColor(currentSettings->colorGray));
            } else if (fromHours != own) {
                // Yellow: stricter than the hours row; green: more permissive.
                const bool stricter = i == 0 ? fromHours < own : fromHours > own;
                // For example, with 10 to 28 students in the hours row, an own minimum of 12 is
                // stricter (10 < 12) and turns yellow, as does an own maximum of 25 (28 > 25),
                // while a maximum of 30 turns green. An own value equal to the inherited one keeps
                // the default colours.
                if (stricter)
                    paint(cell, currentSettings->colorYellow, context.lumas.yellow);
                else
                    paint(cell, currentSettings->colorGreen, context.lumas.green);
            }
            planning->setItem(row, planningLimits[i].column, cell);
        }
        QString key;
        if (hasKey(planning, row))
            key = rowKey(planning, row);
        else
            qDebug() << "critical bug!!!!!!!!!!!!!!";
        // Creates the entry on first use. Two rows with the same subject and hours share one
        // entry, and the later row's limits replace the earlier ones.
        PlanningFigures& subject = figures[key];
        subject.minStudents = shown[0];
        subject.maxStudents = shown[1];
        subject.maxLower = shown[2];
        subject.maxHigher = shown[3];
    }
}

void PlanningTab::fillPlanningTargets(RefreshContext& context, const QStringList& subjectKeys,
                                      const CourseRows& courses, PlanningFiguresByKey& figures)
{
    QTableWidget* planning = planningTable;
    const float target = float(targetMaxAverageSpinBox->value());
    const SignalLumas& lumas = context.lumas;
    // An average above the maximum is red, one below the minimum yellow.
    auto averageItem = [&](int row, float average) {
        // The limits are read back from the cells, so the colours follow the effective values,
        // inherited ones included. An average equal to a limit stays unpainted: with a maximum of
        // 28, 28 is plain and 28.5 is red.
        QTableWidgetItem* cell = item(average);
        if (average > float(number(planning->item(row, PlanningColumn::MaxStudents))))
            paint(cell, currentSettings->colorRed, lumas.red);
        else if (float(number(planning->item(row, PlanningColumn::MinStudents))) > average)
            paint(cell, currentSettings->colorYellow, lumas.yellow);
        return cell;
    };
    for (int row = 0; row < planning->rowCount(); ++row) {
        // A row beyond the key list, or a key without courses, counts as 0 courses.
        const int courseCount = courses.countByKey.value(subjectKeys.value(row), 0);
        const int electives = number(planning->item(row, PlanningColumn::Electives));
        int count = 0;
        float targetAverage = 0;
        // Finds the smallest number of courses whose average does not exceed the target. With 65
        // electives and a target of 25 the averages are 65, 32.5 and about 21.7, so the result is
        // 3 courses. The loop relies on a target above 0, and a subject without electives keeps 0
        // courses and an average of 0.
        if (electives > 0) {
            count = 1;
            while (float(electives) / float(count) > target)
                ++count;
            targetAverage = float(electives) / float(count);
        }
        planning->setItem(row, PlanningColumn::TargetCourses, item(count));
        planning->setItem(row, PlanningColumn::TargetAverage, averageItem(row, targetAverage));
        QTableWidgetItem* actual = item(courseCount);
        // Compares the displayed texts, so the target cell must already be set. A target of 3
        // against 2 existing courses paints the actual count yellow.
        if (actual->text() != planning->item(row, PlanningColumn::TargetCourses)->text())
            paint(actual, currentSettings->colorYellow, lumas.yellow);
        planning->setItem(row, PlanningColumn::ActualCourses, actual);
        // Without electives the average is fixed at 0, which avoids dividing 0 by 0 for a subject
        // that has no courses either. Such a 0 still turns yellow when the minimum is above 0.
        const float actualAverage = electives > 0 ? float(electives) / float(courseCount) : 0.0f;
        planning->setItem(row, PlanningColumn::ActualAverage, averageItem(row, actualAverage));
        if (hasKey(planning, row)) {
            // Reaches the entry that fillPlanningLimits filled for this row and adds the two
            // counts, leaving the limits untouched.
            PlanningFigures& subject = figures[rowKey(planning, row)];
            subject.electives = electives;
            subject.courses = courseCount;
        }
    }
}
