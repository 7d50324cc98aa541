/*
 * Handles an activated cell of the Tags table: columns in the shared list start a record edit,
 * ForceDesires is switched directly in the tags table, and other columns do nothing.
 */
#include "mainwindow/TagsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/RecordEditColumns.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QTableWidget>

void TagsTab::editTag(int row, int column)
{
    const QTableWidget& tags = *tagsTable;
    if (const RecordEditColumn* edit = EditorSupport::entryFor(tagRecordEdits, column)) {
        if (EditorSupport::editRecord(tags, row, host.currentDataset, edit->edit))
            host.refreshTables();
        return;
    }
    if (column != TagsColumn::ForceDesires)
        return;
    // There are three cases: a numeric id runs the update, an id cell with other text only warns,
    // and a row without an id cell does neither.
    if (const std::optional<int> id = EditorSupport::cellNumber(tags, row, TagsColumn::Id))
        EditorSupport::execWarned(
            host.window,
            updateWhere(DatasetTables::tableName(host.currentDataset, QStringLiteral("tags")),
                        setNumber(QStringLiteral("forceDesires"),
                                  EditorSupport::switchedValue(tags, row, column)),
                        QStringLiteral("id = ") + QString::number(*id)));
    else if (tags.item(row, TagsColumn::Id))
        EditorSupport::warn(host.window, EditorSupport::notANumberText(
                                             EditorSupport::cellText(tags, row, TagsColumn::Id)));
    // Runs in all three cases, so the table shows what is stored even after a failed update.
    host.refreshTables();
}
