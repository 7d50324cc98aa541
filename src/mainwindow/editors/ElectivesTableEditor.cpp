#include "mainwindow/SubjectsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/RecordEditColumns.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QTableWidget>

using EditorSupport::cellText;

namespace {

// One cell of a subject column: the student of the row, the subject of the
// column, and whether the student has elected it.
struct ElectionCell {
    QString lastName;
    QString firstName;
    QString birthday;
    QString subject;
    QString hours;
    bool elected = false;
};

// A subject column's header reads "<subject>\n<hours>\n<count>"; any other
// header gives no cell.
std::optional<ElectionCell> electionCell(const QTableWidget& matrix, int row, int column)
{
    const QTableWidgetItem* header = matrix.horizontalHeaderItem(column);
    if (!header)
        return std::nullopt;
    const QStringList parts = header->text().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    return ElectionCell{cellText(matrix, row, ElectivesColumn::LastName),
                        cellText(matrix, row, ElectivesColumn::FirstName),
                        cellText(matrix, row, ElectivesColumn::Birthday),
                        parts.at(0),
                        parts.at(1),
                        matrix.item(row, column) != nullptr};
}

// Removing takes every election of the student for the subject and hours,
// duplicates included; adding starts without tag and desired course.
QString toggleStatement(const QString& elections, const ElectionCell& cell, int hours)
{
    if (cell.elected)
        return deleteWhere(elections,
                           QStringLiteral("lastName = ") + sqlText(cell.lastName) +
                               QStringLiteral(" AND firstName = ") + sqlText(cell.firstName) +
                               QStringLiteral(" AND birthday = ") + sqlText(cell.birthday) +
                               QStringLiteral(" AND subject = ") + sqlText(cell.subject) +
                               QStringLiteral(" AND hours = ") + QString::number(hours));
    return QStringLiteral("INSERT INTO ") + elections +
           QStringLiteral(
               " (lastName, firstName, birthday, subject, hours, tag, desire) VALUES (") +
           QStringList{sqlText(cell.lastName), sqlText(cell.firstName), sqlText(cell.birthday),
                       sqlText(cell.subject),  QString::number(hours),  QStringLiteral("''"),
                       QStringLiteral("''")}
               .join(QStringLiteral(", ")) +
           QStringLiteral("); ");
}

} // namespace

void SubjectsTab::editElectives(int row, int column)
{
    const QTableWidget& matrix = *electivesTable;
    if (const RecordEditColumn* edit = EditorSupport::entryFor(studentRecordEdits, column)) {
        if (EditorSupport::editRecord(matrix, row, host.currentDataset, edit->edit))
            host.refreshTables();
        return;
    }
    // The Electives and Lines counts do nothing.
    if (column < ElectivesColumn::FirstSubject)
        return;
    // Everything is read before the statement runs, since the rebuild after
    // it may sort the rows differently.
    const std::optional<ElectionCell> cell = electionCell(matrix, row, column);
    if (!cell)
        return;
    EditorSupport::EditLog log(host.window);
    if (const std::optional<int> hours = EditorSupport::wholeNumber(cell->hours))
        log.exec(toggleStatement(
            DatasetTables::tableName(host.currentDataset, QStringLiteral("elections")), *cell,
            *hours));
    else
        log.notANumber(cell->hours);
    host.refreshTables();
    log.show();
}
