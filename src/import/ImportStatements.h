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
extern const QString hoursColumns;

QString number(int value);
// The name of one of the new dataset's tables.
QString table(int datasetId, const char* suffix);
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
// The hours rows for 5 and 3 hours that imports of German course plans
// write when their files hold exactly the text "5" or "3", in that order.
QStringList defaultHoursRows(int datasetId, const QSet<QString>& hoursTexts);
// Names the new dataset in the dataset index.
QString yearName(int datasetId, const QString& yearName, const QString& comment);

} // namespace ImportStatements
