#include "mainwindow/MainWindow.h"

#include "app/DialogRunner.h"
#include "mainwindow/MainWindowText.h"
#include "mainwindow/editors/EditorSupport.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QTableWidget>

using EditorSupport::EditLog;

namespace {

// Column 3 holds line 1, column 27 line 25.
constexpr int firstLineColumn = 3;

} // namespace

void MainWindow::editMaxCoursesPerLine(int row, int column)
{
    // The Hours and spacer cells do nothing, not even a rebuild.
    if (column != 0 && column < firstLineColumn)
        return;
    const QTableWidget& lines = *maxCoursesPerLineTable;
    const QString table =
        DatasetTables::tableName(currentDataset, QStringLiteral("hours_max_courses_per_line"));
    EditLog log(this);
    // Column 0 needs the row's id, a line column its hours value.
    const int keyColumn = column == 0 ? 0 : 1;
    const std::optional<int> key = EditorSupport::cellNumber(lines, row, keyColumn);
    if (!key) {
        log.notANumber(EditorSupport::cellText(lines, row, keyColumn));
    } else if (column == 0) {
        // The refresh gives an hours value still in use a new row, every line
        // unlimited: removing a row resets its limits.
        if (EditorSupport::confirm(this, mainWindowText("Remove the row with ID %1?")
                                             .arg(EditorSupport::cellText(lines, row, 0))))
            EditorSupport::execBare(
                this, deleteWhere(table, QStringLiteral("id = ") + QString::number(*key)));
    } else {
        const int line = column - 2;
        bool ok = false;
        // A blank cell stands for -1 and 0 alike and opens the dialog at 0.
        const int limit = Dialogs::getInt(
            this, mainWindowText("Max Courses in Line"),
            mainWindowText("Select max allowed number of courses in line %1 (-1 is unlimited):")
                .arg(line),
            EditorSupport::cellNumberOr(lines, row, column, 0), -1, 999, 1, &ok);
        if (ok)
            log.exec(updateWhere(table, setNumber(QStringLiteral("line%1").arg(line), limit),
                                 QStringLiteral("hours = ") + QString::number(*key)));
    }
    refreshTables();
    log.show();
}
