/*
 * Holds the fixed rules by which the import judges a course's hours, finds hours for an election
 * and shifts block-plan lines; the functions keep no state between calls.
 */
#include "import/Kurs42Kinds.h"

#include <QStringList>

namespace Kurs42Kinds {

bool hoursImplausible(const QString& kind, int hours)
{
    if (kind == QLatin1String("LK"))
        return hours != 5;
    if (kind == QLatin1String("GK") || kind == QLatin1String("ZK"))
        return hours != 3;
    if (kind == QLatin1String("VTF"))
        return hours != 2;
    if (kind == QLatin1String("PJK"))
        return hours >= 4;
    return false;
}

ElectionHours electionHours(const QString& electionKind)
{
    static const QStringList advanced{QStringLiteral("LK1"), QStringLiteral("LK2"),
                                      QStringLiteral("LK")};
    static const QStringList basic{QStringLiteral("GKS"), QStringLiteral("GKM"),
                                   QStringLiteral("AB3"), QStringLiteral("AB4")};
    if (advanced.contains(electionKind))
        return {QStringLiteral("LK"), 5};
    if (basic.contains(electionKind))
        return {QStringLiteral("GK"), 3};
    // A kind in neither list stands for itself: "ZK" looks for courses of kind "ZK" and falls back
    // to 3 hours.
    return {electionKind, 3};
}

bool isLkCourse(const QString& course)
{
    return course.contains(QLatin1String("-LK"));
}

int lineOffset(bool lkFound, const QString& course)
{
    return lkFound && !isLkCourse(course) ? -1 : 1;
}

} // namespace Kurs42Kinds
