#pragma once

#include <QList>
#include <QString>

// Rows of the per-dataset tables, with the defaults a freshly typed row has.
struct CourseRow {
    QString subject{};
    QString course{};
    QString teacher{};
    int hours = 0;
    QString room{};
    QString tag{};
    int minStudents = -1;
    int maxStudents = -1;
    int minStudentsInternal = 0;
    int maxStudentsInternal = 30;
    int sameStartingTime = -1;
    int fixedLine = 0;
    int fixedLine2 = 0;
};

struct SubjectRow {
    QString subject{};
    int hours = 0;
    int maxPerLine = 0;
    bool allocateTwoLines = false;
    bool forceDesires = false;
    int minStudents = -1;
    int maxStudents = -1;
    int maxLower = -1;
    int maxHigher = -1;
};

struct HoursRow {
    int hours = 0;
    int placeInto = 0; // 0: the hours value itself
    int maxLines = 10;
    int maxSubjectConflicts = 0;
    int maxCourseConflicts = 0;
    int minStudents = 0;
    int maxStudents = 30;
    int maxLower = 5;
    int maxHigher = 5;
    QString prefix{};
    QString suffix{};
    QString exportText{}; // column "export"
    QString export2{};
};

struct ElectionRow {
    QString lastName{};
    QString firstName{};
    QString birthday{};
    QString subject{};
    int hours = 0;
    QString tag{};
    QString desire{};
};

struct StudentRow {
    QString lastName{};
    QString firstName{};
    QString birthday{};
    QString sex{};
};

// Builds a dataset for a test straight into the database of the default
// connection: the index row and the eight tables (created with the
// program's own schema writer), then rows in the order they are added.
class DatasetBuilder {
public:
    explicit DatasetBuilder(int id = 1, const QString& yearName = QStringLiteral("Q1"),
                            const QString& comment = QString());

    // A builder that adds rows to the existing dataset of that id.
    static DatasetBuilder reopen(int id);

    int id() const { return m_id; }

    DatasetBuilder& student(const StudentRow& row);
    DatasetBuilder& election(const ElectionRow& row);
    DatasetBuilder& course(const CourseRow& row);
    DatasetBuilder& subject(const SubjectRow& row);
    DatasetBuilder& hours(const HoursRow& row);
    // Lines beyond the list get -1 (no limit).
    DatasetBuilder& maxCoursesPerLine(int hours, const QList<int>& lines = {});
    DatasetBuilder& notTogether(const StudentRow& first, const StudentRow& second);
    DatasetBuilder& tag(const QString& tag, bool forceDesires = false);

    // A student row and one election per subject (hours given per subject).
    DatasetBuilder& studentWithElections(const StudentRow& row,
                                         const QList<QPair<QString, int>>& subjects);

private:
    struct Existing {};
    DatasetBuilder(int id, Existing) : m_id(id) {}
    QString table(const char* suffix) const;
    int m_id;
};
