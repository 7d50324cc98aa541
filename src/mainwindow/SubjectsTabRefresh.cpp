/*
 * Fills the subjects table and then the matrix that crosses students with subjects. The order is
 * fixed: the matrix takes its columns from the cells of the subjects table, and finds its places
 * through the row maps returned by the students and subjects steps. Each election that finds a
 * free cell becomes a cross and adds to the counts of its student and its subject. These counts
 * are written at the end, when the crosses are complete, and the seen hours, tags and totals go
 * back to the caller.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TableColumns.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"

#include <QDebug>
#include <QHeaderView>
#include <QMainWindow>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>

using DatasetKeys::subjectKey;
using RefreshCells::item;
using RefreshCells::paint;

namespace {

// The headers of the electives matrix's fixed columns.
QStringList matrixHeaders()
{
    // The order has to match ElectivesColumn, as the cells are placed by its values. The subject
    // headings are appended after these seven, so FirstSubject has to be 7.
    return {QMainWindow::tr("ID", "table head"),         QMainWindow::tr("Last Name", "table head"),
            QMainWindow::tr("First Name", "table head"), QMainWindow::tr("Birthday", "table head"),
            QMainWindow::tr("Sex", "table head"),        QMainWindow::tr("Electives", "table head"),
            QMainWindow::tr("Lines", "table head")};
}

// The columns of a student in the matrix, as the students table stores them.
const struct {
    ElectivesColumn::Column column;
    const char* field;
} matrixStudentFields[] = {{ElectivesColumn::Id, "id"},
                           {ElectivesColumn::LastName, "lastName"},
                           {ElectivesColumn::FirstName, "firstName"},
                           {ElectivesColumn::Birthday, "birthday"},
                           {ElectivesColumn::Sex, "sex"}};

// An election without a cell of its own: the reason, its row and its column,
// each on a line of the debug log.
void logSkippedElection(const char* reason, int row, int column)
{
    qDebug() << reason;
    qDebug() << row;
    qDebug() << column;
}

// Max per Line: the subject's own value, or the inherited global one in gray.
QTableWidgetItem* maxPerLineItem(int own, int global, const SignalLumas& lumas)
{
    // An own value of 0 or less inherits the global one; if that is 0 too, there is no limit and
    // the cell stays blank.
    const int effective = own > 0 ? own : global;
    QTableWidgetItem* maxPerLine = item(effective == 0 ? QString() : QString::number(effective));
    if (own <= 0)
        maxPerLine->setForeground(QColor(currentSettings->colorGray));
    // With a global limit of 2, an own 3 is looser and gets green, an own 1 is stricter and gets
    // yellow. An inherited value equals the global one, so it stays gray and unpainted.
    if (global != 0 && global < effective)
        paint(maxPerLine, currentSettings->colorGreen, lumas.green);
    else if (global != 0 && global > effective)
        paint(maxPerLine, currentSettings->colorYellow, lumas.yellow);
    return maxPerLine;
}

// The cross of an election; a tagged one in the colour of its tag.
QTableWidgetItem* crossItem(const QString& tag)
{
    QTableWidgetItem* cross = item(QStringLiteral("X"));
    if (!tag.isEmpty()) {
        int red, green, blue;
        DatabaseTools::colorFromText(tag, &red, &green, &blue);
        cross->setBackground(QColor(red, green, blue));
        // Weighs the channels by perceived brightness and compares with half of 255, to keep the
        // cross readable on its tag colour. Pure red gives about 76 and a white cross, pure green
        // about 150 and a black one.
        const bool dark = 0.299 * red + 0.587 * green + 0.114 * blue < 127.5;
        cross->setForeground(dark ? QColor(Qt::white) : QColor(Qt::black));
    }
    return cross;
}

} // namespace

SubjectRows SubjectsTab::refreshSubjects(RefreshContext& context)
{
    SubjectRows result;
    QTableWidget* subjects = subjectsTable;
    subjects->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        // Read once with the planning step's limits; should that fail, the
        // step reads its own fields as ever.
        result.fields = ReadRows::select(
            context,
            QStringLiteral("SELECT id, subject, hours, maxPerLine, allocateTwoLines, "
                           "forceDesires, minStudents, maxStudents, maxLower, maxHigher FROM %1; ")
                .arg(PerDataset::table(context.currentDataset, "subjects")),
            false);
        const ReadRows query = ReadRows::reuse(
            context, result.fields,
            QStringLiteral("SELECT id, subject, hours, maxPerLine, allocateTwoLines, forceDesires "
                           "FROM %1; ")
                .arg(PerDataset::table(context.currentDataset, "subjects")));
        // Captures row by reference, so each call reads the record the loop has reached.
        const auto value = [&query, &row](const char* name) -> const QVariant& {
            return query.value(row, query.column(name));
        };
        const int global = maxSameSubjectsSpinBox->value();
        for (; row < query.count(); ++row) {
            const SubjectCells read{value("id"), value("subject"), value("hours")};
            const QString subject = read.subject.toString();
            const QString hours = read.hours.toString();
            result.seenHours.insert(hours);
            // One entry per table row in the same order, so an index into rows is also a row of
            // the table.
            result.rows << read;
            RefreshTable::grow(subjects, row);
            subjects->setItem(row, SubjectsColumn::Id, item(read.id));
            subjects->setItem(row, SubjectsColumn::Subject, item(read.subject));
            subjects->setItem(row, SubjectsColumn::Hours, item(read.hours));
            subjects->setItem(row, SubjectsColumn::MaxPerLine,
                              maxPerLineItem(value("maxPerLine").toInt(), global, context.lumas));
            if (value("allocateTwoLines").toBool()) {
                subjects->setItem(row, SubjectsColumn::AllocateTwoLines, item(QStringLiteral("X")));
                result.twoLineSubjects.insert(subject);
            }
            if (value("forceDesires").toBool())
                subjects->setItem(row, SubjectsColumn::ForceDesires, item(QStringLiteral("X")));
            if (context.hiddenSubjects.contains(subject)) {
                QTableWidgetItem* hidden = item(QStringLiteral("X"));
                paint(hidden, currentSettings->colorRed, context.lumas.red);
                subjects->setItem(row, SubjectsColumn::Hidden, hidden);
            }
            // This row number later becomes the subject's column in the matrix, counted from
            // FirstSubject. If subject and hours occur twice, the later row takes the elections.
            result.rowByKey.insert(subjectKey(subject, hours), row);
        }
    }
    // Drops the rows grow has added ahead. The matrix gets one column per remaining row and reads
    // its subject and hours cells, so no empty row may stay.
    subjects->setRowCount(row);
    RefreshTable::fit(subjects);
    return result;
}

ElectiveCounts SubjectsTab::refreshElectives(RefreshContext& context, const StudentRows& students,
                                             const SubjectRows& subjects)
{
    ElectiveCounts result;
    QTableWidget* matrix = electivesTable;
    // Builds the headings and student rows first, as the crosses need existing cells and the
    // counts need the number of rows.
    const int rows = fillMatrixStudents(context, students.rows);
    // The crosses of each student row and of each subject column.
    QList<int> rowCrosses(rows, 0);
    // Indexed by the row of the subjects table, so a subject without elections keeps its 0.
    result.perSubject.fill(0, subjectsTable->rowCount());
    if (context.hasDataset()) {
        // Read once with what the later steps need; should that fail, the
        // step reads its own fields as ever.
        result.elections = ReadRows::select(context, ReadRows::electionsSelect(context), false);
        const ReadRows elections = ReadRows::reuse(
            context, result.elections,
            QStringLiteral("SELECT lastName, firstName, birthday, subject, hours, tag FROM %1; ")
                .arg(PerDataset::table(context.currentDataset, "elections")));
        const ElectionFields fields(elections);
        for (int election = 0; election < elections.count(); ++election) {
            const QString subject = elections.value(election, fields.subject).toString();
            const QString hours = elections.value(election, fields.hours).toString();
            const QString tag = elections.value(election, fields.tag).toString();
            // Hours and tags are noted before the checks below, so elections that end up without a
            // cross contribute theirs too.
            result.seenHours.insert(hours);
            if (!tag.isEmpty())
                result.tags.insert(tag);
            const int row = students.rowByKey.value(
                DatasetKeys::studentKey(elections.value(election, fields.lastName).toString(),
                                        elections.value(election, fields.firstName).toString(),
                                        elections.value(election, fields.birthday).toString()),
                -1);
            // An unknown subject gives -1 and thus the column just before FirstSubject. That is
            // Lines, which already has an item in each student row, so the check for an occupied
            // cell skips the election. Without that item, perSubject would be indexed with -1.
            const int column = subjects.rowByKey.value(subjectKey(subject, hours), -1) +
                               ElectivesColumn::FirstSubject;
            // A student read by the students step may be gone from the
            // database by now; his elections then have no row either.
            if (row == -1 || row >= rows) {
                logSkippedElection("Bug 2", row, column);
                continue;
            }
            // Catches a repeated election as well: the first one keeps its cross and tag colour,
            // and later ones are not counted.
            if (matrix->item(row, column)) {
                logSkippedElection("Bug 1", row, column);
                continue;
            }
            matrix->setItem(row, column, crossItem(tag));
            ++rowCrosses[row];
            ++result.perSubject[column - ElectivesColumn::FirstSubject];
            // The cell itself holds the running sum. Two plain subjects and one that takes two
            // lines give 1 + 1 + 2 = 4.
            QTableWidgetItem* lines = matrix->item(row, ElectivesColumn::Lines);
            lines->setText(QString::number(RefreshCells::number(lines) +
                                           (subjects.twoLineSubjects.contains(subject) ? 2 : 1)));
        }
    }
    showMatrixCounts(rows, rowCrosses, result.perSubject, context.hiddenSubjects);
    return result;
}

int SubjectsTab::fillMatrixStudents(RefreshContext& context, const ReadRows& earlierStudents)
{
    QTableWidget* matrix = electivesTable;
    QStringList headers = matrixHeaders();
    // Each heading is the subject, a line break and the hours; showMatrixCounts adds the count as
    // a third line. The cells are read without a null check, which holds because refreshSubjects
    // sets both in each row.
    for (int row = 0; row < subjectsTable->rowCount(); ++row)
        headers << subjectsTable->item(row, SubjectsColumn::Subject)->text() + QLatin1Char('\n') +
                       subjectsTable->item(row, SubjectsColumn::Hours)->text();
    // clear removes the headings too, so the counts appended to them do not pile up from one
    // refresh to the next.
    matrix->clear();
    matrix->setRowCount(0);
    // The columns have to exist before the labels are set, since labels beyond the column count
    // are ignored.
    matrix->setColumnCount(int(headers.size()));
    matrix->setHorizontalHeaderLabels(headers);
    int rows = 0;
    if (!context.hasDataset())
        return rows;
    // The Students tab's rows, unless the run has changed the database since.
    const ReadRows students =
        ReadRows::reuse(context, earlierStudents, ReadRows::studentsSelect(context));
    for (; rows < students.count(); ++rows) {
        RefreshTable::grow(matrix, rows);
        for (const auto& field : matrixStudentFields)
            matrix->setItem(rows, field.column,
                            item(students.value(rows, students.column(field.field))));
        // The start value for the sum in refreshElectives, which uses this item without a null
        // check.
        matrix->setItem(rows, ElectivesColumn::Lines, item(0));
    }
    return rows;
}

void SubjectsTab::showMatrixCounts(int rows, const QList<int>& rowCrosses,
                                   const QList<int>& columnCrosses,
                                   const QSet<QString>& hiddenSubjects)
{
    QTableWidget* matrix = electivesTable;
    // Written for each student row, so a student without elections shows 0 and not a blank.
    for (int row = 0; row < rows; ++row)
        matrix->setItem(row, ElectivesColumn::Electives, item(rowCrosses[row]));
    for (int column = ElectivesColumn::FirstSubject; column < matrix->columnCount(); ++column) {
        // Turns the matrix column back into the subjects row: column 9 with FirstSubject 7 is row
        // 2, the index for both the count and the name.
        const int subjectRow = column - ElectivesColumn::FirstSubject;
        QTableWidgetItem* header = matrix->horizontalHeaderItem(column);
        header->setText(header->text() + QLatin1Char('\n') +
                        QString::number(columnCrosses[subjectRow]));
        // Set for shown subjects as well, because a column can stay hidden from an earlier
        // refresh. The name alone decides, so a hidden subject disappears with all its hours.
        matrix->setColumnHidden(
            column, hiddenSubjects.contains(
                        subjectsTable->item(subjectRow, SubjectsColumn::Subject)->text()));
    }
    // Removes the rows grow has added beyond the last student before the sizes are taken.
    matrix->setRowCount(rows);
    RefreshTable::fit(matrix);
}
