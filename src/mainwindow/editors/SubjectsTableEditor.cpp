#include "mainwindow/SubjectsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/RecordEditColumns.h"
#include "mainwindow/editors/SubjectRowUpdate.h"
#include "seams/DialogRunner.h"

#include <QMainWindow>
#include <QTableWidget>

namespace {

using namespace SubjectsColumn;

// The switch columns and the subjects column each one stores.
const struct SwitchColumn {
    int column;
    const char* setColumn;
} switchColumns[] = {{AllocateTwoLines, "allocateTwoLines"}, {ForceDesires, "forceDesires"}};

} // namespace

void SubjectsTab::editSubject(int row, int column)
{
    const QTableWidget& subjects = *subjectsTable;
    if (const RecordEditColumn* edit = EditorSupport::entryFor(subjectRecordEdits, column)) {
        if (EditorSupport::editRecord(subjects, row, host.currentDataset, edit->edit))
            host.refreshTables();
        return;
    }
    // The row is read before anything is written: the rebuild may sort it
    // elsewhere.
    const SubjectOfRow subject = subjectOfRow(subjects, row);
    if (column == MaxPerLine) {
        // A cell showing the window-wide value proposes it; OK then stores it
        // as the subject's own, and 0 follows the window-wide value again.
        const int shown = std::max(0, EditorSupport::cellNumberOr(subjects, row, MaxPerLine, 0));
        bool ok = false;
        const int value = Dialogs::getInt(
            host.window, QMainWindow::tr("Max Same Subjects per Line"),
            QMainWindow::tr("Select new max same subjects per line (0 is default):"), shown, 0, 99,
            1, &ok);
        if (ok)
            updateSubject(host.window, host.currentDataset, subject, QStringLiteral("maxPerLine"),
                          value);
    } else if (const SwitchColumn* toggle = EditorSupport::entryFor(switchColumns, column)) {
        updateSubject(host.window, host.currentDataset, subject, QLatin1String(toggle->setColumn),
                      EditorSupport::switchedValue(subjects, row, column));
    } else if (column == Hidden) {
        // Hidden goes by the name: every hours value of it hides together.
        if (subjects.item(row, Hidden))
            host.hiddenSubjects.remove(subject.name);
        else
            host.hiddenSubjects.insert(subject.name);
    } else {
        // The spacers and the columns beyond do nothing, not even a rebuild.
        return;
    }
    host.refreshTables();
}
