/*
 * Shows a list of students whose row selection stands for the pairs of one student, and writes
 * that selection back as a whole. The constructor builds the widgets and has fillTable load the
 * rows and select the stored partners; Accept runs saveSelection, which turns the selected rows
 * into partners for NotTogetherPairs. Failures of reading and of writing gather in a log text,
 * shown once after each of the two steps. Both buttons end in close(), which leads to done(),
 * where the window geometry is kept.
 */
#include "mainwindow/editors/StudentsNotTogetherDialog.h"

#include "mainwindow/editors/NotTogetherPairs.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns of the list of students.
enum Column : int { Id = 0, LastName = 1, FirstName = 2, Birthday = 3, Sex = 4, Count = 5 };

// A cell without an item reads as an empty text.
QString cell(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

void showLog(const QString& log)
{
    if (!log.isEmpty())
        DatabaseTools::informationDefault(nullptr, QCoreApplication::translate("QObject", "Norvak"),
                                          log);
}

} // namespace

StudentsNotTogetherDialog::StudentsNotTogetherDialog(QWidget* parent, int datasetId,
                                                     const QString& lastName,
                                                     const QString& firstName,
                                                     const QString& birthday)
    : QDialog(parent), datasetId(datasetId), lastName(lastName), firstName(firstName),
      birthday(birthday)
{
    // One multi-argument arg: a name holding "%2" stays as it is.
    auto* label = new QLabel(
        //: %1 is last name. %2 is first name. %3 is birthday
        tr("Please select all students that are not allowed to be together with:\n%1, %2, %3")
            .arg(lastName, firstName, birthday));

    table = new QTableWidget;
    table->setObjectName(QStringLiteral("table"));
    table->setMinimumSize(300, 200);
    // saveSelection reads the names back from the cells, so a text edited here would name another
    // student.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In this mode a plain click toggles one row and leaves the others alone; with extended
    // selection it would clear the partners selected by fillTable.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnCount(Count);
    table->setHorizontalHeaderLabels(
        {tr("ID"), tr("Last Name"), tr("First Name"), tr("Birthday"), tr("Sex")});
    // Filled before the columns are sized to their contents, and the log is shown before the
    // dialog itself appears.
    QString log;
    fillTable(log);
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
    showLog(log);

    acceptButton = new QPushButton(tr("Accept"));
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    abortButton = new QPushButton(tr("Abort"));
    abortButton->setObjectName(QStringLiteral("abortButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(acceptButton);
    buttons->addStretch();
    buttons->addWidget(abortButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setWindowTitle(tr("Student not together with"));

    connect(abortButton, &QPushButton::clicked, this, &QDialog::close);
    connect(acceptButton, &QPushButton::clicked, this, &StudentsNotTogetherDialog::saveSelection);
    restoreGeometry(currentSettings->studentsNotTogetherGeometry);
    // Only now: while sorted, each new cell would move its row.
    table->setSortingEnabled(true);
}

// Adds one row per student of the dataset except the student himself. After a failed query next()
// returns false, so the table stays empty and the log holds the reason.
void StudentsNotTogetherDialog::fillTable(QString& log)
{
    const StudentName student{lastName, firstName, birthday};
    const QSet<StudentName> partners = NotTogetherPairs::partnersOf(datasetId, student, log);
    const QString select = QStringLiteral("SELECT id, lastName, firstName, birthday, sex FROM ") +
                           DatasetTables::tableName(datasetId, QStringLiteral("students")) +
                           QStringLiteral("; ");
    QSqlQuery query;
    if (!query.exec(select))
        log += sqlFailureEntry("QObject", query.lastError(), select, true);
    int row = 0;
    while (query.next()) {
        // The Column values double as positions in the SELECT list, so the enum, the statement and
        // the header labels must keep the same order.
        const StudentName name{query.value(LastName).toString(), query.value(FirstName).toString(),
                               query.value(Birthday).toString()};
        // All three fields must match, so a namesake with another birthday stays in the list.
        if (name == student)
            continue;
        // setItem needs an existing row, so the table grows first; counting in row rather than by
        // query position leaves no gap for the skipped student.
        table->setRowCount(row + 1);
        for (int column = Id; column < Count; ++column)
            table->setItem(row, column, new QTableWidgetItem(query.value(column).toString()));
        // select(), not selectRow(): in multi-selection selectRow toggles.
        if (partners.contains(name))
            table->selectionModel()->select(table->model()->index(row, Id),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        ++row;
    }
}

// Takes the names and the sex from the cells of the selected rows. With no row selected the list
// is empty, which removes the student's pairs.
void StudentsNotTogetherDialog::saveSelection()
{
    QList<Partner> partners;
    // In the order the rows are shown.
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->selectionModel()->isRowSelected(row, QModelIndex()))
            partners.append({{cell(*table, row, LastName), cell(*table, row, FirstName),
                              cell(*table, row, Birthday)},
                             cell(*table, row, Sex)});
    QString log;
    NotTogetherPairs::replacePartners(datasetId, {lastName, firstName, birthday}, partners, log);
    showLog(log);
    // Closing a visible QDialog rejects it, so the result code is Rejected after Accept as well
    // and does not tell the two buttons apart.
    close();
}

void StudentsNotTogetherDialog::done(int result)
{
    // Taken before the base class hides the dialog and ends its exec().
    currentSettings->studentsNotTogetherGeometry = saveGeometry();
    QDialog::done(result);
}
