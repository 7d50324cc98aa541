#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The statement texts that every import collects. Texts reach them only
// quoted through the store's escaping, numbers only as the decimal text of
// a parsed integer.
namespace ImportStatements {

extern const QString studentColumns;
extern const QString subjectColumns;
extern const QString courseColumns;

QString number(int value);
// "INSERT INTO <table> (<columns>) VALUES (<values>); ", values already in SQL form.
QString insert(const QString& table, const QString& columns, const QStringList& values);
// The same with the id column first.
QString insertWithId(const QString& table, int id, const QString& columns,
                     const QStringList& values);
// The values of a subject that the imports make from a course or an
// election: the subject at those hours, no limits of its own.
QStringList newSubject(const QString& subject, int hours);
// The values of a course that the imports make: sizes and same line left
// open, no fixed line.
QStringList newCourse(const QString& subject, const QString& course, const QString& teacher,
                      int hours, const QString& room, const QString& tag);
// The usual hours rows for advanced (5) and basic (3) courses, each when
// exactly its hours text occurred.
QStringList defaultHoursRows(int datasetId, const QSet<QString>& hoursTexts);
// Names the new dataset in the dataset index.
QString yearName(int datasetId, const QString& yearName, const QString& comment);

} // namespace ImportStatements
