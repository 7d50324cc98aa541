/*
 * Writes one number into a subject's row, which is found by the name and hours taken from a table
 * row. subjectOfRow collects both as texts, and updateSubject turns the hours into a number before
 * it builds the statement.
 */
#include "mainwindow/editors/SubjectRowUpdate.h"

#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
// Also checks that the Subjects and Planning tables number these columns alike.
#include "mainwindow/editors/RecordEditColumns.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

SubjectOfRow subjectOfRow(const QTableWidget& table, int row)
{
    return {EditorSupport::cellText(table, row, SubjectsColumn::Subject),
            EditorSupport::cellText(table, row, SubjectsColumn::Hours)};
}

bool updateSubject(QWidget* window, int datasetId, const SubjectOfRow& subject,
                   const QString& column, int value)
{
    const std::optional<int> hours = EditorSupport::wholeNumber(subject.hours);
    // The condition compares hours as a number, so without one there is no row to address.
    if (!hours) {
        EditorSupport::warn(window, EditorSupport::notANumberText(subject.hours));
        return false;
    }
    return EditorSupport::execWarned(
        window, updateWhere(DatasetTables::tableName(datasetId, QStringLiteral("subjects")),
                            setNumber(column, value), subjectCondition(subject.name, *hours)));
}
