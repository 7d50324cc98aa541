/*
 * Lets the user change one value of a course by activating its cell on the planning tab.
 * PlanningTab::editCourse resolves the row's ID and hands the column to a short-lived
 * CourseEditor, whose edit method finds the matching dialog, partly through the field tables
 * below. A confirmed dialog becomes an update of that course, or of several courses for a
 * same-line group. Failed statements are reported by EditorSupport, and refreshTables then runs in
 * either case, so the cells show what is stored and not what was typed.
 */
#include "mainwindow/PlanningTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/SameLineGroup.h"
#include "seams/DialogRunner.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"
#include "store/StorableText.h"

#include <QMainWindow>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>

using EditorSupport::cellText;

using EditorSupport::PromptedColumn;

namespace {

using namespace CoursesColumn;

// Each entry ties a table column to its dialog title, its label and the database column it writes.
// edit looks the activated column up here, so another plain text column needs just an entry. The
// texts are only marked for translation here; tr translates them when the dialog opens.
const PromptedColumn textFields[] = {
    {Teacher, QT_TRANSLATE_NOOP("QMainWindow", "Teacher name"),
     QT_TRANSLATE_NOOP("QMainWindow", "Set teacher"), "teacher"},
    {Room, QT_TRANSLATE_NOOP("QMainWindow", "Room name"),
     QT_TRANSLATE_NOOP("QMainWindow", "Set room"), "room"},
};

// Same layout as textFields, but these open a number dialog from -1 to 999.
const PromptedColumn limitFields[] = {
    {MinStudents, QT_TRANSLATE_NOOP("QMainWindow", "Change minimum of students"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select minimum number of students:\n-1 is default value"),
     "minStudents"},
    {MaxStudents, QT_TRANSLATE_NOOP("QMainWindow", "Change maximum of students"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select maximum number of students:\n-1 is default value"),
     "maxStudents"},
};

// The fixed lines with the largest line each dialog offers.
const PromptedColumn fixedLineField{
    FixedLine, QT_TRANSLATE_NOOP("QMainWindow", "Set Fixed Line"),
    QT_TRANSLATE_NOOP("QMainWindow", "Select fixed Line (relative):"), "fixedLine"};
constexpr int lastFixedLine = 50;
const PromptedColumn fixedLine2Field{
    FixedLine2, QT_TRANSLATE_NOOP("QMainWindow", "Set Fixed 2nd Line"),
    QT_TRANSLATE_NOOP("QMainWindow", "Select fixed 2nd Line (relative):"), "fixedLine2"};
constexpr int lastFixedLine2 = 100;

// Must stay the same for joining and splitting: editSameLine takes the text before the first
// separator as the partner's ID, for example "12" from "12 - Maths - 4".
const QString itemSeparator = QStringLiteral(" - ");

// A course of the Same Line list: ID, Subject, Hours, Course, Teacher,
// Room and Same Line, joined by " - ".
QString sameLineItem(const QTableWidget& courses, int row)
{
    // A missing cell adds an empty text, so the fields keep their places: course 12 without
    // teacher and room, in group 3, may read "12 - Maths - 4 - MaA1 -  -  - 3".
    QStringList texts;
    for (const int column : {Id, Subject, Hours, Course, Teacher, Room, SameLine})
        texts << cellText(courses, row, column);
    return texts.join(itemSeparator);
}

// The work behind one activated cell of the courses table, for the course
// of the row's ID.
class CourseEditor {
public:
    CourseEditor(QWidget* window, const QTableWidget& courses, int datasetId, int row, int id)
        : window(window), courses(courses), datasetId(datasetId), row(row), id(id)
    {
    }

    // The activated column's editor; the other columns have none.
    void edit(int column)
    {
        // A column without an entry in either table falls through to the three columns with
        // special handling. One that matches nothing ends without a dialog.
        if (const PromptedColumn* field = EditorSupport::entryFor(textFields, column))
            editText(*field);
        else if (const PromptedColumn* limit = EditorSupport::entryFor(limitFields, column))
            editLimit(*limit);
        else if (column == SameLine)
            editSameLine();
        else if (column == FixedLine)
            editFixedLine(fixedLineField, lastFixedLine);
        else if (column == FixedLine2)
            editFixedLine2();
    }

private:
    void editText(const PromptedColumn& field)
    {
        bool ok = false;
        const QString text =
            StorableText::ask(window, QMainWindow::tr(field.title), QMainWindow::tr(field.label),
                              cellText(courses, row, field.column), &ok);
        // Decided by ok and not by the text, so a confirmed empty name is written and clears the
        // old one.
        if (ok)
            EditorSupport::execWarned(
                window, update(EditorSupport::setTextClause(QLatin1String(field.setColumn), text)));
    }

    // The dialog starts at the limit shown, which for an inherited limit is
    // the effective one; -1 inherits again.
    void editLimit(const PromptedColumn& field)
    {
        // The number shown is written on confirmation even when unchanged, which turns an
        // inherited limit into the course's own. A cell without a whole number starts at -1.
        bool ok = false;
        const int value = Dialogs::getInt(
            window, QMainWindow::tr(field.title), QMainWindow::tr(field.label),
            EditorSupport::cellNumberOr(courses, row, field.column, -1), -1, 999, 1, &ok);
        if (ok)
            EditorSupport::execWarned(window,
                                      update(setNumber(QLatin1String(field.setColumn), value)));
    }

    void editSameLine()
    {
        QStringList items;
        for (int r = 0; r < courses.rowCount(); ++r)
            if (courses.item(r, Id))
                items << sameLineItem(courses, r);
        // Made by the same function as the items, so equal text identifies the course itself, both
        // for the preselection and for the test that removes it from its group.
        const QString own = sameLineItem(courses, row);
        bool ok = false;
        const QString chosen = Dialogs::getItem(
            window, QMainWindow::tr("Set Same Line"),
            QMainWindow::tr("You selected following course:") + QStringLiteral("\n") + own +
                QStringLiteral("\n\n") +
                QMainWindow::tr("Please choose a course that should have the same line.") +
                QStringLiteral("\n\n") +
                QMainWindow::tr("(Selecting the course itself will remove same line)"),
            items, std::max(0, int(items.indexOf(own))), false, &ok);
        if (!ok || chosen.isEmpty())
            return;
        // Choosing the course itself takes it out of its group; the partners
        // keep theirs.
        if (chosen == own) {
            EditorSupport::execBare(window,
                                    update(setNumber(QStringLiteral("sameStartingTime"), -1), id));
            return;
        }
        const QString partnerText = chosen.section(itemSeparator, 0, 0);
        const std::optional<int> partner = EditorSupport::wholeNumber(partnerText);
        if (!partner) {
            EditorSupport::warn(window, EditorSupport::notANumberText(partnerText));
            return;
        }
        QList<CourseGroup> stored;
        // Without the stored groups a new group could merge with an old one.
        if (!readGroups(stored))
            return;
        // One choice can lead to updates of several courses, each addressed by the ID in its
        // change. Running them in one transaction keeps a failed statement from leaving a group
        // half moved.
        QStringList statements;
        for (const CourseGroup& change : sameLineChanges(id, *partner, stored))
            statements << update(setNumber(QStringLiteral("sameStartingTime"), change.group),
                                 change.courseId);
        EditorSupport::execAllOrNothing(window, statements);
    }

    // Shared by both fixed lines, which differ in their texts, database column and largest line.
    // Cancelling leaves the stored line as it is, whereas confirming the initial 0 removes it.
    void editFixedLine(const PromptedColumn& field, int lastLine)
    {
        bool ok = false;
        // The dialog starts at 0, whatever line is stored; 0 unfixes.
        const int line = Dialogs::getInt(window, QMainWindow::tr(field.title),
                                         QMainWindow::tr(field.label) + QStringLiteral("\n") +
                                             QMainWindow::tr("(Line 0 will unfix it)"),
                                         0, 0, lastLine, 1, &ok);
        if (ok)
            EditorSupport::execBare(window,
                                    update(setNumber(QLatin1String(field.setColumn), line)));
    }

    // A second fixed line only for a course whose subject name allocates two
    // lines under any hours value.
    void editFixedLine2()
    {
        // Read afresh from the subjects table on each call, so a subject changed there counts at
        // once. Several rows of one subject, such as one for each hours value, fold into one name.
        QSet<QString> twoLineSubjects;
        QSqlQuery query;
        if (!EditorSupport::execBare(window, query,
                                     QStringLiteral("SELECT subject FROM ") +
                                         PerDataset::table(datasetId, "subjects") +
                                         QStringLiteral(" WHERE allocateTwoLines = 1; ")))
            return;
        while (query.next())
            twoLineSubjects.insert(query.value(QStringLiteral("subject")).toString());
        if (twoLineSubjects.contains(cellText(courses, row, Subject)))
            editFixedLine(fixedLine2Field, lastFixedLine2);
        else
            EditorSupport::warn(window, QMainWindow::tr("Course %1 doesn't occupy 2 lines.\n2nd "
                                                        "fixed line is not possible.\nYou can "
                                                        "enable this feature in the subjects tab.")
                                            .arg(cellText(courses, row, Course)));
    }

    QString update(const QString& setClause, int courseId) const
    {
        return updateWhere(PerDataset::table(datasetId, "courses"), setClause,
                           QStringLiteral("id = ") + QString::number(courseId));
    }

    QString update(const QString& setClause) const { return update(setClause, id); }

    // False means the query failed and was already reported. The caller must not go on with the
    // empty list, which would pass for a dataset in which no group is taken.
    bool readGroups(QList<CourseGroup>& stored)
    {
        QSqlQuery query;
        if (!EditorSupport::execBare(window, query,
                                     QStringLiteral("SELECT id, sameStartingTime FROM ") +
                                         PerDataset::table(datasetId, "courses") +
                                         QStringLiteral("; ")))
            return false;
        while (query.next())
            stored << CourseGroup{query.value(QStringLiteral("id")).toInt(),
                                  query.value(QStringLiteral("sameStartingTime")).toInt()};
        return true;
    }

    QWidget* window;
    const QTableWidget& courses;
    const int datasetId;
    // row finds the shown texts and id names the course in the database. They belong together just
    // until the next rebuild, so an editor is not kept beyond one activation.
    const int row;
    const int id;
};

} // namespace

void PlanningTab::editCourse(int row, int column)
{
    // The course is the one of the row's ID; a row without a number there
    // is left alone.
    if (const std::optional<int> id = EditorSupport::cellNumber(*coursesTable, row, Id)) {
        CourseEditor(host.window, *coursesTable, host.currentDataset, row, *id).edit(column);
    } else if (coursesTable->item(row, Id)) {
        // Unlike a cell with unreadable text, a missing ID cell gives no warning. The check comes
        // before the column is looked at, so the warning also appears for columns without an
        // editor.
        EditorSupport::warn(host.window,
                            EditorSupport::notANumberText(cellText(*coursesTable, row, Id)));
    }
    // Every activation ends with a rebuild, also of a cell without an editor.
    host.refreshTables();
}
