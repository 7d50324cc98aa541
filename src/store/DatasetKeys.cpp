#include "store/DatasetKeys.h"

namespace DatasetKeys {

QString studentKey(const QString& lastName, const QString& firstName, const QString& birthday)
{
    return lastName + QLatin1Char('_') + firstName + QLatin1Char('_') + birthday;
}

QString subjectKey(const QString& subject, const QString& hours)
{
    return subject + QLatin1Char('_') + hours;
}

} // namespace DatasetKeys
