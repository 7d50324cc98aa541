#pragma once

#include "mainwindow/RefreshSteps.h"

#include <QObject>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;
class RefreshContext;
struct TabHost;

// The Subjects and Electives tabs: the subjects with their line rules, the
// matrix of who elected what, and hiding subjects from that matrix.
class SubjectsTab : public QObject {
    Q_OBJECT

public:
    explicit SubjectsTab(TabHost& host, QObject* parent = nullptr);

    QWidget* subjectsPage = nullptr;
    QPushButton* addSubjectButton = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QSpinBox* subjectHoursSpinBox = nullptr;
    QSpinBox* maxSameSubjectsSpinBox = nullptr;
    QPushButton* hideAllSubjectsButton = nullptr;
    QPushButton* showAllSubjectsButton = nullptr;
    QTableWidget* subjectsTable = nullptr;

    QWidget* electivesPage = nullptr;
    QPushButton* showHiddenSubjectsButton = nullptr;
    QTableWidget* electivesTable = nullptr;

    // The refresh steps: the subjects, then the electives matrix with one
    // column per subjects row.
    SubjectRows refreshSubjects(RefreshContext& context);
    ElectiveCounts refreshElectives(RefreshContext& context, const StudentRows& students,
                                    const SubjectRows& subjects);

public slots:
    void addSubject();
    void showAllSubjects();
    void hideAllSubjects();
    void editSubject(int row, int column);
    void editElectives(int row, int column);

private:
    void buildSubjectsPage();
    void buildElectivesPage();
    // The matrix's header and student rows; returns the number of rows.
    int fillMatrixStudents(RefreshContext& context, const ReadRows& earlierStudents);
    void showMatrixCounts(int rows, const QList<int>& rowCrosses, const QList<int>& columnCrosses,
                          const QSet<QString>& hiddenSubjects);

    TabHost& host;
};
