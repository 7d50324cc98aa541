#pragma once

#include <QColor>
#include <QTableWidgetItem>
#include <QVariant>

// Cells and colours shared by the steps of a refresh run.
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

// A whole number from a cell's text; 0 for a missing cell or no number.
inline int number(const QTableWidgetItem* cell)
{
    return cell ? cell->text().toInt() : 0;
}

} // namespace RefreshCells
