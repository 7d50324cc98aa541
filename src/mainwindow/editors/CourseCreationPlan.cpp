#include "mainwindow/editors/CourseCreationPlan.h"

#include "mainwindow/editors/EditorSupport.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QHash>
#include <QSet>

namespace {

QString coursesTable(int datasetId)
{
    return DatasetTables::tableName(datasetId, QStringLiteral("courses"));
}

// The run's working data: what it reads once and what it has made so far.
class Planner {
public:
    explicit Planner(const CourseCreationInput& input) : in(input)
    {
        // Of two hours rows with the same hours the lower one counts.
        for (const CourseNamingRow& row : in.hoursRows) {
            prefixes.insert(row.hours, row.prefix);
            suffixes.insert(row.hours, row.suffix);
        }
        for (const ShownCourseRow& course : in.courses)
            takenNames.insert(course.course);
    }

    CourseCreationPlan run()
    {
        for (const PlanningTargetRow& row : in.planning) {
            const int target = EditorSupport::wholeNumber(row.target).value_or(0);
            const int actual = EditorSupport::wholeNumber(row.actual).value_or(0);
            if (target > actual)
                addCourses(row, target - actual);
            else if (target < actual)
                removeCourses(row, actual - target);
        }
        return plan;
    }

private:
    void addCourses(const PlanningTargetRow& row, int count)
    {
        // The hours go into the statement as a number; a row without one
        // gets no course.
        const std::optional<int> hours = EditorSupport::wholeNumber(row.hours);
        if (!hours)
            return;
        for (int made = 0; made < count; ++made) {
            const QString name = freeName(row.subject, row.hours);
            takenNames.insert(name);
            plan.statements << newCourseStatement(in.datasetId, row.subject, name, *hours);
            ++plan.added;
        }
    }

    // prefix + subject + suffix + the smallest number not yet taken by any
    // course of the dataset.
    QString freeName(const QString& subject, const QString& hours) const
    {
        const QString stem = prefixes.value(hours) + subject + suffixes.value(hours);
        for (int number = 1;; ++number) {
            const QString name = stem + QString::number(number);
            if (!takenNames.contains(name))
                return name;
        }
    }

    // The surplus courses are the lowest matching rows as shown, whatever
    // their names; a course already queued by an earlier planning row is
    // passed over.
    void removeCourses(const PlanningTargetRow& row, int count)
    {
        int made = 0;
        for (qsizetype index = in.courses.size() - 1; index >= 0 && made < count; --index) {
            const ShownCourseRow& course = in.courses.at(index);
            if (course.subject != row.subject || course.hours != row.hours)
                continue;
            const std::optional<int> id = EditorSupport::wholeNumber(course.id);
            if (!id)
                continue;
            const QString statement = deleteCourseStatement(in.datasetId, *id);
            if (queuedDeletes.contains(statement))
                continue;
            queuedDeletes.insert(statement);
            plan.statements << statement;
            ++plan.deleted;
            ++made;
        }
    }

    const CourseCreationInput& in;
    QHash<QString, QString> prefixes;
    QHash<QString, QString> suffixes;
    QSet<QString> takenNames;
    QSet<QString> queuedDeletes;
    CourseCreationPlan plan;
};

} // namespace

CourseCreationPlan planCourseCreation(const CourseCreationInput& input)
{
    return Planner(input).run();
}

QString newCourseStatement(int datasetId, const QString& subject, const QString& course, int hours)
{
    return QStringLiteral("INSERT INTO ") + coursesTable(datasetId) +
           QStringLiteral(" (subject, course, teacher, hours, room, tag, minStudents, "
                          "maxStudents, minStudentsInternal, maxStudentsInternal, "
                          "sameStartingTime, fixedLine, fixedLine2) VALUES (") +
           sqlText(subject) + QStringLiteral(", ") + sqlText(course) + QStringLiteral(", '', ") +
           QString::number(hours) + QStringLiteral(", '', '', -1, -1, -1, -1, -1, 0, 0); ");
}

QString deleteCourseStatement(int datasetId, int courseId)
{
    return deleteWhere(coursesTable(datasetId),
                       QStringLiteral("id = ") + QString::number(courseId));
}
