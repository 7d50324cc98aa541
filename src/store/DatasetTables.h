#pragma once

#include <QString>
#include <QStringList>

// The longest text of every text column of the per-dataset tables, and the
// longest text the imports accept without a warning.
constexpr int maxTextLength = 100;

// The one schema writer of the eight tables every dataset owns.
class DatasetTables {
public:
    // The eight suffixes in their fixed order: elections, courses, subjects,
    // hours, hours_max_courses_per_line, students, students_not_together, tags.
    static QStringList suffixes();
    // "table_" + id + "_" + suffix.
    static QString tableName(int datasetId, const QString& suffix);
    // The name a table takes while its dataset is being deleted on a server,
    // where each DROP commits at once: tableName + "_deleting".
    static QString asideName(int datasetId, const QString& suffix);
    // "DROP TABLE " + tableName + "; ".
    static QString dropStatement(int datasetId, const QString& suffix);
    // The CREATE TABLE statement of one table, ending in "); ".
    static QString createStatement(int datasetId, const QString& suffix);
};

namespace PerDataset {
// The name of one of a dataset's tables, by the suffix the code names it with.
QString table(int datasetId, const char* suffix);
// "name, name, ...": every column of the table but its id, in the table's
// order; the column list of a row's INSERT.
QString insertColumns(const char* suffix);
} // namespace PerDataset
