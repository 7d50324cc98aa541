/*
 * Loads a GenerationData from a set of options and turns it into text that tests can compare, and
 * builds the dataset rows such tests store first. The rows go into the database before loadModel()
 * runs, and dumpModel() then reads the model through its accessors without changing it. The row
 * helpers share one fixed first name and birthday, so students, elections and keys made from the
 * same last name fit together.
 */
#include "support/ModelLoad.h"

namespace {

// An empty list gives "[]", so it stays visible in a dump.
QString numbers(const QList<int>& list)
{
    QStringList texts;
    for (int value : list)
        texts << QString::number(value);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The brackets keep the positions readable: the lists {1,2}, {} and {3} become "[1,2] [] [3]",
// where the second entry is plainly empty.
QString lists(const QList<QList<int>>& lists)
{
    QStringList texts;
    for (const QList<int>& list : lists)
        texts << numbers(list);
    return texts.join(QLatin1Char(' '));
}

} // namespace

ModelLoad loadModel(GenerationData& model, const ModelOptions& options)
{
    ModelLoad result;
    // The arguments are positional and many are neighbouring ints or bools, so a swapped pair
    // would still compile. Log and error flag are written straight into the result.
    model.initData(options.datasetId, options.hours, options.maxSameSubjectsPerLine,
                   options.maxLines, options.careTeachers, options.careRooms, options.careDesired,
                   options.maxSubjectConflicts, options.lineCount, &result.log, &result.error);
    return result;
}

QString dumpModel(const GenerationData& model)
{
    QStringList lines;
    lines << QStringLiteral("dataset %1").arg(model.datasetId());
    lines << QStringLiteral("teachers ") + model.teachers().join(QLatin1Char('|'));
    lines << QStringLiteral("subjects ") + model.subjects().join(QLatin1Char('|'));
    lines << QStringLiteral("students ") + model.students().join(QLatin1Char('|'));
    lines << QStringLiteral("rooms ") + model.rooms().join(QLatin1Char('|'));
    const QList<activity> activities = model.activities();
    // The leading number is the activity's index, so the order of the activities is part of the
    // dump.
    for (int i = 0; i < activities.size(); ++i) {
        const activity& a = activities.at(i);
        // The text is split in two because the markers start again at %1. The second half gets its
        // values before the + joins them, so neither half can fill the other's markers. An arg()
        // call with two lists fills two markers at once, here %5 and %6.
        lines << QStringLiteral("%1: course=%2 id=%3 electives=%4 allowed=%5 slots=%6 lines=%7 "
                                "fixed=%8 twin=%9")
                         .arg(i)
                         .arg(a.isCourse)
                         .arg(a.id)
                         .arg(a.electiveCount)
                         .arg(numbers(a.allowedCourses), numbers(a.candidateSlots))
                         .arg(a.availableLines)
                         .arg(a.fixedLine)
                         .arg(a.twin) +
                     QStringLiteral(" teacher=%1 room=%2 max=%3 min=%4 same=%5 perLine=%6 "
                                    "student=%7 desired=%8")
                         .arg(a.teacher)
                         .arg(a.room)
                         .arg(a.maxStudents)
                         .arg(a.minStudents)
                         .arg(numbers(a.sameSubjectCourses))
                         .arg(a.maxPerLine)
                         .arg(a.student)
                         .arg(a.desiredCourse);
    }
    lines << QStringLiteral("electives ") + lists(model.courseElectives());
    lines << QStringLiteral("mates ") + lists(model.sameLineMates());
    lines << QStringLiteral("notTogether ") + lists(model.studentsNotTogether());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

CourseRow courseRow(const QString& subject, const QString& name, const QString& teacher,
                    const QString& room, int hours)
{
    // Fields not set here keep the defaults of CourseRow; the other row helpers that start from an
    // empty row work the same way.
    CourseRow row;
    row.subject = subject;
    row.course = name;
    row.teacher = teacher;
    row.room = room;
    row.hours = hours;
    return row;
}

ElectionRow electionRow(const QString& student, const QString& subject, int hours,
                        const QString& desire, const QString& tag)
{
    // The row holds the tag before the desire, while the parameters name the desire first.
    return {student, QStringLiteral("F"), QStringLiteral("2008-01-01"), subject, hours, tag,
            desire};
}

StudentRow studentRow(const QString& student)
{
    return {student, QStringLiteral("F"), QStringLiteral("2008-01-01"), QStringLiteral("f")};
}

QString studentKey(const QString& student)
{
    // First name and birthday must stay the same as in electionRow() and studentRow(), or the key
    // no longer names the student they describe.
    return student + QStringLiteral("_F_2008-01-01");
}

HoursRow hoursRow(int hours, int maxLines, int maxCourseConflicts, int placeInto)
{
    HoursRow row;
    row.hours = hours;
    row.maxLines = maxLines;
    row.maxCourseConflicts = maxCourseConflicts;
    row.placeInto = placeInto;
    return row;
}

SubjectRow subjectRow(const QString& subject, int hours)
{
    SubjectRow row;
    row.subject = subject;
    row.hours = hours;
    return row;
}

SubjectRow twoLineSubjectRow(const QString& subject, int hours)
{
    SubjectRow row = subjectRow(subject, hours);
    row.allocateTwoLines = true;
    return row;
}
