/*
 * Fills the subjects table, the first columns of the planning table and the matrix of students
 * against subjects. fillSubjects must come first: fillElectives takes its column headers from the
 * cells of the subjects table and finds an election's column through subjectRowByKey. Rows come
 * from studentRowByKey, so the students step has to be done as well. The crosses are counted per
 * student and per subject, and the subject counts also go to the planning table. On the way, hours
 * values and tags are collected in seenHours and electionTags.
 */
#include "app/AppSettings.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshRun.h"
#include "store/DatabaseTools.h"

#include <QDebug>
#include <QHeaderView>
#include <QMainWindow>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;
using RefreshCells::paint;
using RefreshCells::subjectKey;

namespace {

// The headers of the electives matrix's fixed columns.
QStringList matrixHeaders()
{
    // The number of headers must equal firstSubjectColumn, or the subject headers would stand over
    // the wrong columns.
    return {QMainWindow::tr("ID", "table head"),         QMainWindow::tr("Last Name", "table head"),
            QMainWindow::tr("First Name", "table head"), QMainWindow::tr("Birthday", "table head"),
            QMainWindow::tr("Sex", "table head"),        QMainWindow::tr("Electives", "table head"),
            QMainWindow::tr("Lines", "table head")};
}

// The subject in row r of the subjects table has matrix column 7 + r, so row 2 is column 9.
constexpr int firstSubjectColumn = 7;

// An election without a cell of its own: the reason, its row and its column,
// each on a line of the debug log.
void logSkippedElection(const char* reason, int row, int column)
{
    qDebug() << reason;
    qDebug() << row;
    qDebug() << column;
}

} // namespace

void RefreshRun::fillSubjects()
{
    yellowLuma = RefreshCells::luma(currentSettings->colorYellow);
    greenLuma = RefreshCells::luma(currentSettings->colorGreen);
    redLuma = RefreshCells::luma(currentSettings->colorRed);
    QTableWidget* subjects = w.subjectsTable;
    QTableWidget* planning = w.planningTable;
    subjects->clearContents();
    planning->clearContents();
    int row = 0;
    if (currentDataset != -1) {
        QSqlQuery query;
        select(query, QStringLiteral("SELECT id, subject, hours, maxPerLine, allocateTwoLines, "
                                     "forceDesires FROM %1; ")
                          .arg(table("subjects")));
        const int global = w.maxSameSubjectsSpinBox->value();
        while (query.next()) {
            const QString subject = query.value(1).toString();
            const QString hours = query.value(2).toString();
            seenHours.insert(hours);
            subjects->setRowCount(row + 1);
            // Both tables use the same row for a subject; fillElectives relies on this when it
            // writes its counts into the planning table.
            planning->setRowCount(row + 1);
            for (int column = 0; column < 3; ++column) {
                // Each table needs an item of its own, because an item can belong to one table
                // only.
                subjects->setItem(row, column, item(query.value(column)));
                planning->setItem(row, column, item(query.value(column)));
            }
            // Max per Line: the subject's own value, or the inherited global one in gray.
            const int own = query.value(3).toInt();
            // With a global value of 3, an own value of 2 shows 2 on yellow, 5 shows 5 on green,
            // and 0 shows the inherited 3 in gray without a background. If both are 0 the cell
            // stays empty.
            const int effective = own > 0 ? own : global;
            QTableWidgetItem* maxPerLine =
                item(effective == 0 ? QString() : QString::number(effective));
            if (own <= 0)
                maxPerLine->setForeground(QColor(currentSettings->colorGray));
            if (global != 0 && global < effective)
                paint(maxPerLine, currentSettings->colorGreen, greenLuma);
            else if (global != 0 && global > effective)
                paint(maxPerLine, currentSettings->colorYellow, yellowLuma);
            subjects->setItem(row, 4, maxPerLine);
            if (query.value(4).toBool()) {
                subjects->setItem(row, 5, item(QStringLiteral("X")));
                // Kept by subject name without the hours, so it counts for every election of that
                // name.
                twoLineSubjects.insert(subject);
            }
            if (query.value(5).toBool())
                subjects->setItem(row, 6, item(QStringLiteral("X")));
            if (hiddenSubjects.contains(subject)) {
                QTableWidgetItem* hidden = item(QStringLiteral("X"));
                paint(hidden, currentSettings->colorRed, redLuma);
                subjects->setItem(row, 8, hidden);
            }
            // If subject and hours occur twice, the later row takes over the key and receives the
            // elections.
            subjectRowByKey.insert(subjectKey(subject, hours), row);
            ++row;
        }
    }
    subjects->setRowCount(row);
    planning->setRowCount(row);
    subjects->resizeRowsToContents();
    subjects->resizeColumnsToContents();
}

void RefreshRun::fillElectives()
{
    QTableWidget* matrix = w.electivesTable;
    QStringList headers = matrixHeaders();
    // Reads columns 1 and 2 without a null check, so every subjects row must already have these
    // cells.
    for (int row = 0; row < w.subjectsTable->rowCount(); ++row)
        headers << w.subjectsTable->item(row, 1)->text() + QLatin1Char('\n') +
                       w.subjectsTable->item(row, 2)->text();
    // Unlike clearContents, this drops the headers too, which may belong to subjects that are
    // gone.
    matrix->clear();
    matrix->setRowCount(0);
    matrix->setColumnCount(int(headers.size()));
    matrix->setHorizontalHeaderLabels(headers);
    int rows = 0;
    // The crosses of each student row and of each subject column.
    QList<int> rowCrosses;
    QList<int> columnCrosses(w.subjectsTable->rowCount(), 0);
    if (currentDataset != -1) {
        QSqlQuery students;
        // The rows found through studentRowByKey are used as matrix rows, so this read must
        // deliver the students in the same order as the students step.
        select(students, QStringLiteral("SELECT id, lastName, firstName, birthday, sex FROM %1; ")
                             .arg(table("students")));
        while (students.next()) {
            matrix->setRowCount(rows + 1);
            for (int column = 0; column < 5; ++column)
                matrix->setItem(rows, column, item(students.value(column)));
            // The line total starts at 0 and is read back and raised by each election. This cell
            // also has to exist before the elections are read, since the check for an occupied
            // cell depends on it.
            matrix->setItem(rows, 6, item(0));
            ++rows;
        }
        // Sized once the number of students is known; the check against rows below keeps every
        // index within it.
        rowCrosses.fill(0, rows);
        QSqlQuery elections;
        select(elections, QStringLiteral("SELECT lastName, firstName, birthday, subject, hours, "
                                         "tag FROM %1; ")
                              .arg(table("elections")));
        while (elections.next()) {
            const QString subject = elections.value(3).toString();
            const QString hours = elections.value(4).toString();
            const QString tag = elections.value(5).toString();
            seenHours.insert(hours);
            if (!tag.isEmpty())
                electionTags.insert(tag);
            const int row =
                studentRowByKey.value(RefreshCells::studentKey(elections.value(0).toString(),
                                                               elections.value(1).toString(),
                                                               elections.value(2).toString()),
                                      -1);
            // An unknown subject gives -1 + 7 = 6, the Lines column, and not an invalid one.
            const int column =
                subjectRowByKey.value(subjectKey(subject, hours), -1) + firstSubjectColumn;
            // A student read by the students step may be gone from the
            // database by now; his elections then have no row either.
            if (row == -1 || row >= rows) {
                logSkippedElection("Bug 2", row, column);
                continue;
            }
            // Catches two cases: a second election of the same subject by the same student, and an
            // unknown subject, whose column 6 is already filled. Neither is counted, and the line
            // total is not overwritten by a cross.
            if (matrix->item(row, column)) {
                logSkippedElection("Bug 1", row, column);
                continue;
            }
            QTableWidgetItem* cross = item(QStringLiteral("X"));
            if (!tag.isEmpty()) {
                int red, green, blue;
                DatabaseTools::colorFromText(tag, &red, &green, &blue);
                cross->setBackground(QColor(red, green, blue));
                // Weighted brightness picks a readable text colour. Pure red gives 0.299 * 255,
                // about 76, and so white text; yellow gives about 226 and black text.
                const bool dark = 0.299 * red + 0.587 * green + 0.114 * blue < 127.5;
                cross->setForeground(dark ? QColor(Qt::white) : QColor(Qt::black));
            }
            matrix->setItem(row, column, cross);
            ++rowCrosses[row];
            ++columnCrosses[column - firstSubjectColumn];
            // An election adds one line, or two for a subject in twoLineSubjects: a total of 3
            // becomes 4 or 5.
            const int lines = RefreshCells::number(matrix->item(row, 6)) +
                              (twoLineSubjects.contains(subject) ? 2 : 1);
            matrix->item(row, 6)->setText(QString::number(lines));
        }
    }
    // Written only now because the counts are final after the last election; a student without
    // elections shows 0.
    for (int row = 0; row < rows; ++row)
        matrix->setItem(row, 5, item(rowCrosses[row]));
    for (int column = firstSubjectColumn; column < matrix->columnCount(); ++column) {
        const int count = columnCrosses[column - firstSubjectColumn];
        QTableWidgetItem* header = matrix->horizontalHeaderItem(column);
        // Adds the count as a third header line, as in "Math", "4", "12".
        header->setText(header->text() + QLatin1Char('\n') + QString::number(count));
        const int subjectRow = column - firstSubjectColumn;
        // A hidden subject only loses its column from view; its crosses still count in the
        // students' totals and in the planning table.
        matrix->setColumnHidden(
            column, hiddenSubjects.contains(w.subjectsTable->item(subjectRow, 1)->text()));
        w.planningTable->setItem(subjectRow, 3, item(count));
    }
    matrix->setRowCount(rows);
    matrix->resizeRowsToContents();
    matrix->resizeColumnsToContents();
}
