#include "mainwindow/PlanningTab.h"

#include "mainwindow/RefreshCells.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/RecordEditColumns.h"
#include "mainwindow/editors/SubjectRowUpdate.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"

#include <QMainWindow>
#include <QTableWidget>

namespace {

using namespace PlanningColumn;

// A course size limit of the subject: its dialog and the subjects column it
// stores. -1 follows the subject's hours row.
// The titles of the last two repeat the first two on purpose: both ask for
// a lower or upper bound of the course size.
const EditorSupport::PromptedColumn limitColumns[] = {
    {MinStudents, QT_TRANSLATE_NOOP("QMainWindow", "Change minimum of students"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select minimum number of students:\n-1 is default value"),
     "minStudents"},
    {MaxStudents, QT_TRANSLATE_NOOP("QMainWindow", "Change maximum of students"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select maximum number of students:\n-1 is default value"),
     "maxStudents"},
    {MaxLower, QT_TRANSLATE_NOOP("QMainWindow", "Change minimum of students"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select max lower than average of students:\n-1 is default value"),
     "maxLower"},
    {MaxHigher, QT_TRANSLATE_NOOP("QMainWindow", "Change maximum of students"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select max higher than average of students:\n-1 is default value"),
     "maxHigher"},
};

// Yellow marks a target by hand and an actual number that misses it.
void paintYellow(QTableWidgetItem* cell)
{
    const QString& yellow = currentSettings->colorYellow;
    RefreshCells::paint(cell, yellow, RefreshCells::luma(yellow));
}

} // namespace

void PlanningTab::editPlanning(int row, int column)
{
    QTableWidget& planning = *planningTable;
    if (const RecordEditColumn* edit = EditorSupport::entryFor(subjectRecordEdits, column)) {
        if (EditorSupport::editRecord(planning, row, host.currentDataset, edit->edit))
            host.refreshTables();
        return;
    }
    if (column == TargetCourses) {
        editTarget(row);
        return;
    }
    const EditorSupport::PromptedColumn* limit = EditorSupport::entryFor(limitColumns, column);
    if (!limit)
        return;
    // Read before the write: the rebuild may sort the row elsewhere.
    const SubjectOfRow subject = subjectOfRow(planning, row);
    bool ok = false;
    const int value =
        Dialogs::getInt(host.window, QMainWindow::tr(limit->title), QMainWindow::tr(limit->label),
                        EditorSupport::cellNumberOr(planning, row, column, -1), -1, 999, 1, &ok);
    if (!ok)
        return;
    updateSubject(host.window, host.currentDataset, subject, QLatin1String(limit->setColumn),
                  value);
    host.refreshTables();
}

// The target lives in its cell alone, until the next rebuild computes it
// again; Create Courses reads it there.
void PlanningTab::editTarget(int row)
{
    QTableWidget& planning = *planningTable;
    // Both cells are held before the new value goes in: with the table
    // sorted by the target, the row moves as soon as it changes.
    QTableWidgetItem* target = planning.item(row, TargetCourses);
    QTableWidgetItem* actual = planning.item(row, ActualCourses);
    bool ok = false;
    const int value = Dialogs::getInt(
        host.window, QMainWindow::tr("Change target number of courses"),
        QMainWindow::tr("Select target number of courses:"),
        std::max(0, EditorSupport::cellNumberOr(planning, row, TargetCourses, 0)), 1, 99, 1, &ok);
    if (!ok)
        return;
    if (!target) {
        target = new QTableWidgetItem;
        planning.setItem(row, TargetCourses, target);
    }
    target->setData(Qt::DisplayRole, value);
    paintYellow(target);
    if (!actual)
        return;
    if (actual->text() != target->text()) {
        paintYellow(actual);
    } else {
        actual->setBackground(QColor(currentSettings->colorWhite));
        actual->setForeground(QColor(currentSettings->colorBlack));
    }
}
