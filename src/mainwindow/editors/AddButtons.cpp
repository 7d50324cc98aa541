#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/TagsTab.h"

#include "mainwindow/editors/AddRow.h"
#include "store/RecordEdit.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

// The typed texts are taken as they are, nothing trimmed, and stay in their
// fields after the add.

void StudentsTab::addStudent()
{
    const QString lastName = lastNameEdit->text();
    const QString firstName = firstNameEdit->text();
    const QString birthday = birthdayEdit->text();
    NewRow row;
    row.suffix = "students";
    // The sex is no part of a student's identity.
    row.keyColumns = QStringLiteral("lastName, firstName, birthday");
    row.key = {lastName, firstName, birthday};
    row.empty = lastName.isEmpty() && firstName.isEmpty() && birthday.isEmpty();
    row.duplicateWarning =
        QT_TRANSLATE_NOOP("QMainWindow", "Impossible. There is already a student with that name.");
    row.emptyWarning = QT_TRANSLATE_NOOP(
        "QMainWindow", "Impossible. You need at least a last name, first name or birthsday.");
    row.columns = QStringLiteral("lastName, firstName, birthday, sex");
    row.values = QStringList{sqlText(lastName), sqlText(firstName), sqlText(birthday),
                             sqlText(sexEdit->text())}
                     .join(QStringLiteral(", "));
    addRow(host.window, host.currentDataset, row);
    host.refreshTables();
}

void SubjectsTab::addSubject()
{
    const QString subject = subjectEdit->text();
    const QString hours = QString::number(subjectHoursSpinBox->value());
    NewRow row;
    row.suffix = "subjects";
    row.keyColumns = QStringLiteral("subject, hours");
    row.key = {subject, hours};
    row.empty = subject.isEmpty();
    row.duplicateWarning = QT_TRANSLATE_NOOP(
        "QMainWindow", "Impossible. There is already a subject with that number of hours.");
    row.emptyWarning =
        QT_TRANSLATE_NOOP("QMainWindow", "Impossible. You need at least a subject name.");
    row.columns = QStringLiteral("subject, hours, maxPerLine, allocateTwoLines, forceDesires, "
                                 "minStudents, maxStudents, maxLower, maxHigher");
    row.values = sqlText(subject) + QStringLiteral(", ") + hours +
                 QStringLiteral(", 0, 0, 0, -1, -1, -1, -1");
    addRow(host.window, host.currentDataset, row);
    host.refreshTables();
}

void TagsTab::addTag()
{
    const QString tag = tagEdit->text();
    NewRow row;
    row.suffix = "tags";
    row.keyColumns = QStringLiteral("tag");
    row.key = {tag};
    row.empty = tag.isEmpty();
    row.duplicateWarning =
        QT_TRANSLATE_NOOP("QMainWindow", "Impossible. There is already a tag with that name.");
    row.emptyWarning = QT_TRANSLATE_NOOP("QMainWindow", "Impossible. Empty names are not allowed.");
    row.columns = QStringLiteral("tag, forceDesires");
    row.values = sqlText(tag) + QStringLiteral(", 0");
    addRow(host.window, host.currentDataset, row);
    host.refreshTables();
}

void SubjectsTab::showAllSubjects()
{
    host.hiddenSubjects.clear();
    host.refreshTables();
}

void SubjectsTab::hideAllSubjects()
{
    // Names, not name and hours: a subject offered with several hours values
    // is hidden once.
    for (int row = 0; row < subjectsTable->rowCount(); ++row)
        if (const QTableWidgetItem* subject = subjectsTable->item(row, SubjectsColumn::Subject))
            host.hiddenSubjects.insert(subject->text());
    host.refreshTables();
}
