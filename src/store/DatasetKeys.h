#pragma once

#include <QString>

// The keys by which rows of a dataset's tables that name the same student or
// subject are matched: a student by "last_first_birthday", a subject by
// "subject_hours". The one home of both for the whole program.
namespace DatasetKeys {

QString studentKey(const QString& lastName, const QString& firstName, const QString& birthday);
QString subjectKey(const QString& subject, const QString& hours);

} // namespace DatasetKeys
