#pragma once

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
// The values of a subject that the imports make from a course or an
// election: the subject at those hours, no limits of its own.
QStringList newSubject(const QString& subject, int hours);
// Names the new dataset in the dataset index.
QString yearName(int datasetId, const QString& yearName, const QString& comment);

} // namespace ImportStatements
