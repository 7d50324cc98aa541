#pragma once

#include <QTableWidget>

class QStyleOptionViewItem;

// A table of the main window as a refresh fills it. Sizing rows and columns
// to their contents is what a refresh of a large dataset spends most of its
// time on, so this table lays out each distinct cell text of a column once
// and takes the row header's height once for each form of row number; the
// sizes it sets are those of the toolkit's own resize to contents.
class RefreshTable : public QTableWidget {
    Q_OBJECT

public:
    explicit RefreshTable(QWidget* parent = nullptr);

    // Grows the row count so that row exists; it grows in large steps, so
    // a table filled row by row is not rebuilt at every row. The filling
    // step sets the final row count at its end.
    void growTo(int row);

    // Rows, then columns, to their contents.
    void fitToContents();
    // The rows alone: each row as high as its tallest cell or its header.
    void fitRowsToContents();
    // The columns alone, by the toolkit's own rule with the measured cells.
    void fitColumnsToContents();

    // Fits a table of the window; one that is not a RefreshTable takes the
    // toolkit's resize.
    static void fit(QTableWidget* table);
    // Grows a table of the window, as growTo does.
    static void grow(QTableWidget* table, int row);

private:
    bool rowsFitExactly() const;
    QList<int> contentHeights();
    int cellHeight(QStyleOptionViewItem& option, int row, int column);
    void applyRowHeights(const QList<int>& heights);
};
