#pragma once

#include "mainwindow/RefreshSteps.h"

#include <QObject>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class RefreshContext;
struct TabHost;

// The Students tab: the students of the dataset with the partners each must
// not share a course with, and the fields that add a student.
class StudentsTab : public QObject {
    Q_OBJECT

public:
    explicit StudentsTab(TabHost& host, QObject* parent = nullptr);

    QWidget* page = nullptr;
    QPushButton* addStudentButton = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLineEdit* birthdayEdit = nullptr;
    QLineEdit* sexEdit = nullptr;
    QTableWidget* studentsTable = nullptr;

    // The refresh step: the students, then their "Not Together With" pairs;
    // a pair naming an unknown student is deleted.
    StudentRows refresh(RefreshContext& context);

public slots:
    void addStudent();
    void editStudent(int row, int column);

private:
    void buildPage();
    void fillNotTogether(RefreshContext& context, const StudentRows& students);

    TabHost& host;
};
