/*
 * Removes the elapsed-time line but keeps the line break before it.
 */
#include "support/RunLog.h"

#include <QRegularExpression>

QString withoutElapsedTime(QString log)
{
    static const QRegularExpression elapsed(QStringLiteral("(^|\n)Elapsed time : [^\n]*s\n"));
    return log.replace(elapsed, QStringLiteral("\\1"));
}
