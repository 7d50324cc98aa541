#pragma once

#include <QString>

class QTableWidget;
class QWidget;

// The Subjects and Planning tables both write a subject's own settings into
// its subjects row, which they address by the name and hours their row
// shows.
struct SubjectOfRow {
    QString name;
    QString hours; // as the table shows it; only a whole number is written
};

// The subject of a row of the Subjects or Planning table, read before
// anything is written (a rebuild may sort the rows differently).
SubjectOfRow subjectOfRow(const QTableWidget& table, int row);

// "UPDATE table_<id>_subjects SET <column> = <value> WHERE (subject = '<name>'
// AND hours = <hours>); ", a failure shown at once in the warning form. Hours
// that are no whole number run nothing and say so in a warning; false then,
// as for a failure.
bool updateSubject(QWidget* window, int datasetId, const SubjectOfRow& subject,
                   const QString& column, int value);
