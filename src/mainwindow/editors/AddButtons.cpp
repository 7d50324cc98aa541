/*
 * Handles the add buttons for students, subjects and tags, and the two buttons that show or hide
 * all subjects. Each add slot reads its input fields, describes the row in a NewRow and leaves the
 * checks, the warnings and the INSERT to addRow. The show and hide slots change only the shared
 * set of hidden subject names, not the database. All of them end with refreshTables, which makes
 * the change visible.
 */
#include "mainwindow/StudentsTab.h"
#include "mainwindow/SubjectsTab.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/TagsTab.h"

#include "import/ImportStatements.h"
#include "mainwindow/editors/AddRow.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QTableWidget>

// The typed texts are taken as they are, nothing trimmed, and stay in their
// fields after the add.

void StudentsTab::addStudent()
{
    const QString lastName = lastNameEdit->text();
    const QString firstName = firstNameEdit->text();
    const QString birthday = birthdayEdit->text();
    const QString sex = sexEdit->text();
    NewRow row;
    row.suffix = "students";
    // The sex is no part of a student's identity.
    row.keyColumns = QStringLiteral("lastName, firstName, birthday");
    // Must follow the order of keyColumns, as the stored keys are compared field by field.
    row.key = {lastName, firstName, birthday};
    // One filled field is enough: a first name alone is accepted, a sex alone is not.
    row.empty = lastName.isEmpty() && firstName.isEmpty() && birthday.isEmpty();
    // Only marked for translation here; addRow translates it when it warns.
    row.duplicateWarning =
        QT_TRANSLATE_NOOP("QMainWindow", "Impossible. There is already a student with that name.");
    row.emptyWarning = QT_TRANSLATE_NOOP(
        "QMainWindow", "Impossible. You need at least a last name, first name or birthsday.");
    row.columns = ImportStatements::studentColumns;
    // Same order as studentColumns. The texts become part of the INSERT statement, so each one
    // goes through sqlText.
    row.values =
        QStringList{sqlText(lastName), sqlText(firstName), sqlText(birthday), sqlText(sex)}.join(
            QStringLiteral(", "));
    // Lists the sex as well, since addRow must check each typed text before storing it, key or
    // not.
    row.typed = {{QMainWindow::tr("Last Name"), lastName},
                 {QMainWindow::tr("First Name"), firstName},
                 {QMainWindow::tr("Birthday"), birthday},
                 {QMainWindow::tr("Sex"), sex}};
    // currentDataset is passed by reference: with none selected, addRow creates a dataset and
    // stores its number there, which the refresh then shows.
    addRow(host.window, host.currentDataset, row);
    host.refreshTables();
}

void SubjectsTab::addSubject()
{
    const QString subject = subjectEdit->text();
    // Stored keys are read back as texts, so 3 hours must be compared as "3".
    const QString hours = QString::number(subjectHoursSpinBox->value());
    NewRow row;
    row.suffix = "subjects";
    row.keyColumns = QStringLiteral("subject, hours");
    row.key = {subject, hours};
    // The spin box always holds a number, so only the name can be missing.
    row.empty = subject.isEmpty();
    row.duplicateWarning = QT_TRANSLATE_NOOP(
        "QMainWindow", "Impossible. There is already a subject with that number of hours.");
    row.emptyWarning =
        QT_TRANSLATE_NOOP("QMainWindow", "Impossible. You need at least a subject name.");
    row.columns = ImportStatements::subjectColumns;
    row.values = ImportStatements::newSubject(subject, subjectHoursSpinBox->value())
                     .join(QStringLiteral(", "));
    // The hours come from a spin box and need no check as typed text.
    row.typed = {{QMainWindow::tr("Subject"), subject}};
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
    row.columns = PerDataset::insertColumns("tags");
    // The values must match insertColumns in number and order; the tag comes first, then a plain
    // 0.
    row.values = sqlText(tag) + QStringLiteral(", 0");
    row.typed = {{QMainWindow::tr("Tag"), tag}};
    addRow(host.window, host.currentDataset, row);
    host.refreshTables();
}

void SubjectsTab::showAllSubjects()
{
    // The set is shared through the host, so this also brings back the hidden rows of the
    // elections table.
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
    // Runs only after the loop, because the refresh rebuilds the very table the names are read
    // from.
    host.refreshTables();
}
