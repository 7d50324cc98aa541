#pragma once

#include <QString>
#include <QStringList>

// The course list of a GPU015.TXT line (field 10): the courses of one
// subject, separated by "~", entry p written as the subject followed by p.
class UntisCourseList {
public:
    // Splits the field; empty entries are kept, an empty field gives none.
    explicit UntisCourseList(const QString& field);

    // The entries as written, numbers included: the course names.
    const QStringList& courses() const { return m_courses; }
    bool isEmpty() const { return m_courses.isEmpty(); }

    // The entries without their position numbers, with the line's messages
    // on order, missing numbers and differing names. The subject is the
    // first of them.
    QStringList subjectNames(int lineNumber, QString& log) const;

    // 5 for a subject ending in "L", "LK", "LK_" or "LK__", 3 for one
    // ending in "G", "GK", "GK_" or "GK__"; 3 and known false otherwise.
    static int hours(const QString& subject, bool& known);

private:
    QStringList m_courses;
};
