#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

class QSqlQuery;
class QTableWidget;
class QWidget;

// What every cell editor and add button of the main window shares: reading
// cells that may be empty, turning texts into the numbers that go into SQL,
// the switch cells, the Yes/No question, and the three ways an editor
// reports a failed statement:
//  - the warning form, at once, where an editor reports its failures so;
//  - the edit log, shown at the end, where an editor collects them;
//  - the bare form, at once, for a statement whose failure has no message of
//    its own, so that no failing statement goes unseen.
// A value that reaches SQL is a parsed whole number written as its decimal
// text, or a text escaped inside quotes; a cell without a whole number where
// one is needed leaves the row alone, and says so in the editor's form.
namespace EditorSupport {

// --- Cells -------------------------------------------------------------------

// The text of a cell; empty when the cell has no item.
QString cellText(const QTableWidget& table, int row, int column);
// A whole number in decimal, nothing else; none for any other text. Only
// such a number is written into a statement, as its own decimal text.
std::optional<int> wholeNumber(const QString& text);
// The cell's text as a whole number; none when the cell has no item or
// holds no whole number.
std::optional<int> cellNumber(const QTableWidget& table, int row, int column);
// The same with a value standing in for "none".
int cellNumberOr(const QTableWidget& table, int row, int column, int fallback);
// A switch cell shows "X" exactly when the switch is on, so activating a
// cell with an item switches off (0) and an empty cell switches on (1).
int switchedValue(const QTableWidget& table, int row, int column);

// A record edit of the dataset store: it asks, changes and reports on its
// own, given the dataset and the id of the row.
using RecordEditFunction = void (*)(int datasetId, int rowId);
// Calls the record edit for the row's ID (column 0); false, with nothing
// called, when the row has no whole number there.
bool editRecord(const QTableWidget& table, int row, int datasetId, RecordEditFunction edit);

// " SET <column> = '<text>'", the text escaped: the SET clause of an
// editor's text update.
QString setTextClause(const QString& column, const QString& text);

// A column whose value is asked for in one dialog and written by one UPDATE
// of `setColumn`; title and label are translated in "QMainWindow".
struct PromptedColumn {
    int column;
    const char* title;
    const char* label;
    const char* setColumn;
};

// The entry of an editor's table of columns (each entry with a member
// `column`) for the activated column; nullptr when the column has none.
template <class Entry, std::size_t size>
const Entry* entryFor(const Entry (&entries)[size], int column)
{
    for (const Entry& entry : entries)
        if (entry.column == column)
            return &entry;
    return nullptr;
}

// --- Questions and boxes -----------------------------------------------------

// "<value> is not a whole number. Nothing was changed.": why a value meant
// for a statement was not written.
QString notANumberText(const QString& value);
// "<value> is not a whole number. Its row was left alone.": why one row of a
// run over many rows got no statement while the others did.
QString rowLeftAloneText(const QString& value);

// The warning box of an editor: title "Norvak", one OK button.
void warn(QWidget* parent, const QString& text);
// "No dataset selected." in an information box titled "Norvak".
void noDatasetSelected(QWidget* parent);
// Asks a Yes/No question titled "Norvak"; true only for Yes. An answer that
// is neither (the box closed some other way) gives the warning "Critical
// error. Please report this bug." and counts as No.
bool confirm(QWidget* parent, const QString& question);

// --- Failed statements ---------------------------------------------------------

// Runs one statement; a failure is shown at once in the warning form.
bool execWarned(QWidget* parent, const QString& statement);
// Runs one statement; a failure is shown at once in the bare form.
bool execBare(QWidget* parent, const QString& statement);
// Runs one statement in the query given (so that a SELECT can be read); a
// failure is shown at once in the bare form.
bool execBare(QWidget* parent, QSqlQuery& query, const QString& statement);
// Runs the statements as one change: all of them or, when one fails (shown
// at once in the bare form), none.
bool execAllOrNothing(QWidget* parent, const QStringList& statements);

// The log an editor collects during one activation and shows at its end:
// messages, and failed statements as "SQL-Error: ...\nSQL-Query: ...\n\n".
class EditLog {
public:
    explicit EditLog(QWidget* parent) : m_parent(parent) {}

    void add(const QString& line) { m_text += line; }
    // Runs one statement in its own query; a failure goes into the log.
    bool exec(const QString& statement);
    // Runs one statement in the query given; a failure goes into the log.
    bool exec(QSqlQuery& query, const QString& statement);
    // Logs that a value meant for a statement is no whole number, so that
    // nothing was changed.
    void notANumber(const QString& value);

    const QString& text() const { return m_text; }
    // Shows the log, when anything was logged, in the program's text dialog
    // titled "Norvak".
    void show() const;

private:
    QWidget* m_parent;
    QString m_text;
};

} // namespace EditorSupport
