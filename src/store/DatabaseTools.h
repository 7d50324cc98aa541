#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "store/TextFile.h"

class QWidget;
struct activity;

// One statement of a statement list; a failure of a statement whose
// reportFailure is false is not logged, one of a statement that is required
// ends the list.
struct SqlStatement {
    QString sql;
    bool reportFailure = true;
    bool required = false;
};

// The dataset store's operations: static functions only.
class DatabaseTools : public QObject {
    Q_OBJECT

public:
    // --- Text dialogs (store/DatabaseTools.cpp) ------------------------------
    static void information(QWidget* parent, const QString& title, const QString& text,
                            int minWidth, int maxWidth, int minHeight, int maxHeight);
    static void informationDefault(QWidget* parent, const QString& title, const QString& text);
    static void informationSmall(QWidget* parent, const QString& title, const QString& text);

    // 0 for the first button, 1 in every other case (second button, Escape,
    // closing the window).
    static int confirmation(QWidget* parent, const QString& title, const QString& text,
                            const QString& firstButton, const QString& secondButton, int minWidth,
                            int maxWidth, int minHeight, int maxHeight);
    static int confirmationDefault(QWidget* parent, const QString& title, const QString& text,
                                   const QString& firstButton, const QString& secondButton);
    static int confirmationSmall(QWidget* parent, const QString& title, const QString& text,
                                 const QString& firstButton, const QString& secondButton);

    // How a confirmation dialog was closed, for callers that must tell the
    // second button apart from Escape or the window's close control.
    enum class ConfirmationAnswer { First, Second, Closed };
    static ConfirmationAnswer confirmationAnswer(QWidget* parent, const QString& title,
                                                 const QString& text, const QString& firstButton,
                                                 const QString& secondButton, int minWidth,
                                                 int maxWidth, int minHeight, int maxHeight);

    // --- Escaping and csv splitting (store/DatabaseTools.cpp) -----------------
    static QString escapeSql(const QString& text);
    static QString escapeCsv(const QString& text);
    static void splitCsvLine(QStringList& fields, QString& log, bool warn, const QString& line,
                             int lineNumber, const QString& textSeparator,
                             const QString& fieldSeparator);

    // --- Datasets (store/DatabaseToolsDatasets.cpp; the check in
    // store/DatabaseToolsCheck.cpp) ------------------------------------------
    // The new dataset's id, or -1 when nothing was created.
    static int createDataset(QString& log, bool* error);
    // False when the user answered No (nothing changed).
    static bool deleteDataset(int datasetId);
    static void checkDataset(int datasetId);

    // Runs the statements one by one under a progress dialog with Abort.
    // Returns false when the user aborted or the connection was lost (the
    // remaining statements did not run), so that callers inside a
    // transaction can roll it back. A failing required statement ends the
    // run too, with the error set. The count of statements that ran
    // goes to executedCount when one is given.
    static bool runStatements(const QList<SqlStatement>& statements, const QString& title,
                              QString& log, bool* error, bool labelStatement,
                              int* executedCount = nullptr);

    // --- Record edits (students in store/DatabaseToolsStudents.cpp, subjects
    // and tags in store/DatabaseToolsSubjects.cpp) ----------------------------
    // Each asks the user, then changes the row and every row that refers to it
    // by value, all or nothing; refusals and failures are shown in a log.
    static void deleteStudent(int datasetId, int studentId);
    static void renameStudentLastName(int datasetId, int studentId);
    static void renameStudentFirstName(int datasetId, int studentId);
    static void correctStudentBirthday(int datasetId, int studentId);
    static void correctStudentSex(int datasetId, int studentId);
    static void deleteSubject(int datasetId, int subjectId);
    static void renameSubject(int datasetId, int subjectId);
    static void changeSubjectHours(int datasetId, int subjectId);
    static void deleteTag(int datasetId, int tagId);
    static void renameTag(int datasetId, int tagId);

    // --- Files and colours (store/DatabaseTools.cpp) -------------------------
    // Writes one file whole or not at all (see writeFiles).
    static void writeFile(const QString& directory, const QString& fileName, const QString& text,
                          bool writeByteOrderMark, QString& log, bool* error);
    // Writes all files of one folder or none: each is written beside its
    // old file first, and the old files are replaced only when every file
    // was written. Failures are logged and set the flag; false then.
    static bool writeFiles(const QString& directory, const QList<TextFile>& files, QString& log,
                           bool* error);
    static void colorFromText(QString text, int* red, int* green, int* blue);

    // --- Lookup maps of the generation run (generation/LookupMaps.cpp) --------
    // Each reads one dataset's table once; rows without the needed name are
    // skipped with a message, and every message or SQL error sets the flag.
    static QMap<QString, QString> studentSexMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> electionStudentNameMap(const int& datasetId, QString* log,
                                                     bool* error);
    static QMap<int, QString> electionStudentCsvMap(const int& datasetId, QString* log,
                                                    bool* error);
    static QMap<int, QString> courseNameMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> courseTeacherMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> courseRoomMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> courseSubjectMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> courseHoursMap(const int& datasetId, QString* log, bool* error);
    static QMap<int, QString> courseHoursExportMap(const int& datasetId, QString* log, bool* error);

    // --- Loaders of the generation model (generation/GenerationData.cpp; the
    // activities in generation/GenerationDataActivities.cpp, the relations in
    // generation/GenerationDataRelations.cpp) ---------------------------------
    // They read one hours group of a dataset; every message goes to the log
    // and every failure sets the flag. The name lists hold distinct names in
    // the order they are first met.
    static QStringList loadTeachers(const int& datasetId, const QStringList& hoursList,
                                    QString* log, bool* error);
    static QStringList loadRooms(const int& datasetId, const QStringList& hoursList, QString* log,
                                 bool* error);
    static QStringList loadSubjects(const int& datasetId, const QStringList& hoursList,
                                    QString* log, bool* error);
    static QStringList loadStudents(const int& datasetId, const QStringList& hoursList,
                                    QString* log, bool* error);

    static QList<activity> loadActivities(const int& datasetId, const QStringList& hoursList,
                                          const QStringList& students, const QStringList& subjects,
                                          const QStringList& teachers, const QStringList& rooms,
                                          int maxSameSubjectsPerLine, int maxLines,
                                          bool careTeachers, bool careRooms, bool careDesired,
                                          QString* log, bool* error);
    // Relations. The course electives take the activity list to learn which
    // elections became which student activities.
    static QList<QList<int>> loadCourseElectives(const int& datasetId, const QStringList& hoursList,
                                                 const QList<activity>& activities, QString* log,
                                                 bool* error);
    static QList<QList<int>> loadSameLineMates(const int& datasetId, const QStringList& hoursList,
                                               const QStringList& students,
                                               const QStringList& teachers,
                                               const QStringList& rooms, QList<activity> activities,
                                               QString* log, bool* error);
    static QList<QList<int>> loadStudentsNotTogether(const int& datasetId,
                                                     const QStringList& students, QString* log,
                                                     bool* error);
};
