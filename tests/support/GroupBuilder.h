#pragma once

#include "generation/RunContext.h"

#include <QList>
#include <QString>

// One course of a hand-built group; designated initializers name the fields
// a test needs.
struct GroupCourse {
    QString subject = QStringLiteral("M");
    QString teacher = QString(); // empty: none
    QString room = QString();    // empty: none
    int fixedLine = -1;
    int minStudents = 0;
    int maxStudents = 30;
    int maxPerLine = 0;
};

// A hand-built hours group for the generator, without a database: courses
// first, then the elections, as the generation model orders them. install()
// derives what the model would (candidate slots, course electives, mates,
// same-subject lists, elective counts), puts the group into generatorState
// with its limits and runs the preparation's checks and ordering on it.
class GroupBuilder {
public:
    // lines: the regular lines; with subject conflicts the extra line follows.
    explicit GroupBuilder(int lines, int maxSubjectConflicts = 0, int maxCourseConflicts = 0);

    // Index of the course activity.
    int course(const GroupCourse& course = GroupCourse());
    int student(const QString& key);
    // Index of the student activity; allowed: course activity indices.
    int election(int student, const QList<int>& allowed, int desired = -1, int fixedLine = -1);
    void sameLine(const QList<int>& courses);
    void notTogether(int firstStudent, int secondStudent);
    void maxCoursesInLine(int line, int limit) { m_maxCoursesInLine[line] = limit; }

    int lineCount() const { return m_lines + (m_maxSubjectConflicts > 0 ? 1 : 0); }
    int courseCount() const { return int(m_courses.size()); }

    // Installs the group; the returned context holds the preparation's log
    // and error flag and serves the later stages.
    RunContext& install(bool careDesiredCourses = true);
    RunContext& run() { return m_run; }

private:
    int m_lines;
    int m_maxSubjectConflicts;
    int m_maxCourseConflicts;
    QList<GroupCourse> m_courses;
    QStringList m_students;
    struct Election {
        int student;
        QList<int> allowed;
        int desired;
        int fixedLine;
    };
    QList<Election> m_elections;
    QList<QList<int>> m_sameLineGroups;
    QList<QPair<int, int>> m_notTogether;
    QMap<int, int> m_maxCoursesInLine;
    QString m_log;
    RunContext m_run;
};

// Moves an activity from wherever it is into (line, course) through
// moveActivity; -1, -1 takes it out.
void place(int a, int line, int course);
// A course activity into a line (its course is itself).
void placeCourse(int c, int line);
// Makes the two installed activities each other's twin, as the two halves of
// one two-line course or election.
void pairTwins(int first, int second);
