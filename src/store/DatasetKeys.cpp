#include "store/DatasetKeys.h"

#include <QStringBuilder>

namespace DatasetKeys {

// The keys are built in one allocation each: the loaders build one per row.

QString studentKey(const QString& lastName, const QString& firstName, const QString& birthday)
{
    return lastName % QLatin1Char('_') % firstName % QLatin1Char('_') % birthday;
}

QString subjectKey(const QString& subject, const QString& hours)
{
    return subject % QLatin1Char('_') % hours;
}

} // namespace DatasetKeys
