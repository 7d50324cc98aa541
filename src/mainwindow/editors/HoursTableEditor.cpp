/*
 * Handles the activation of one cell in the hours table: the column decides whether a row is
 * removed, an hours value joins a group, or a number or text is asked for and written. Two
 * constant tables describe the number and text columns, so one method serves each kind. Cells are
 * read from the widgets before the rebuild at the end, and one activation runs at most one UPDATE
 * or DELETE. Failures and notes gather in a log that the editor shares with its caller, which
 * shows it after the rebuild; a failed DELETE is reported at once instead.
 */
#include "mainwindow/HoursTab.h"

#include "mainwindow/RefreshRun.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "seams/DialogRunner.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"
#include "store/StorableText.h"

#include <QMainWindow>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>

using EditorSupport::EditLog;

using EditorSupport::PromptedColumn;

namespace {

// One limit of an hours value, asked for as a number.
struct NumberColumn {
    int column;
    // Title and label parts are only marked for translation in the table; the lookup happens when
    // the dialog is built.
    const char* title;
    const char* label;     // %1: the hours value
    const char* labelTail; // appended without a blank; may be empty
    int minimum;           // -1: the row's Min Lines
    int maximum;
    // A confirmed value below this is dropped without a message. With 1 for Max Lines, a 0 chosen
    // while Min Lines is 0 or blank is not written.
    int smallestWritten;
    // The database column to write, kept apart from `column`, the widget's column that selects the
    // entry.
    const char* setColumn;
};

const NumberColumn numberColumns[] = {
    {HoursColumn::MaxLines, QT_TRANSLATE_NOOP("QMainWindow", "Max Lines"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select max allowed lines for subjects with %1 hours:"), "",
     -1, 25, 1, "maxLines"},
    {HoursColumn::MaxSubjectConflicts, QT_TRANSLATE_NOOP("QMainWindow", "Max Subject Conflicts"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select max allowed number of conflicts for subjects with %1 hours:"),
     QT_TRANSLATE_NOOP("QMainWindow", "(So a student might not get his selected subject.)"), 0, 999,
     0, "maxSubjectConflicts"},
    {HoursColumn::MaxCourseConflicts, QT_TRANSLATE_NOOP("QMainWindow", "Max Course Conflicts"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select max allowed number of conflicts for courses with %1 hours:"),
     QT_TRANSLATE_NOOP("QMainWindow", "(So a student might not get his desired course.)"), 0, 999,
     0, "maxCourseConflicts"},
    {HoursColumn::MinStudents, QT_TRANSLATE_NOOP("QMainWindow", "Min Students"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select minimum required number of students for subjects with %1 hours:"),
     "", 0, 999, 0, "minStudents"},
    {HoursColumn::MaxStudents, QT_TRANSLATE_NOOP("QMainWindow", "Max Students"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Select max allowed number of students for subjects with %1 hours:"),
     "", 1, 999, 0, "maxStudents"},
    {HoursColumn::MaxLower, QT_TRANSLATE_NOOP("QMainWindow", "Max Lower Than Average"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select max allowed lower number than average of students "
                                      "for subjects with %1 hours:"),
     "", 0, 999, 0, "maxLower"},
    {HoursColumn::MaxHigher, QT_TRANSLATE_NOOP("QMainWindow", "Max Higher Than Average"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select max allowed higher number than average of students "
                                      "for subjects with %1 hours:"),
     "", 0, 999, 0, "maxHigher"},
    {HoursColumn::Export2, QT_TRANSLATE_NOOP("QMainWindow", "Export Hours"),
     QT_TRANSLATE_NOOP("QMainWindow", "Select number of hours:"), "", 1, 99, 0, "export2"},
};

// Unlike the number columns, these find their row by its ID and store the answer as escaped text.
// Only the Export label has place marks, which editText fills in.
const PromptedColumn textColumns[] = {
    {HoursColumn::Prefix, QT_TRANSLATE_NOOP("QMainWindow", "Prefix"),
     QT_TRANSLATE_NOOP("QMainWindow", "Enter a prefix for the course names:"), "prefix"},
    {HoursColumn::Suffix, QT_TRANSLATE_NOOP("QMainWindow", "Suffix"),
     QT_TRANSLATE_NOOP("QMainWindow", "Enter a suffix for the course names:"), "suffix"},
    {HoursColumn::Export, QT_TRANSLATE_NOOP("QMainWindow", "Export String"),
     QT_TRANSLATE_NOOP("QMainWindow",
                       "Enter a export string for the hours:\nRecommended string is '%1' or '%2'."),
     "export"},
};

// The second export suggestion: one lesson per hour ("1+1+1").
QString singleLessons(int hours)
{
    // Three hours give three entries joined by two plus signs; 0 or less gives an empty text, as
    // the loop does not run.
    QStringList lessons;
    for (int lesson = 0; lesson < hours; ++lesson)
        lessons << QStringLiteral("1");
    return lessons.join(QLatin1Char('+'));
}

// The label of a number column; the hours value of the row fills in %1
// where the label has one.
QString numberLabel(const NumberColumn& field, int hours)
{
    // The Export2 label has no %1, and QString::arg prints a runtime warning when there is no mark
    // to replace, hence the test.
    QString label = QMainWindow::tr(field.label);
    if (label.contains(QLatin1String("%1")))
        label = label.arg(hours);
    // The tail is dereferenced to see whether it is empty, so an entry without one needs "" and
    // not a null pointer.
    return label + (*field.labelTail ? QMainWindow::tr(field.labelTail) : QString());
}

QString number(int value)
{
    return QString::number(value);
}

// The work behind one activated cell of the hours table.
class HoursEditor {
public:
    // Keeps references to both widgets and the log, so these must outlive the editor. The table
    // name is built once here, which ties an editor to one dataset.
    HoursEditor(QWidget* window, const QTableWidget& hours, const QTableWidget& subjects,
                int datasetId, EditLog& log)
        : window(window), hours(hours), subjects(subjects),
          table(DatasetTables::tableName(datasetId, QStringLiteral("hours"))), log(log)
    {
    }

    // Deletes by ID, and only after a Yes. Without a whole number in the ID cell no question is
    // asked.
    void removeRow(int row)
    {
        const std::optional<int> id = rowNumber(row, HoursColumn::Id);
        if (!id)
            return;
        QString question = QMainWindow::tr("Remove the row with ID %1?")
                               .arg(EditorSupport::cellText(hours, row, HoursColumn::Id));
        // The refresh adds the row again for an hours value still in use.
        if (EditorSupport::cellNumberOr(hours, row, HoursColumn::MinLines, 0) != 0)
            question += QStringLiteral("\n") +
                        QMainWindow::tr("A new row will be added with default values, because at "
                                        "least one student Electived for it.");
        if (EditorSupport::confirm(window, question))
            EditorSupport::execBare(window,
                                    deleteWhere(table, QStringLiteral("id = ") + number(*id)));
    }

    // Moves the row's hours value into the hours group of the chosen value.
    void placeInto(int row)
    {
        // The key is the hours value and not the ID, so the UPDATE reaches every row that has this
        // value.
        const std::optional<int> h = rowNumber(row, HoursColumn::Hours);
        if (!h)
            return;
        // The choices come from the table itself, the row's own hours value included. A failed
        // SELECT is logged and leaves the list empty.
        const QStringList entries =
            hoursValues(QStringLiteral("SELECT hours FROM ") + table + QStringLiteral("; "));
        // A Place Into text that is not among the entries has index -1, which is raised to 0 to
        // preselect the first entry.
        bool ok = false;
        const QString chosen = Dialogs::getItem(
            window, QMainWindow::tr("Place Into"),
            QMainWindow::tr("All Electives with hour %1 will be placed into the selected hour.")
                .arg(*h),
            entries,
            std::max(0, int(entries.indexOf(
                            EditorSupport::cellText(hours, row, HoursColumn::PlaceInto)))),
            false, &ok);
        if (!ok || chosen.isEmpty())
            return;
        // The choice comes back as text, so it is parsed before it may enter the statement.
        const std::optional<int> group = EditorSupport::wholeNumber(chosen);
        if (!group) {
            log.notANumber(chosen);
            return;
        }
        log.exec(updateWhere(table, setNumber(QStringLiteral("placeInto"), *group),
                             QStringLiteral("hours = ") + number(*h)));
        // The group is read after the UPDATE so that it includes the value just moved: if 3 is in
        // group 3 and 2 is placed into it, the subjects of both 2 and 3 are checked.
        warnAboutSharedSubjects(hoursValues(QStringLiteral("SELECT hours FROM ") + table +
                                            QStringLiteral(" WHERE placeInto = ") + number(*group) +
                                            QStringLiteral("; ")));
    }

    // The new value is written to every row with the same hours value. The dialog opens at the
    // cell's number, or at 0 when the cell holds none.
    void editNumber(int row, const NumberColumn& field)
    {
        const std::optional<int> h = rowNumber(row, HoursColumn::Hours);
        if (!h)
            return;
        // A Min Lines above the maximum leaves that one value to choose.
        const int minimum = field.minimum < 0
                                ? EditorSupport::cellNumberOr(hours, row, HoursColumn::MinLines, 0)
                                : field.minimum;
        bool ok = false;
        const int value =
            Dialogs::getInt(window, QMainWindow::tr(field.title), numberLabel(field, *h),
                            EditorSupport::cellNumberOr(hours, row, field.column, 0), minimum,
                            field.maximum, 1, &ok);
        if (ok && value >= field.smallestWritten)
            log.exec(updateWhere(table, setNumber(QLatin1String(field.setColumn), value),
                                 QStringLiteral("hours = ") + number(*h)));
    }

    void editText(int row, const PromptedColumn& field)
    {
        const std::optional<int> id = rowNumber(row, HoursColumn::Id);
        if (!id)
            return;
        // The hours value only feeds the suggestions in the Export label, so it may fall back to
        // 0; the statement depends on the ID alone.
        const int h = EditorSupport::cellNumberOr(hours, row, HoursColumn::Hours, 0);
        QString label = QMainWindow::tr(field.label);
        // Both marks are replaced in one call, so a percent mark inside the first text is not
        // mistaken for the second place.
        if (field.column == HoursColumn::Export)
            label = label.arg(RefreshRun::hoursSplit(h), singleLessons(h));
        bool ok = false;
        const QString text =
            StorableText::ask(window, QMainWindow::tr(field.title), label,
                              EditorSupport::cellText(hours, row, field.column), &ok);
        if (ok)
            log.exec(updateWhere(table,
                                 EditorSupport::setTextClause(QLatin1String(field.setColumn), text),
                                 QStringLiteral("id = ") + number(*id)));
    }

private:
    // The cell as a whole number for a statement; a cell without one leaves
    // the row alone and says so, an empty cell (no item) leaves it alone
    // silently.
    std::optional<int> rowNumber(int row, int column)
    {
        // A cell with an item but no number is logged here, so callers only have to stop when they
        // get none.
        const std::optional<int> value = EditorSupport::cellNumber(hours, row, column);
        if (!value && hours.item(row, column))
            log.notANumber(EditorSupport::cellText(hours, row, column));
        return value;
    }

    // Gives the first column of each row as text. After a failed SELECT the list is empty, and a
    // check over it then matches no subject.
    QStringList hoursValues(const QString& select)
    {
        QSqlQuery query;
        QStringList values;
        if (log.exec(query, select))
            while (query.next())
                values << query.value(0).toString();
        return values;
    }

    // Students are never given a subject of other hours than the ones they
    // elected, even where both hours share the lines of one group.
    void warnAboutSharedSubjects(const QStringList& groupHours)
    {
        // Subjects already seen within the group. With hours 2 and 3 in the group, a subject
        // listed under both is new at its first row and logged at its second; a third row would
        // log it again.
        QSet<QString> met;
        for (int row = 0; row < subjects.rowCount(); ++row) {
            // Hours are compared as texts, the widget's cell against the value read from the
            // database.
            if (!groupHours.contains(EditorSupport::cellText(subjects, row, SubjectsColumn::Hours)))
                continue;
            const QString subject = EditorSupport::cellText(subjects, row, SubjectsColumn::Subject);
            if (met.contains(subject))
                log.add(QMainWindow::tr("Subject %1 exist with different number of hours. The "
                                        "students won't get a subject with an other number of "
                                        "hours than the Electives one, even these subjects share "
                                        "the same line.")
                            .arg(subject) +
                        QStringLiteral("\n"));
            met.insert(subject);
        }
    }

    QWidget* window;
    const QTableWidget& hours;
    const QTableWidget& subjects;
    const QString table;
    EditLog& log;
};

} // namespace

// Chooses the edit by column, runs it, rebuilds the tables and then shows the log. The rebuild
// also follows a cancelled dialog or a row that was left alone.
void HoursTab::editHours(int row, int column)
{
    // At most one of the two pointers is set, since no column is in both tables; for the ID and
    // Place Into columns both are null.
    const NumberColumn* numberColumn = EditorSupport::entryFor(numberColumns, column);
    const PromptedColumn* textColumn = EditorSupport::entryFor(textColumns, column);
    // The Hours, Min Lines and spacer cells do nothing, not even a rebuild.
    if (column != HoursColumn::Id && column != HoursColumn::PlaceInto && !numberColumn &&
        !textColumn)
        return;
    // Declared before the editor, which keeps a reference to it, and still needed after the edit
    // to show what was collected.
    EditLog log(host.window);
    HoursEditor editor(host.window, *hoursTable, *subjectsTable, host.currentDataset, log);
    if (column == HoursColumn::Id)
        editor.removeRow(row);
    else if (column == HoursColumn::PlaceInto)
        editor.placeInto(row);
    else if (numberColumn)
        editor.editNumber(row, *numberColumn);
    else
        editor.editText(row, *textColumn);
    // Comes after the edit because the editor reads its row from these widgets, and a rebuild may
    // change what a row number refers to.
    host.refreshTables();
    log.show();
}
