#pragma once

#include <QList>
#include <QSet>
#include <QString>

// A student as every table names him: last name, first name and birthday,
// compared field by field, never as one joined text (so "A-B", "C" and "A",
// "B-C" are two students).
struct StudentName {
    QString lastName;
    QString firstName;
    QString birthday;
    bool operator==(const StudentName&) const = default;
};

inline size_t qHash(const StudentName& name, size_t seed = 0)
{
    return qHashMulti(seed, name.lastName, name.firstName, name.birthday);
}

// A student who must not share a course with another, with his sex, which
// the pair stores too.
struct Partner {
    StudentName name;
    QString sex;
};

// The pairs of students who must not share a course. A pair counts in both
// directions, whichever side the student stands on.
namespace NotTogetherPairs {

// The students paired with the student, on either side; a failing read is
// logged and gives none.
QSet<StudentName> partnersOf(int datasetId, const StudentName& student, QString& log);

// Replaces every pair of the student by one pair per partner, the student on
// the first side (with an empty sex). One change under a progress dialog:
// after a failure or Abort the pairs stay as they were, and the log says so.
// False then.
bool replacePartners(int datasetId, const StudentName& student, const QList<Partner>& partners,
                     QString& log);

} // namespace NotTogetherPairs
