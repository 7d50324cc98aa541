#include "mainwindow/HoursTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "seams/DialogRunner.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QMainWindow>
#include <QTableWidget>

using EditorSupport::EditLog;

void HoursTab::editMaxCoursesPerLine(int row, int column)
{
    // The Hours and spacer cells do nothing, not even a rebuild.
    if (column != MaxCoursesColumn::Id && column < MaxCoursesColumn::FirstLine)
        return;
    const QTableWidget& lines = *maxCoursesPerLineTable;
    const QString table =
        DatasetTables::tableName(host.currentDataset, QStringLiteral("hours_max_courses_per_line"));
    EditLog log(host.window);
    // Column 0 needs the row's id, a line column its hours value.
    const int keyColumn =
        column == MaxCoursesColumn::Id ? MaxCoursesColumn::Id : MaxCoursesColumn::Hours;
    const std::optional<int> key = EditorSupport::cellNumber(lines, row, keyColumn);
    if (!key) {
        log.notANumber(EditorSupport::cellText(lines, row, keyColumn));
    } else if (column == MaxCoursesColumn::Id) {
        // The refresh gives an hours value still in use a new row, every line
        // unlimited: removing a row resets its limits.
        if (EditorSupport::confirm(
                host.window, QMainWindow::tr("Remove the row with ID %1?")
                                 .arg(EditorSupport::cellText(lines, row, MaxCoursesColumn::Id))))
            EditorSupport::execBare(
                host.window, deleteWhere(table, QStringLiteral("id = ") + QString::number(*key)));
    } else {
        const int line = column - MaxCoursesColumn::FirstLine + 1;
        bool ok = false;
        // A blank cell stands for -1 and 0 alike and opens the dialog at 0.
        const int limit = Dialogs::getInt(
            host.window, QMainWindow::tr("Max Courses in Line"),
            QMainWindow::tr("Select max allowed number of courses in line %1 (-1 is unlimited):")
                .arg(line),
            EditorSupport::cellNumberOr(lines, row, column, 0), -1, 999, 1, &ok);
        if (ok)
            log.exec(updateWhere(table, setNumber(QStringLiteral("line%1").arg(line), limit),
                                 QStringLiteral("hours = ") + QString::number(*key)));
    }
    host.refreshTables();
    log.show();
}
