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
};

// Every rule a complete placement breaks, one text each; empty when sound.
QStringList verifyBlocking(const VerifierOptions& options);
