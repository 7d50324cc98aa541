#pragma once

#include "mainwindow/TableColumns.h"
#include "support/SqlRows.h"

#include <QStringList>
#include <QTableWidget>

// Reading back what an editor changed, in the compact forms the editor tests
// compare: every row of a query as its values joined by "|".
inline QStringList joinedRows(const QString& select)
{
    QStringList rows;
    for (const QStringList& row : SqlRows::query(select))
        rows << row.join(QLatin1Char('|'));
    return rows;
}

// The elections of dataset 1 in row order, without their ids.
inline QStringList electionRows()
{
    return joinedRows(QStringLiteral("SELECT lastName, firstName, birthday, subject, hours, tag, "
                                     "desire FROM table_1_elections ORDER BY id"));
}

// A rebuild replaces every item of every table, so a mark put into a cell
// of the datasets table (which no editor reads) shows whether the tables
// were rebuilt since.
inline void markTables(QTableWidget* datasets)
{
    datasets->setItem(0, DatasetsColumn::Comment, new QTableWidgetItem(QStringLiteral("mark")));
}

inline bool rebuiltSinceMark(QTableWidget* datasets)
{
    const QTableWidgetItem* cell = datasets->item(0, DatasetsColumn::Comment);
    return !cell || cell->text() != QLatin1String("mark");
}
