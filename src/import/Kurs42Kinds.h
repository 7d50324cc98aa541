#pragma once

#include <QString>

// The course kinds of Kurs42 ("Kursart") and what the import derives from
// them. Kinds are compared exactly and case-sensitively.
namespace Kurs42Kinds {

// True when a course of this kind has an unusual number of weekly hours:
// "LK" 5, "GK" and "ZK" 3, "VTF" 2, "PJK" at most 3; other kinds anything.
bool hoursImplausible(const QString& kind, int hours);

// Where an election of a kind finds its hours: the course kind whose
// courses of the same subject give them (also the kind the log names when
// there is none), and the hours taken then.
struct ElectionHours {
    QString courseKind;
    int defaultHours;
};
ElectionHours electionHours(const QString& electionKind);

// What turns a Kurs42 line ("Schiene", counted from 0) of a course into the
// course's fixed line: +1, or -1 for a course without "-LK" in its name when
// the block plan holds "-LK" courses.
int lineOffset(bool lkFound, const QString& course);
bool isLkCourse(const QString& course);

} // namespace Kurs42Kinds
