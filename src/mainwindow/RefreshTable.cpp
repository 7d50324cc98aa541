#include "mainwindow/RefreshTable.h"

#include <QHash>
#include <QHeaderView>
#include <QRawFont>
#include <QStyledItemDelegate>

namespace {

// The roles besides the text that change the size of a cell; a cell that
// has one of them is measured on its own.
constexpr Qt::ItemDataRole ownSizeRoles[] = {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole,
                                             Qt::CheckStateRole, Qt::TextAlignmentRole};

bool hasOwnSize(const QTableWidgetItem& cell)
{
    for (const Qt::ItemDataRole role : ownSizeRoles)
        if (cell.data(role).isValid())
            return true;
    return false;
}

// A text of Latin letters and digits (a hyphen only between digits) has no
// place to break at, so it stays on one line whatever the column's width;
// when the table's own font has all its characters, it is as high as any
// other such text.
bool isUnbreakable(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
           (u >= 0xC0 && u <= 0x17F && u != 0xD7 && u != 0xF7);
}

class PlainTexts {
public:
    explicit PlainTexts(const QFont& font) : font(QRawFont::fromFont(font)) {}

    bool isPlain(const QString& text)
    {
        if (text.isEmpty())
            return false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool digitHyphen = c == QLatin1Char('-') && i > 0 && i + 1 < text.size() &&
                                     text.at(i - 1).isDigit() && text.at(i + 1).isDigit() &&
                                     text.at(i - 1).unicode() < 0x80 &&
                                     text.at(i + 1).unicode() < 0x80;
            if (!digitHyphen && !(isUnbreakable(c) && inFont(c)))
                return false;
        }
        return true;
    }

private:
    bool inFont(QChar c)
    {
        auto found = known.constFind(c.unicode());
        if (found == known.cend())
            found = known.insert(c.unicode(), font.supportsCharacter(c));
        return *found;
    }

    QRawFont font;
    QHash<char16_t, bool> known;
};

// The key under which all plain texts of a column share their height.
const QString plainKey = QStringLiteral("0");

// The header of a row shows its number; the heights of such headers differ
// only by their number of digits.
QString rowHeaderKey(const QVariant& label)
{
    QString key = label.toString();
    for (QChar& c : key)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    return key;
}

// Measures the cells of a column that Qt's own column fit asks for once per
// distinct text; active only while one table fits its columns.
class MeasuringDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool measuring = false;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!measuring)
            return QStyledItemDelegate::sizeHint(option, index);
        for (const Qt::ItemDataRole role : ownSizeRoles)
            if (index.data(role).isValid())
                return QStyledItemDelegate::sizeHint(option, index);
        const QVariant display = index.data(Qt::DisplayRole);
        const bool shown = display.isValid() && !display.isNull();
        const Key key{shown ? displayText(display, option.locale) : QString(), shown,
                      option.rect.isValid() ? option.rect.width() : -1, index.column()};
        const auto found = sizes.constFind(key);
        if (found != sizes.cend())
            return *found;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes.insert(key, size);
        return size;
    }

    void forget() { sizes.clear(); }

private:
    struct Key {
        QString text;
        bool shown;
        int width;
        int column;
        bool operator==(const Key& other) const
        {
            return shown == other.shown && width == other.width && column == other.column &&
                   text == other.text;
        }
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.shown, key.width, key.column);
    }
    mutable QHash<Key, QSize> sizes;
};

} // namespace

RefreshTable::RefreshTable(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new MeasuringDelegate(this));
}

void RefreshTable::growTo(int row)
{
    if (row >= rowCount())
        setRowCount(std::max(row + 1, 2 * rowCount()));
}

void RefreshTable::fitToContents()
{
    fitRowsToContents();
    fitColumnsToContents();
}

void RefreshTable::fitColumnsToContents()
{
    auto* delegate = static_cast<MeasuringDelegate*>(itemDelegate());
    delegate->measuring = true;
    resizeColumnsToContents();
    delegate->measuring = false;
    delegate->forget();
}

// The own measure covers a table whose every column is looked at for a row
// height, without spans; any other falls back to the toolkit.
bool RefreshTable::rowsFitExactly() const
{
    const int precision = horizontalHeader()->resizeContentsPrecision();
    return (precision < 0 || columnCount() <= precision) &&
           qobject_cast<const QStyledItemDelegate*>(itemDelegate());
}

void RefreshTable::fitRowsToContents()
{
    if (!rowsFitExactly()) {
        resizeRowsToContents();
        return;
    }
    applyRowHeights(contentHeights());
}

// The height each shown row's cells need (-1 for a hidden row), as the
// toolkit's row size hint gives it, with the widths the columns have now.
QList<int> RefreshTable::contentHeights()
{
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QList<int> heights(rowCount(), -1);
    QList<QHash<QString, int>> heightsByText(columnCount());
    QList<int> emptyHeights(columnCount(), -1);
    PlainTexts plain(option.font);
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowHidden(row))
            continue;
        int hint = 0;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            const QTableWidgetItem* cell = item(row, column);
            const QVariant display = cell ? cell->data(Qt::DisplayRole) : QVariant();
            int height = -1;
            if (cell && hasOwnSize(*cell)) {
                height = cellHeight(option, row, column);
            } else if (!display.isValid() || display.isNull()) {
                int& empty = emptyHeights[column];
                if (empty < 0)
                    empty = cellHeight(option, row, column);
                height = empty;
            } else {
                QString text = display.typeId() == QMetaType::QString
                                   ? display.toString()
                                   : static_cast<QStyledItemDelegate*>(itemDelegate())
                                         ->displayText(display, option.locale);
                if (plain.isPlain(text))
                    text = plainKey;
                auto found = heightsByText[column].constFind(text);
                if (found == heightsByText[column].cend())
                    found = heightsByText[column].insert(text, cellHeight(option, row, column));
                height = *found;
            }
            hint = std::max(hint, height);
        }
        heights[row] = showGrid() ? hint + 1 : hint;
    }
    return heights;
}

// One cell measured by the delegate, with the bounds the toolkit gives it
// for a row height: where text wraps, the cell's own rectangle, a pixel
// narrower when the grid is drawn.
int RefreshTable::cellHeight(QStyleOptionViewItem& option, int row, int column)
{
    if (wordWrap())
        option.rect =
            QRect(columnViewportPosition(column), rowViewportPosition(row),
                  columnWidth(column) - (showGrid() ? 1 : 0), std::max(rowHeight(row), 1));
    const QModelIndex index = model()->index(row, column);
    return itemDelegateForIndex(index)->sizeHint(option, index).height();
}

// Each row gets the larger of its cells' height and its header's, within
// the header's bounds; the header repaints once at the end.
void RefreshTable::applyRowHeights(const QList<int>& heights)
{
    QHeaderView* header = verticalHeader();
    QHash<QString, int> headerHeights;
    const int minimum = header->minimumSectionSize();
    const int maximum = header->maximumSectionSize();
    const bool updates = header->updatesEnabled();
    if (updates)
        header->setUpdatesEnabled(false);
    for (int row = 0; row < heights.size(); ++row) {
        if (heights[row] < 0)
            continue;
        int headerHeight = 0;
        if (verticalHeaderItem(row)) {
            headerHeight = header->sectionSizeHint(row);
        } else {
            const QString key = rowHeaderKey(model()->headerData(row, Qt::Vertical));
            auto found = headerHeights.constFind(key);
            if (found == headerHeights.cend())
                found = headerHeights.insert(key, header->sectionSizeHint(row));
            headerHeight = *found;
        }
        header->resizeSection(row,
                              std::clamp(std::max(heights[row], headerHeight), minimum, maximum));
    }
    if (updates)
        header->setUpdatesEnabled(true);
}

void RefreshTable::fit(QTableWidget* table)
{
    if (auto* own = qobject_cast<RefreshTable*>(table)) {
        own->fitToContents();
        return;
    }
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
}

void RefreshTable::grow(QTableWidget* table, int row)
{
    if (auto* own = qobject_cast<RefreshTable*>(table))
        own->growTo(row);
    else if (row >= table->rowCount())
        table->setRowCount(row + 1);
}
