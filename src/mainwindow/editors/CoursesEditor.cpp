/*
 * Turns an activated cell of the courses table into a dialog and, once that is confirmed, an
 * update of the course with the row's ID. MainWindow::editCourse reads the ID, picks the
 * CourseEditor method for the column and ends with refreshTables, whether or not something was
 * written. CourseEditor takes its starting values from the shown cells, while the same-line and
 * second fixed line edits also query the database before they write. Statements run through
 * EditorSupport, which warns when one fails; a new same-line partner can change several courses
 * and so runs in one transaction.
 */
#include "mainwindow/MainWindow.h"

#include "app/DialogRunner.h"
#include "mainwindow/MainWindowText.h"
#include "mainwindow/editors/EditorSupport.h"
#include "mainwindow/editors/SameLineGroup.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>

using EditorSupport::cellText;

namespace {

// Columns of the courses table that the editor reads or edits.
enum CourseColumn {
    // The numbers have to match the positions at which the courses table holds these values. 6 and
    // 9 are left out because nothing here reads or edits those columns.
    idColumn = 0,
    subjectColumn = 1,
    hoursColumn = 2,
    courseColumn = 3,
    teacherColumn = 4,
    roomColumn = 5,
    minStudentsColumn = 7,
    maxStudentsColumn = 8,
    sameLineColumn = 10,
    fixedLineColumn = 11,
    fixedLine2Column = 12,
};

// Serves both directions: sameLineItem joins with it and editSameLine splits at it to get the ID
// back. The ID stands first, so a " - " inside a subject or teacher name can't disturb it.
const QString itemSeparator = QStringLiteral(" - ");

// A course of the Same Line list: ID, Subject, Hours, Course, Teacher,
// Room and Same Line, joined by " - ".
QString sameLineItem(const QTableWidget& courses, int row)
{
    QStringList texts;
    for (const int column : {idColumn, subjectColumn, hoursColumn, courseColumn, teacherColumn,
                             roomColumn, sameLineColumn})
        texts << cellText(courses, row, column);
    return texts.join(itemSeparator);
}

// The work behind one activated cell of the courses table, for the course
// of the row's ID.
class CourseEditor {
public:
    // Keeps a reference to the table and a row number, so the object must not outlive the table,
    // nor be used after a rebuild that may move the rows. editCourse creates a new one for each
    // edit.
    CourseEditor(QWidget* window, const QTableWidget& courses, int datasetId, int row, int id)
        : window(window), courses(courses), datasetId(datasetId), row(row), id(id)
    {
    }

    void editText(const char* title, const char* label, int column, const char* setColumn)
    {
        // ok separates a cancelled dialog from a confirmed empty text: the empty text is written
        // as well, which is how a teacher or room is cleared.
        bool ok = false;
        const QString text = Dialogs::getText(window, mainWindowText(title), mainWindowText(label),
                                              cellText(courses, row, column), &ok);
        if (ok)
            EditorSupport::execWarned(
                window, update(EditorSupport::setTextClause(QLatin1String(setColumn), text)));
    }

    // The dialog starts at the limit shown, which for an inherited limit is
    // the effective one; -1 inherits again.
    void editLimit(const char* title, const char* label, int column, const char* setColumn)
    {
        // A cell without a whole number starts the dialog at -1. Confirming writes the number even
        // if it was not touched: an inherited 24 that is shown and confirmed becomes the course's
        // own 24.
        bool ok = false;
        const int value =
            Dialogs::getInt(window, mainWindowText(title), mainWindowText(label),
                            EditorSupport::cellNumberOr(courses, row, column, -1), -1, 999, 1, &ok);
        if (ok)
            EditorSupport::execWarned(window,
                                      update(setNumber(QLatin1String(setColumn), value), id));
    }

    void editSameLine()
    {
        // Rows without an ID cell are skipped, so a position in the list can differ from the table
        // row: with one such row above, row 5 is item 4. That is why the preselection below
        // searches for the text.
        QStringList items;
        for (int r = 0; r < courses.rowCount(); ++r)
            if (courses.item(r, idColumn))
                items << sameLineItem(courses, r);
        const QString own = sameLineItem(courses, row);
        bool ok = false;
        const QString chosen = Dialogs::getItem(
            window, mainWindowText("Set Same Line"),
            mainWindowText("You selected following course:") + QStringLiteral("\n") + own +
                QStringLiteral("\n\n") +
                mainWindowText("Please choose a course that should have the same line.") +
                QStringLiteral("\n\n") +
                mainWindowText("(Selecting the course itself will remove same line)"),
            items, std::max(0, int(items.indexOf(own))), false, &ok);
        if (!ok || chosen.isEmpty())
            return;
        // Choosing the course itself takes it out of its group; the partners
        // keep theirs.
        if (chosen == own) {
            // -1 means no group, the value newCourseStatement also gives a new course. One
            // statement for one course needs no transaction.
            EditorSupport::execBare(window,
                                    update(setNumber(QStringLiteral("sameStartingTime"), -1), id));
            return;
        }
        const QString partnerText = chosen.section(itemSeparator, 0, 0);
        // The list takes every row that has an ID cell, whatever its text, so the chosen ID may
        // not be a number; then nothing is written.
        const std::optional<int> partner = EditorSupport::wholeNumber(partnerText);
        if (!partner) {
            EditorSupport::warn(window, EditorSupport::notANumberText(partnerText));
            return;
        }
        QList<CourseGroup> stored;
        // Without the stored groups a new group could merge with an old one.
        if (!readGroups(stored))
            return;
        // The changes may name other courses than the edited one, so each statement uses the ID of
        // its own change. They take effect together, as a failure halfway would otherwise leave
        // part of a group on its old value.
        QStringList statements;
        for (const CourseGroup& change : sameLineChanges(id, *partner, stored))
            statements << update(setNumber(QStringLiteral("sameStartingTime"), change.group),
                                 change.courseId);
        EditorSupport::execAllOrNothing(window, statements);
    }

    void editFixedLine(const char* title, const char* label, int maximum, const char* setColumn)
    {
        bool ok = false;
        // The dialog starts at 0, whatever line is stored; 0 unfixes.
        const int line = Dialogs::getInt(window, mainWindowText(title),
                                         mainWindowText(label) + QStringLiteral("\n") +
                                             mainWindowText("(Line 0 will unfix it)"),
                                         0, 0, maximum, 1, &ok);
        if (ok)
            EditorSupport::execBare(window, update(setNumber(QLatin1String(setColumn), line), id));
    }

    // A second fixed line only for a course whose subject name allocates two
    // lines under any hours value.
    void editFixedLine2()
    {
        // One row with allocateTwoLines = 1 is enough for a subject; the set folds repeated names.
        // The lookup compares whole names, case included, with the subject cell of the row.
        QSet<QString> twoLineSubjects;
        QSqlQuery query;
        if (!EditorSupport::execBare(window, query,
                                     QStringLiteral("SELECT subject FROM ") + table("subjects") +
                                         QStringLiteral(" WHERE allocateTwoLines = 1; ")))
            return;
        while (query.next())
            twoLineSubjects.insert(query.value(0).toString());
        if (twoLineSubjects.contains(cellText(courses, row, subjectColumn)))
            editFixedLine(QT_TRANSLATE_NOOP("QMainWindow", "Set Fixed 2nd Line"),
                          QT_TRANSLATE_NOOP("QMainWindow", "Select fixed 2nd Line (relative):"),
                          100, "fixedLine2");
        else
            EditorSupport::warn(window, mainWindowText("Course %1 doesn't occupy 2 lines.\n2nd "
                                                       "fixed line is not possible.\nYou can "
                                                       "enable this feature in the subjects tab.")
                                            .arg(cellText(courses, row, courseColumn)));
    }

private:
    QString table(const char* suffix) const
    {
        return DatasetTables::tableName(datasetId, QLatin1String(suffix));
    }

    QString update(const QString& setClause, int courseId) const
    {
        return updateWhere(table("courses"), setClause,
                           QStringLiteral("id = ") + QString::number(courseId));
    }

    QString update(const QString& setClause) const { return update(setClause, id); }

    // Appends the group of every course of the dataset, read from the database and not from the
    // shown cells. On false the warning has already been shown, and the caller has to stop: an
    // empty list would look like a dataset without courses.
    bool readGroups(QList<CourseGroup>& stored)
    {
        QSqlQuery query;
        if (!EditorSupport::execBare(window, query,
                                     QStringLiteral("SELECT id, sameStartingTime FROM ") +
                                         table("courses") + QStringLiteral("; ")))
            return false;
        while (query.next())
            stored << CourseGroup{query.value(0).toInt(), query.value(1).toInt()};
        return true;
    }

    QWidget* window;
    const QTableWidget& courses;
    const int datasetId;
    const int row;
    const int id;
};

} // namespace

void MainWindow::editCourse(int row, int column)
{
    const std::optional<int> id = EditorSupport::cellNumber(*coursesTable, row, idColumn);
    const bool edits = column == teacherColumn || column == roomColumn ||
                       column == minStudentsColumn || column == maxStudentsColumn ||
                       column >= sameLineColumn;
    // Warns just for columns that would have opened an editor. A row without an ID cell gets
    // neither warning nor edit.
    if (edits && !id && coursesTable->item(row, idColumn))
        EditorSupport::warn(this,
                            EditorSupport::notANumberText(cellText(*coursesTable, row, idColumn)));
    if (edits && id) {
        CourseEditor editor(this, *coursesTable, currentDataset, row, *id);
        switch (column) {
        case teacherColumn:
            editor.editText(QT_TRANSLATE_NOOP("QMainWindow", "Teacher name"),
                            QT_TRANSLATE_NOOP("QMainWindow", "Set teacher"), teacherColumn,
                            "teacher");
            break;
        case roomColumn:
            editor.editText(QT_TRANSLATE_NOOP("QMainWindow", "Room name"),
                            QT_TRANSLATE_NOOP("QMainWindow", "Set room"), roomColumn, "room");
            break;
        case minStudentsColumn:
            editor.editLimit(QT_TRANSLATE_NOOP("QMainWindow", "Change minimum of students"),
                             QT_TRANSLATE_NOOP("QMainWindow",
                                               "Select minimum number of students:\n-1 is default "
                                               "value"),
                             minStudentsColumn, "minStudents");
            break;
        case maxStudentsColumn:
            editor.editLimit(QT_TRANSLATE_NOOP("QMainWindow", "Change maximum of students"),
                             QT_TRANSLATE_NOOP("QMainWindow",
                                               "Select maximum number of students:\n-1 is default "
                                               "value"),
                             maxStudentsColumn, "maxStudents");
            break;
        case sameLineColumn:
            editor.editSameLine();
            break;
        case fixedLineColumn:
            editor.editFixedLine(QT_TRANSLATE_NOOP("QMainWindow", "Set Fixed Line"),
                                 QT_TRANSLATE_NOOP("QMainWindow", "Select fixed Line (relative):"),
                                 50, "fixedLine");
            break;
        case fixedLine2Column:
            editor.editFixedLine2();
            break;
        default:
            break;
        }
    }
    // Every activation ends with a rebuild, also of a cell without an editor.
    refreshTables();
}
