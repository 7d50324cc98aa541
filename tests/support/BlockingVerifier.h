#pragma once

#include <QString>
#include <QStringList>

// Checks the placement of one hours group in generatorState against the
// rules of a blocking, read from the dataset's own rows (not from the
// generator's derived tables). Activities are matched to their rows by id;
// the two halves of a two-line course or election are told apart by their
// position (the first half comes first).
struct VerifierOptions {
    int datasetId = 1;
    QString group; // the group's placeInto value
    bool careTeachers = true;
    bool careRooms = true;
    bool careDesiredCourses = true;
    int maxSameSubjectsPerLine = 0;
    // An unfinished group: unplaced activities and courses below their
    // minimum are allowed, everything placed must keep the rules.
    bool partial = false;
};

// Every rule the placement breaks, one text each; empty when sound. Also
// compares the generator's course sizes with the elections placed in each
// course, since the reports and exports print those sizes.
QStringList verifyBlocking(const VerifierOptions& options);
