/*
 * Completes the planning table after the hours, courses and subjects have been read. It first
 * derives how many lines each hours group needs and raises groups that have too few, then shows
 * the course size limits and finally compares target and actual course counts. It relies on the
 * lookups left by fillHours and the counts left by fillCourses, and on planning columns 1 to 3
 * being filled already. The results are also gathered in planningFigures under the subject key.
 */
#include "app/AppSettings.h"
#include "app/DialogRunner.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"

#include <QDebug>
#include <QMainWindow>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;
using RefreshCells::number;
using RefreshCells::paint;
using RefreshCells::subjectKey;

void RefreshRun::fillPlanning()
{
    if (currentDataset != -1) {
        // Read before the targets step, which pairs these keys with the table rows by position.
        const QStringList subjectKeys = readSubjectKeys();
        computeMinimumLines();
        fillPlanningLimits();
        fillPlanningTargets(subjectKeys);
    }
    w.planningTable->resizeRowsToContents();
    w.planningTable->resizeColumnsToContents();
}

// The subject key of every subjects row, in row order: the keys of the
// course counts.
QStringList RefreshRun::readSubjectKeys()
{
    QStringList subjectKeys;
    QSqlQuery query;
    select(query, QStringLiteral("SELECT subject, hours FROM %1; ").arg(table("subjects")));
    while (query.next())
        subjectKeys << subjectKey(query.value(0).toString(), query.value(1).toString());
    return subjectKeys;
}

void RefreshRun::computeMinimumLines()
{
    // The lines one student needs in each hours group.
    QHash<QString, int> linesNeededByStudent;
    QSqlQuery query;
    select(query, QStringLiteral("SELECT lastName, firstName, birthday, subject, hours FROM %1; ")
                      .arg(table("elections")));
    while (query.next()) {
        // Elections count towards the group their hours are placed into, so a student's subjects
        // from merged hours add up in one entry.
        const QString group = placeIntoByHours.value(query.value(4).toString());
        const QString key =
            group + QLatin1Char('_') +
            RefreshCells::studentKey(query.value(0).toString(), query.value(1).toString(),
                                     query.value(2).toString());
        // Subjects of one student in one group cannot share a line, so the needs are added: two
        // ordinary subjects and one two-line subject need 1 + 1 + 2 = 4 lines.
        linesNeededByStudent[key] += twoLineSubjects.contains(query.value(3).toString()) ? 2 : 1;
    }
    QTableWidget* hoursTable = w.hoursTable;
    for (auto entry = linesNeededByStudent.cbegin(); entry != linesNeededByStudent.cend();
         ++entry) {
        // The key starts with the group, so the part before the first underscore gives it back
        // whatever the student's name contains.
        const QString group = entry.key().section(QLatin1Char('_'), 0, 0);
        // A group without an hours row has no cell to raise and is skipped.
        const int row = hoursRowByHours.value(group, -1);
        if (row == -1)
            continue;
        QTableWidgetItem* minLines = hoursTable->item(row, 4);
        if (!minLines) {
            qDebug() << "MISSING ITEM!!!!!!!!!!!!!!!!";
            continue;
        }
        // Keeps the highest need of a single student: needs of 4, 6 and 5 leave 6 in the cell.
        if (minLines->data(Qt::DisplayRole).toInt() < entry.value())
            minLines->setData(Qt::DisplayRole, entry.value());
    }
    // A group that needs more lines than it has gets them.
    for (auto hours = hoursRowByHours.cbegin(); hours != hoursRowByHours.cend(); ++hours) {
        const int row = hours.value();
        const int minLines = number(hoursTable->item(row, 4));
        // With 6 lines needed and a maximum of 4, both the cell and the stored maxLines become 6,
        // so the table and the database stay in step. A larger maximum is left as it is.
        if (minLines > number(hoursTable->item(row, 5))) {
            hoursTable->item(row, 5)->setData(Qt::DisplayRole, minLines);
            QSqlQuery update;
            update.exec(QStringLiteral("UPDATE %1 SET maxLines = %2 WHERE hours = %3; ")
                            .arg(table("hours"))
                            .arg(minLines)
                            .arg(number(hoursTable->item(row, 1))));
        }
        // The table of maximum courses per line has columns for 25 lines only, so a need of 26
        // cannot be represented.
        if (minLines >= 26)
            Dialogs::warning(w.window, QMainWindow::tr("Norvak"),
                             QMainWindow::tr("CRITICAL WARNING! There are to many lines needed. "
                                             "Please report bug!"));
    }
}

void RefreshRun::fillPlanningLimits()
{
    QSqlQuery query;
    select(query, QStringLiteral("SELECT subject, hours, minStudents, maxStudents, maxLower, "
                                 "maxHigher FROM %1; ")
                      .arg(table("subjects")));
    // The order must follow the SELECT, where these limits are fields 2 to 5, and the planning
    // table, where they are columns 11 to 14.
    const QHash<int, int>* inherited[] = {&minStudentsByHours, &maxStudentsByHours,
                                          &maxLowerByHours, &maxHigherByHours};
    QTableWidget* planning = w.planningTable;
    for (int row = 0; query.next(); ++row) {
        const int hours = query.value(1).toInt();
        int shown[4];
        for (int i = 0; i < 4; ++i) {
            const int own = query.value(2 + i).toInt();
            // Hours without an hours row inherit 0.
            const int fromHours = inherited[i]->value(hours, 0);
            QTableWidgetItem* cell = item(own == -1 ? fromHours : own);
            shown[i] = own == -1 ? fromHours : own;
            if (own == -1) {
                cell->setForeground(QColor(currentSettings->colorGray));
            } else if (fromHours != own) {
                // Yellow: stricter than the hours row; green: more permissive.
                const bool stricter = i == 0 ? fromHours < own : fromHours > own;
                // The minimum is compared the other way round from the maxima. With 15 inherited,
                // an own minimum of 18 is stricter and yellow, while an own maximum of 18 is more
                // permissive and green.
                if (stricter)
                    paint(cell, currentSettings->colorYellow, yellowLuma);
                else
                    paint(cell, currentSettings->colorGreen, greenLuma);
            }
            planning->setItem(row, 11 + i, cell);
        }
        QString key;
        if (planning->item(row, 1) && planning->item(row, 2))
            key = subjectKey(planning->item(row, 1)->text(), planning->item(row, 2)->text());
        else
            qDebug() << "critical bug!!!!!!!!!!!!!!";
        PlanningFigures& figures = planningFigures[key];
        // The effective values are stored, so readers of the figures do not meet the -1 that marks
        // an inherited limit.
        figures.minStudents = shown[0];
        figures.maxStudents = shown[1];
        figures.maxLower = shown[2];
        figures.maxHigher = shown[3];
    }
}

void RefreshRun::fillPlanningTargets(const QStringList& subjectKeys)
{
    QTableWidget* planning = w.planningTable;
    const float target = float(w.targetMaxAverageSpinBox->value());
    // An average above the maximum is red, one below the minimum yellow.
    auto averageItem = [&](int row, float average) {
        // Columns 12 and 11 hold the effective maximum and minimum, which is why
        // fillPlanningLimits has to run first.
        QTableWidgetItem* cell = item(average);
        if (average > float(number(planning->item(row, 12))))
            paint(cell, currentSettings->colorRed, redLuma);
        else if (float(number(planning->item(row, 11))) > average)
            paint(cell, currentSettings->colorYellow, yellowLuma);
        return cell;
    };
    // The subjects table sets the number of rows, so its rows must stand in the same order as the
    // planning rows and the keys.
    for (int row = 0; row < w.subjectsTable->rowCount(); ++row) {
        const int courses = courseCountByKey.value(subjectKeys.value(row), 0);
        const int electives = number(planning->item(row, 3));
        int count = 0;
        float targetAverage = 0;
        // Adds courses until the average no longer exceeds the target, which must be above 0. For
        // 50 electives and a target of 20 it passes 50 and 25 and stops at 3 courses with about
        // 16.7.
        if (electives > 0) {
            count = 1;
            while (float(electives) / float(count) > target)
                ++count;
            targetAverage = float(electives) / float(count);
        }
        planning->setItem(row, 5, item(count));
        planning->setItem(row, 6, averageItem(row, targetAverage));
        QTableWidgetItem* actual = item(courses);
        // Column 5 was set just above; a count that differs from it in either direction is painted
        // yellow.
        if (actual->text() != planning->item(row, 5)->text())
            paint(actual, currentSettings->colorYellow, yellowLuma);
        planning->setItem(row, 8, actual);
        const float actualAverage = electives > 0 ? float(electives) / float(courses) : 0.0f;
        planning->setItem(row, 9, averageItem(row, actualAverage));
        if (planning->item(row, 1) && planning->item(row, 2)) {
            // Uses the same key as fillPlanningLimits, so the counts join the limits already
            // stored for the subject.
            PlanningFigures& figures = planningFigures[subjectKey(planning->item(row, 1)->text(),
                                                                  planning->item(row, 2)->text())];
            figures.electives = electives;
            figures.courses = courses;
        }
    }
}
