#pragma once

#include <QColor>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVariant>

// Cells, colours and lookup keys shared by the steps of a refresh run.
namespace RefreshCells {

// An item that shows the value with its own type (numbers sort as numbers).
inline QTableWidgetItem* item(const QVariant& value)
{
    auto* cell = new QTableWidgetItem;
    cell->setData(Qt::DisplayRole, value);
    return cell;
}

inline double luma(const QColor& colour)
{
    return 0.299 * colour.redF() + 0.587 * colour.greenF() + 0.114 * colour.blueF();
}

inline double luma(const QString& colourText)
{
    return luma(QColor(colourText));
}

// A background colour with the text colour that stays readable on it.
inline void paint(QTableWidgetItem* cell, const QString& background, double backgroundLuma)
{
    cell->setBackground(QColor(background));
    cell->setForeground(backgroundLuma < 0.5 ? QColor(Qt::white) : QColor(Qt::black));
}

// The 25 line columns of a max courses per line table: "line1, ..., line25".
inline QString lineColumns()
{
    QStringList lines;
    for (int line = 1; line <= 25; ++line)
        lines << QStringLiteral("line%1").arg(line);
    return lines.join(QStringLiteral(", "));
}

// A whole number from a cell's text; 0 for a missing cell or no number.
inline int number(const QTableWidgetItem* cell)
{
    return cell ? cell->text().toInt() : 0;
}

// A field of the current result row, by its column name.
inline int intValue(const QSqlQuery& query, const char* name)
{
    return query.value(QLatin1String(name)).toInt();
}

inline QString textValue(const QSqlQuery& query, const char* name)
{
    return query.value(QLatin1String(name)).toString();
}

} // namespace RefreshCells
