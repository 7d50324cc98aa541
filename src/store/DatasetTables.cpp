/*
 * Holds the schema of a dataset's tables and derives from it their names, their CREATE and DROP
 * statements and the column lists for INSERT. A suffix selects a list of named, typed columns.
 * CREATE turns that list into SQL definitions behind an id column, while the INSERT list joins the
 * same names without the id, so both keep one order. Nothing here runs SQL or touches a dataset. A
 * new table needs its suffix both in suffixes() and in namedColumns().
 */
#include "store/DatasetTables.h"

#include "seams/SqlDialect.h"

namespace {

enum class Kind { Text, Integer, Boolean };

// The name is borrowed, not copied: whatever it points at, a literal or a static array, must
// outlive the Column.
struct Column {
    const char* name;
    Kind kind;
};

constexpr Kind T = Kind::Text;
constexpr Kind I = Kind::Integer;
constexpr Kind B = Kind::Boolean;

// Every column of each table after its id, in the order of the table: the
// one place the schema's column names are spelled.
QList<Column> namedColumns(const QString& suffix)
{
    if (suffix == QLatin1String("elections"))
        return {{"lastName", T}, {"firstName", T}, {"birthday", T}, {"subject", T},
                {"hours", I},    {"tag", T},       {"desire", T}};
    if (suffix == QLatin1String("courses"))
        return {{"subject", T},
                {"course", T},
                {"teacher", T},
                {"hours", I},
                {"room", T},
                {"tag", T},
                {"minStudents", I},
                {"maxStudents", I},
                {"minStudentsInternal", I},
                {"maxStudentsInternal", I},
                {"sameStartingTime", I},
                {"fixedLine", I},
                {"fixedLine2", I}};
    if (suffix == QLatin1String("subjects"))
        return {{"subject", T},          {"hours", I},        {"maxPerLine", I},
                {"allocateTwoLines", B}, {"forceDesires", B}, {"minStudents", I},
                {"maxStudents", I},      {"maxLower", I},     {"maxHigher", I}};
    if (suffix == QLatin1String("hours"))
        return {{"hours", I},
                {"placeInto", I},
                {"maxLines", I},
                {"maxSubjectConflicts", I},
                {"maxCourseConflicts", I},
                {"minStudents", I},
                {"maxStudents", I},
                {"maxLower", I},
                {"maxHigher", I},
                {"prefix", T},
                {"suffix", T},
                {"export", T},
                {"export2", T}};
    if (suffix == QLatin1String("hours_max_courses_per_line")) {
        // The line columns are named by number; their names live in the
        // list below.
        QList<Column> list{{"hours", I}};
        // The columns keep bare pointers into these arrays, so the arrays must survive the return.
        // The static list is built on the first call and not changed afterwards, which keeps the
        // pointers valid.
        static const QList<QByteArray> lines = [] {
            QList<QByteArray> names;
            for (int line = 1; line <= 25; ++line)
                names << "line" + QByteArray::number(line);
            return names;
        }();
        for (const QByteArray& line : lines)
            list.append({line.constData(), I});
        return list;
    }
    if (suffix == QLatin1String("students"))
        return {{"lastName", T}, {"firstName", T}, {"birthday", T}, {"sex", T}};
    if (suffix == QLatin1String("students_not_together"))
        return {{"lastName1", T}, {"firstName1", T}, {"birthday1", T}, {"sex1", T},
                {"lastName2", T}, {"firstName2", T}, {"birthday2", T}, {"sex2", T}};
    if (suffix == QLatin1String("tags"))
        return {{"tag", T}, {"forceDesires", B}};
    // An unknown suffix ends here with an empty list; insertColumns() then gives an empty string.
    return {};
}

// Boolean leaves the switch and is defined after it, so that every path returns a value:
// forceDesires becomes "forceDesires BOOLEAN NOT NULL".
QString definition(const Column& column)
{
    const QString name = QString::fromLatin1(column.name);
    switch (column.kind) {
    case Kind::Text:
        return SqlDialect::textColumn(name, maxTextLength);
    case Kind::Integer:
        return SqlDialect::integerColumn(name);
    case Kind::Boolean:
        break;
    }
    return name + QStringLiteral(" BOOLEAN NOT NULL");
}

QStringList columns(const QString& suffix)
{
    const QList<Column> named = namedColumns(suffix);
    // Without this check an unknown suffix would describe a table that has nothing but its id.
    if (named.isEmpty())
        return {};
    QStringList list{SqlDialect::idColumn()};
    for (const Column& column : named)
        list << definition(column);
    return list;
}

} // namespace

// Each string must equal the one namedColumns() compares with, or its table is left without
// columns.
QStringList DatasetTables::suffixes()
{
    return {QStringLiteral("elections"),
            QStringLiteral("courses"),
            QStringLiteral("subjects"),
            QStringLiteral("hours"),
            QStringLiteral("hours_max_courses_per_line"),
            QStringLiteral("students"),
            QStringLiteral("students_not_together"),
            QStringLiteral("tags")};
}

QString DatasetTables::dropStatement(int datasetId, const QString& suffix)
{
    // There is no IF EXISTS, so the statement fails where the table is missing, and the caller has
    // to expect that.
    return QStringLiteral("DROP TABLE ") + tableName(datasetId, suffix) + QStringLiteral("; ");
}

QString DatasetTables::asideName(int datasetId, const QString& suffix)
{
    return tableName(datasetId, suffix) + QStringLiteral("_deleting");
}

QString DatasetTables::tableName(int datasetId, const QString& suffix)
{
    // The first arg() fills %1 and the second %2: id 7 and "hours" give "table_7_hours".
    return QStringLiteral("table_%1_%2").arg(datasetId).arg(suffix);
}

QString DatasetTables::createStatement(int datasetId, const QString& suffix)
{
    return SqlDialect::createTable(tableName(datasetId, suffix), columns(suffix));
}

QString PerDataset::table(int datasetId, const char* suffix)
{
    return DatasetTables::tableName(datasetId, QLatin1String(suffix));
}

// The values of a row must follow this order; for "tags" the result is "tag, forceDesires". The id
// is left out.
QString PerDataset::insertColumns(const char* suffix)
{
    QStringList names;
    for (const Column& column : namedColumns(QLatin1String(suffix)))
        names << QString::fromLatin1(column.name);
    return names.join(QStringLiteral(", "));
}
