#pragma once

// The columns of the main window's tables, numbered as the tables show them.
// Every header builder, refresh step, editor and reader names a cell by these;
// the numbers that are missing are the empty spacer columns between groups.

namespace DatasetsColumn {
enum Column : int { Id = 0, ImportDate = 1, ImportTime = 2, Year = 3, Comment = 4, Count = 5 };
}

namespace StudentsColumn {
enum Column : int {
    Id = 0,
    LastName = 1,
    FirstName = 2,
    Birthday = 3,
    Sex = 4,
    NotTogether = 6,
    Count = 7
};
}

namespace SubjectsColumn {
enum Column : int {
    Id = 0,
    Subject = 1,
    Hours = 2,
    MaxPerLine = 4,
    AllocateTwoLines = 5,
    ForceDesires = 6,
    Hidden = 8,
    Count = 9
};
}

// The electives matrix: fixed columns, then one column per subjects row.
namespace ElectivesColumn {
enum Column : int {
    Id = 0,
    LastName = 1,
    FirstName = 2,
    Birthday = 3,
    Sex = 4,
    Electives = 5,
    Lines = 6,
    FirstSubject = 7
};
}

namespace HoursColumn {
enum Column : int {
    Id = 0,
    Hours = 1,
    PlaceInto = 2,
    MinLines = 4,
    MaxLines = 5,
    MaxSubjectConflicts = 7,
    MaxCourseConflicts = 8,
    MinStudents = 10,
    MaxStudents = 11,
    MaxLower = 12,
    MaxHigher = 13,
    Prefix = 15,
    Suffix = 16,
    Export = 18,
    Export2 = 19,
    Count = 20
};
}

// The max courses per line table: line n (1 to 25) is column FirstLine + n - 1.
namespace MaxCoursesColumn {
enum Column : int { Id = 0, Hours = 1, FirstLine = 3, Count = 28 };
constexpr int lines = 25;
constexpr int ofLine(int line)
{
    return FirstLine + line - 1;
}
} // namespace MaxCoursesColumn

namespace PlanningColumn {
enum Column : int {
    Id = 0,
    Subject = 1,
    Hours = 2,
    Electives = 3,
    TargetCourses = 5,
    TargetAverage = 6,
    ActualCourses = 8,
    ActualAverage = 9,
    MinStudents = 11,
    MaxStudents = 12,
    MaxLower = 13,
    MaxHigher = 14,
    Count = 15
};
}

namespace CoursesColumn {
enum Column : int {
    Id = 0,
    Subject = 1,
    Hours = 2,
    Course = 3,
    Teacher = 4,
    Room = 5,
    MinStudents = 7,
    MaxStudents = 8,
    SameLine = 10,
    FixedLine = 11,
    FixedLine2 = 12,
    Count = 13
};
}

namespace TagsColumn {
enum Column : int { Id = 0, Tag = 1, ForceDesires = 2, Count = 3 };
}

namespace ElectionsColumn {
enum Column : int {
    Id = 0,
    LastName = 1,
    FirstName = 2,
    Birthday = 3,
    Subject = 5,
    Hours = 6,
    Tag = 7,
    Desire = 8,
    Count = 9
};
}
