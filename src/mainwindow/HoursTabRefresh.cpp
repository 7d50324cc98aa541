/*
 * Fills the two tables of the Hours tab from the current dataset and works out how many lines each
 * hours group needs. refreshHours must run before fillMinimumLines, which uses the returned row
 * numbers and groups to find cells in the same table. That later step counts lines per student and
 * group, writes the largest count into Min Lines and raises Max Lines, in the cell and in the
 * database, where it is too small. With no dataset the two refresh methods leave their tables
 * empty.
 */
#include "mainwindow/HoursTab.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/TableColumns.h"
#include "seams/DialogRunner.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"

#include <QDebug>
#include <QLabel>
#include <QMainWindow>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::intValue;
using RefreshCells::item;
using RefreshCells::number;

namespace {

// Each stored field of an hours row, its column, and whether it shows as text.
struct HoursField {
    const char* name;
    HoursColumn::Column column;
    bool text;
};
// Min Lines is missing here because it is not stored: refreshHours starts it at 0 and
// fillMinimumLines raises it. A name serves both in the SELECT list and for reading the value, so
// it must match the database column.
const HoursField hoursFields[] = {{"id", HoursColumn::Id, false},
                                  {"hours", HoursColumn::Hours, false},
                                  {"placeInto", HoursColumn::PlaceInto, false},
                                  {"maxLines", HoursColumn::MaxLines, false},
                                  {"maxSubjectConflicts", HoursColumn::MaxSubjectConflicts, false},
                                  {"maxCourseConflicts", HoursColumn::MaxCourseConflicts, false},
                                  {"minStudents", HoursColumn::MinStudents, false},
                                  {"maxStudents", HoursColumn::MaxStudents, false},
                                  {"maxLower", HoursColumn::MaxLower, false},
                                  {"maxHigher", HoursColumn::MaxHigher, false},
                                  {"prefix", HoursColumn::Prefix, true},
                                  {"suffix", HoursColumn::Suffix, true},
                                  {"export", HoursColumn::Export, true},
                                  {"export2", HoursColumn::Export2, false}};

// Leaves %1 in the text for the caller to replace with the dataset's table name.
QString hoursSelect()
{
    QStringList names;
    for (const HoursField& field : hoursFields)
        names << QLatin1String(field.name);
    return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM %1; ");
}

// The sum of lines times hours over the rows that are their own group, and
// the same with the Kurs42 export value, as the label above the table shows it.
struct HoursSum {
    QStringList linesTerms;
    QStringList kurs42Terms;
    int linesSum = 0;
    int kurs42Sum = 0;

    // A row with maxLines 2, hours 4 and export2 3 adds the terms "2*4" and "2*3", and 8 and 6 to
    // the sums.
    void add(const QSqlQuery& query)
    {
        const QString maxLines = query.value(QStringLiteral("maxLines")).toString();
        linesTerms << maxLines + QLatin1Char('*') + query.value(QStringLiteral("hours")).toString();
        kurs42Terms << maxLines + QLatin1Char('*') +
                           query.value(QStringLiteral("export2")).toString();
        linesSum += intValue(query, "maxLines") * intValue(query, "hours");
        kurs42Sum += intValue(query, "maxLines") * intValue(query, "export2");
    }

    QString text() const
    {
        return linesTerms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
               QString::number(linesSum) + QStringLiteral("     :     Export (Kurs42) ") +
               kurs42Terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
               QString::number(kurs42Sum);
    }
};

} // namespace

// The result links an hours value to its row, its group and its limits. The row numbers hold only
// until the table is refilled or reordered.
HoursRows HoursTab::refreshHours(RefreshContext& context)
{
    HoursRows result;
    hoursTable->clearContents();
    HoursSum sum;
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(query,
                       hoursSelect().arg(PerDataset::table(context.currentDataset, "hours")));
        while (query.next()) {
            const QString hours = query.value(QStringLiteral("hours")).toString();
            const QString placeInto = query.value(QStringLiteral("placeInto")).toString();
            result.hours.insert(hours);
            // Rows placed into another group are left out of the sum; fillMinimumLines counts
            // their elections towards the lines of that group.
            if (hours == placeInto)
                sum.add(query);
            RefreshTable::grow(hoursTable, row);
            for (const HoursField& field : hoursFields)
                hoursTable->setItem(row, field.column,
                                    field.text
                                        ? item(query.value(QLatin1String(field.name)).toString())
                                        : item(intValue(query, field.name)));
            // fillMinimumLines compares with this cell and only raises it, so it has to start at 0
            // on each refresh.
            hoursTable->setItem(row, HoursColumn::MinLines, item(0));
            result.rowByHours.insert(hours, row);
            result.placeIntoByHours.insert(hours, placeInto);
            result.limitsByHours.insert(
                intValue(query, "hours"),
                HoursLimits{intValue(query, "minStudents"), intValue(query, "maxStudents"),
                            intValue(query, "maxLower"), intValue(query, "maxHigher")});
            ++row;
        }
    }
    hoursSumLabel->setText(sum.text());
    // Cuts rows left from an earlier, longer list; without a dataset this empties the table.
    hoursTable->setRowCount(row);
    RefreshTable::fit(hoursTable);
    return result;
}

MaxCoursesRows HoursTab::refreshMaxCoursesPerLine(RefreshContext& context)
{
    MaxCoursesRows result;
    QTableWidget* maxCourses = maxCoursesPerLineTable;
    maxCourses->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(query, QStringLiteral("SELECT id, hours, %1 FROM %2; ")
                                  .arg(RefreshCells::lineColumns(),
                                       PerDataset::table(context.currentDataset,
                                                         "hours_max_courses_per_line")));
        while (query.next()) {
            result.hours.insert(query.value(QStringLiteral("hours")).toString());
            RefreshTable::grow(maxCourses, row);
            maxCourses->setItem(row, MaxCoursesColumn::Id, item(intValue(query, "id")));
            maxCourses->setItem(row, MaxCoursesColumn::Hours, item(intValue(query, "hours")));
            for (int line = 1; line <= MaxCoursesColumn::lines; ++line) {
                const int limit = query.value(QStringLiteral("line%1").arg(line)).toInt();
                maxCourses->setItem(row, MaxCoursesColumn::ofLine(line),
                                    limit >= 1 ? item(limit) : item(QStringLiteral(" ")));
            }
            ++row;
        }
    }
    maxCourses->setRowCount(row);
    RefreshTable::fit(maxCourses);
    return result;
}

// Works in three passes: add up the lines per group and student, keep the largest sum of each
// group in Min Lines, then raise Max Lines where it falls short.
void HoursTab::fillMinimumLines(RefreshContext& context, const HoursRows& hours,
                                const QSet<QString>& twoLineSubjects,
                                const ReadRows& earlierElections)
{
    // The lines one student needs in each hours group.
    QHash<QString, int> linesNeededByStudent;
    const ReadRows elections = ReadRows::reuse(
        context, earlierElections,
        QStringLiteral("SELECT lastName, firstName, birthday, subject, hours FROM %1; ")
            .arg(PerDataset::table(context.currentDataset, "elections")));
    const ElectionFields fields(elections);
    for (int election = 0; election < elections.count(); ++election) {
        // An hours value that is missing from the hours table gives an empty group. The second
        // pass skips groups for which it finds no row.
        const QString group =
            hours.placeIntoByHours.value(elections.value(election, fields.hours).toString());
        // The group goes first, so that the text before the first underscore gives it back later,
        // even if the student key contains underscores itself.
        const QString key =
            group + QLatin1Char('_') +
            DatasetKeys::studentKey(elections.value(election, fields.lastName).toString(),
                                    elections.value(election, fields.firstName).toString(),
                                    elections.value(election, fields.birthday).toString());
        // A new key starts at 0. A student with three subjects in group 3, one of them a two-line
        // subject, needs 1 + 1 + 2 = 4 lines there.
        linesNeededByStudent[key] +=
            twoLineSubjects.contains(elections.value(election, fields.subject).toString()) ? 2 : 1;
    }
    for (auto entry = linesNeededByStudent.cbegin(); entry != linesNeededByStudent.cend();
         ++entry) {
        const QString group = entry.key().section(QLatin1Char('_'), 0, 0);
        const int row = hours.rowByHours.value(group, -1);
        if (row == -1)
            continue;
        QTableWidgetItem* minLines = hoursTable->item(row, HoursColumn::MinLines);
        if (!minLines) {
            qDebug() << "MISSING ITEM!!!!!!!!!!!!!!!!";
            continue;
        }
        // The cell is only ever raised, so it ends at the maximum whatever the order of the hash:
        // students needing 4 and 5 lines leave 5.
        if (minLines->data(Qt::DisplayRole).toInt() < entry.value())
            minLines->setData(Qt::DisplayRole, entry.value());
    }
    // A group that needs more lines than it has gets them.
    for (auto group = hours.rowByHours.cbegin(); group != hours.rowByHours.cend(); ++group) {
        const int row = group.value();
        const int minLines = number(hoursTable->item(row, HoursColumn::MinLines));
        if (minLines > number(hoursTable->item(row, HoursColumn::MaxLines))) {
            // The cell was already filled from the database, so both have to be changed to stay in
            // step.
            hoursTable->item(row, HoursColumn::MaxLines)->setData(Qt::DisplayRole, minLines);
            QSqlQuery update;
            context.change(update, QStringLiteral("UPDATE %1 SET maxLines = %2 WHERE hours = %3; ")
                                       .arg(PerDataset::table(context.currentDataset, "hours"))
                                       .arg(minLines)
                                       .arg(number(hoursTable->item(row, HoursColumn::Hours))));
        }
        // Stands outside the raise, so a group whose Max Lines already suffices warns too, and
        // several such groups give several dialogs.
        if (minLines >= 26)
            Dialogs::warning(context.window, QMainWindow::tr("Norvak"),
                             QMainWindow::tr("CRITICAL WARNING! There are to many lines needed. "
                                             "Please report bug!"));
    }
}
