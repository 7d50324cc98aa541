/*
 * Decides by column what activating a cell of the Students table does: an edit of the student's
 * record, looked up in the shared column list, the choice of the students he must not be with, or
 * nothing at all.
 */
#include "mainwindow/StudentsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/RecordEditColumns.h"
#include "mainwindow/editors/StudentsNotTogetherDialog.h"
#include "seams/DialogRunner.h"

#include <QTableWidget>

using EditorSupport::cellText;

void StudentsTab::editStudent(int row, int column)
{
    const QTableWidget& students = *studentsTable;
    if (const RecordEditColumn* edit = EditorSupport::entryFor(studentRecordEdits, column)) {
        // The rebuild follows whatever the edit did, also a Cancel or No.
        if (EditorSupport::editRecord(students, row, host.currentDataset, edit->edit))
            host.refreshTables();
        return;
    }
    if (column != StudentsColumn::NotTogether)
        return;
    StudentsNotTogetherDialog dialog(host.window, host.currentDataset,
                                     cellText(students, row, StudentsColumn::LastName),
                                     cellText(students, row, StudentsColumn::FirstName),
                                     cellText(students, row, StudentsColumn::Birthday));
    Dialogs::exec(dialog);
    // Rebuilds after Abort too, because the dialog's result code is the same for both buttons.
    host.refreshTables();
}
