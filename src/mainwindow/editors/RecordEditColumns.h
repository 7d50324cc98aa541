#pragma once

#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "store/DatabaseTools.h"

// The columns whose activation starts a record edit of the dataset store,
// for the tables that show the same record: a student in the Students table
// and the electives matrix, a subject in the Subjects and Planning tables, a
// tag in the Tags table. Look one up with EditorSupport::entryFor.
struct RecordEditColumn {
    int column;
    EditorSupport::RecordEditFunction edit;
};

static_assert(int(StudentsColumn::LastName) == int(ElectivesColumn::LastName) &&
                  int(StudentsColumn::FirstName) == int(ElectivesColumn::FirstName) &&
                  int(StudentsColumn::Birthday) == int(ElectivesColumn::Birthday) &&
                  int(StudentsColumn::Sex) == int(ElectivesColumn::Sex),
              "the Students table and the electives matrix show a student alike");
inline constexpr RecordEditColumn studentRecordEdits[] = {
    {StudentsColumn::Id, &DatabaseTools::deleteStudent},
    {StudentsColumn::LastName, &DatabaseTools::renameStudentLastName},
    {StudentsColumn::FirstName, &DatabaseTools::renameStudentFirstName},
    {StudentsColumn::Birthday, &DatabaseTools::correctStudentBirthday},
    {StudentsColumn::Sex, &DatabaseTools::correctStudentSex},
};

static_assert(int(SubjectsColumn::Subject) == int(PlanningColumn::Subject) &&
                  int(SubjectsColumn::Hours) == int(PlanningColumn::Hours),
              "the Subjects and Planning tables show a subject alike");
inline constexpr RecordEditColumn subjectRecordEdits[] = {
    {SubjectsColumn::Id, &DatabaseTools::deleteSubject},
    {SubjectsColumn::Subject, &DatabaseTools::renameSubject},
    {SubjectsColumn::Hours, &DatabaseTools::changeSubjectHours},
};

inline constexpr RecordEditColumn tagRecordEdits[] = {
    {TagsColumn::Id, &DatabaseTools::deleteTag},
    {TagsColumn::Tag, &DatabaseTools::renameTag},
};
