/*
 * Goes through six tables of a dataset, deletes each row that repeats the key of an earlier one
 * and reports rows that lack wanted fields. A static list describes every table by its columns and
 * by indices into them, so that runPass serves them all with the same code: it reads the whole
 * table into memory, then compares, deletes and reports row by row. The messages gather in one log
 * handed down by reference, which checkDataset shows in a single dialog at the end. A table that
 * cannot be read or a row that cannot be deleted adds an entry and does not stop the rest.
 */
#include "store/DatabaseTools.h"

#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Rows whose listed fields (indices into the pass's columns) are all empty
// are reported with the message.
struct CompletenessTest {
    QList<int> fields;
    const char* message;
};

// One table of the check: the columns read after the id, which of them form
// the key, the fields that fill the duplicate message's placeholders before
// the id (each placeholder the fields of its group joined by blanks), and
// the completeness tests.
struct CheckPass {
    const char* suffix;
    QStringList columns;
    // Indices count from 0 in columns, without the id. The key may be narrower than the row:
    // courses use {0}, so two rows with the same course but different subjects count as
    // duplicates.
    QList<int> key;
    const char* duplicateMessage;
    // With the id added last, the number of groups plus one must match the placeholders in the
    // message. For subjects, {{0}, {1}} gives the name for %1, the hours for %2 and the id for %3;
    // for students, the one group {0, 1, 2} gives the whole name for %1 and the id for %2.
    QList<QList<int>> placeholders;
    QList<CompletenessTest> tests;
};

// Built on the first call and shared afterwards. A new table needs only an entry here, but
// reordering its columns means adapting key, placeholders and tests too, as they refer to columns
// by position.
const QList<CheckPass>& passes()
{
    static const QList<CheckPass> list{
        {"elections",
         {"firstName", "lastName", "birthday", "subject", "hours"},
         {0, 1, 2, 3, 4},
         QT_TRANSLATE_NOOP("DatabaseTools", "Election %1 is already in the dataset. Election ID "
                                            "%2 will be deleted now."),
         {{0, 1, 2, 3, 4}},
         {{{0, 1, 2},
           QT_TRANSLATE_NOOP("DatabaseTools",
                             "Election ID %1 has no student. Please set at least a name.")},
          {{3},
           QT_TRANSLATE_NOOP("DatabaseTools",
                             "Election ID %1 has no subject. Please set at a subject.")}}},
        {"courses",
         {"course", "subject"},
         {0},
         QT_TRANSLATE_NOOP(
             "DatabaseTools",
             "Course %1 is already in the dataset. Course ID %2 will be deleted now."),
         {{0}},
         {{{1},
           QT_TRANSLATE_NOOP("DatabaseTools",
                             "Course ID %1 has no subject. Please set at a subject.")},
          {{0},
           QT_TRANSLATE_NOOP("DatabaseTools", "Course ID %1 has no name. Please set at a name.")}}},
        {"subjects",
         {"subject", "hours"},
         {0, 1},
         QT_TRANSLATE_NOOP("DatabaseTools", "Subject %1 with %2 hours is already in the dataset. "
                                            "Subject ID %3 will be deleted now."),
         {{0}, {1}},
         {{{0},
           QT_TRANSLATE_NOOP("DatabaseTools",
                             "Subject ID %1 has no name. Please set at a name.")}}},
        {"hours",
         {"hours"},
         {0},
         QT_TRANSLATE_NOOP("DatabaseTools",
                           "Hours %1 is already in the dataset. Hours ID %2 will be deleted now."),
         {{0}},
         {}},
        {"hours_max_courses_per_line",
         {"hours"},
         {0},
         QT_TRANSLATE_NOOP("DatabaseTools", "Hours %1 in max courses per line is already in the "
                                            "dataset. Hours ID %2 will be deleted now."),
         {{0}},
         {}},
        {"students",
         {"firstName", "lastName", "birthday"},
         {0, 1, 2},
         QT_TRANSLATE_NOOP("DatabaseTools", "Student %1 is already in the dataset. Student ID %2 "
                                            "will be deleted now."),
         {{0, 1, 2}},
         {{{0, 1, 2},
           QT_TRANSLATE_NOOP("DatabaseTools", "Student with ID %1 is without name and birthday. "
                                              "Please set at least a name.")}}},
    };
    return list;
}

struct Row {
    QString id;
    QStringList values;
};

// Each index must lie within values, as at() does not tolerate one beyond the end; readRows
// ensures this by storing one value per column of the pass.
QStringList pick(const QStringList& values, const QList<int>& fields)
{
    QStringList picked;
    for (int field : fields)
        picked << values.at(field);
    return picked;
}

// Fills the placeholders in one go, so that a "%2" inside a name stays text.
QString fill(const QString& pattern, const QStringList& arguments)
{
    // Chained arg() calls would search the text already filled in, whereas the overloads with
    // several arguments replace all placeholders at once. The last branch reads exactly three
    // arguments, so a pass may have at most two placeholder groups besides the id.
    switch (arguments.size()) {
    case 1:
        return pattern.arg(arguments.at(0));
    case 2:
        return pattern.arg(arguments.at(0), arguments.at(1));
    default:
        return pattern.arg(arguments.at(0), arguments.at(1), arguments.at(2));
    }
}

QString translated(const char* text)
{
    // The list holds the untranslated literals and the lookup happens here on each use. The
    // context must equal the one given to QT_TRANSLATE_NOOP, or no translation is found.
    return QCoreApplication::translate("DatabaseTools", text);
}

// All rows of the pass's table, read before any of them is deleted; false
// (with the failure logged) when the table cannot be read.
bool readRows(QSqlQuery& query, const QString& select, int columns, QList<Row>& rows, QString& log)
{
    if (!query.exec(select)) {
        log += sqlFailureEntry("DatabaseTools", query.lastError(), select, true);
        return false;
    }
    while (query.next()) {
        Row row{query.value(0).toString(), {}};
        // Result column 0 is the id, so field n of the pass is result column n + 1. NULL turns
        // into an empty string here and therefore equals an empty text in keys and completeness
        // tests.
        for (int column = 1; column <= columns; ++column)
            row.values << query.value(column).toString();
        rows << row;
    }
    // Ends the SELECT before the caller deletes from the same table, and leaves the query ready
    // for the next pass.
    query.finish();
    return true;
}

void deleteRow(const QString& table, const QString& id, QString& log)
{
    // The id comes back from the database as a number; it is written as one.
    const QString statement = QStringLiteral("DELETE FROM ") + table +
                              QStringLiteral(" WHERE id = ") + QString::number(id.toLongLong()) +
                              QStringLiteral("; ");
    QSqlQuery query;
    if (!query.exec(statement))
        log += sqlFailureEntry("DatabaseTools", query.lastError(), statement, true);
}

void reportIncomplete(const CheckPass& pass, const Row& row, QString& log)
{
    // Each test is judged by itself, so one row can give several messages. A test fails only when
    // all its fields are empty: an election with just a last name passes {0, 1, 2}.
    for (const CompletenessTest& test : pass.tests) {
        const QStringList fields = pick(row.values, test.fields);
        if (std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.isEmpty(); }))
            log += translated(test.message).arg(row.id) + QStringLiteral("\n");
    }
}

void runPass(int datasetId, const CheckPass& pass, QSqlQuery& reader, QString& log)
{
    const QString table = DatasetTables::tableName(datasetId, QString::fromLatin1(pass.suffix));
    const QString select = QStringLiteral("SELECT id, ") + pass.columns.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM ") + table + QStringLiteral("; ");
    QList<Row> rows;
    if (!readRows(reader, select, int(pass.columns.size()), rows, log))
        return;
    // Keys are kept as lists, not as joined text, so that "Anna Maria", "Berg" and "Anna", "Maria
    // Berg" stay different.
    QSet<QStringList> keysMet;
    for (const Row& row : std::as_const(rows)) {
        const QStringList key = pick(row.values, pass.key);
        // The row met first stays and every later one with its key goes. The SELECT has no ORDER
        // BY, so which one comes first is up to the database.
        if (keysMet.contains(key)) {
            QStringList arguments;
            for (const QList<int>& group : pass.placeholders)
                arguments << pick(row.values, group).join(QLatin1Char(' '));
            arguments << row.id;
            log += fill(translated(pass.duplicateMessage), arguments) + QStringLiteral("\n");
            deleteRow(table, row.id, log);
        } else {
            keysMet.insert(key);
        }
        reportIncomplete(pass, row, log);
    }
}

} // namespace

void DatabaseTools::checkDataset(int datasetId)
{
    if (datasetId < 0)
        return;
    QString log;
    QSqlQuery reader;
    for (const CheckPass& pass : passes())
        runPass(datasetId, pass, reader, log);
    if (!log.isEmpty())
        informationDefault(nullptr, QCoreApplication::translate("QObject", "Norvak"), log);
}
