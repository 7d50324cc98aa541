#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The statements the imports collect for a new dataset. Values arrive
// ready for SQL: texts through sqlText, numbers as the decimal text of a
// parsed integer.
namespace ImportStatements {

extern const QString studentColumns;
extern const QString subjectColumns;
extern const QString courseColumns;

// "INSERT INTO <table> (<columns>) VALUES (<values>); "
QString insert(const QString& table, const QString& columns, const QStringList& values);
// The same with the id column first.
QString insertWithId(const QString& table, int id, const QString& columns,
                     const QStringList& values);

// A subject at some hours with every limit left open.
QString newSubject(int datasetId, const QString& subject, int hours);
// A course with sizes and same line left open and no fixed line.
QStringList courseValues(const QString& subject, const QString& course, const QString& teacher,
                         int hours, const QString& room, const QString& tag);
// The usual hours rows for advanced (5) and basic (3) courses, each when
// its hours text occurred.
QStringList defaultHoursRows(int datasetId, const QSet<QString>& hoursTexts);
// Sets the year name and comment of the new dataset.
QString datasetNames(int datasetId, const QString& yearName, const QString& comment);

} // namespace ImportStatements
