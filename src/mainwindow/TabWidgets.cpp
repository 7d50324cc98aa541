/*
 * Builds the widgets and layouts that tab pages are put together from. Widgets and rows are made
 * without a parent and get one when createPage or createColumn puts them into the layout of a
 * page, which itself belongs to the parent passed in. Until then the caller holds them.
 */
#include "mainwindow/TabWidgets.h"

#include "mainwindow/RefreshTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace TabWidgets {

QStringList headers(int count, const QList<std::pair<int, QString>>& named)
{
    // Filling the list with spacers first leaves unnamed columns at one space: with count 9 and no
    // entry for 4, texts[4] stays " ". A named column must lie between 0 and count - 1.
    QStringList texts(count, QStringLiteral(" "));
    for (const auto& [column, text] : named)
        texts[column] = text;
    return texts;
}

QTableWidget* createTable(const QString& name, const QStringList& headers)
{
    auto* table = new RefreshTable;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns must exist first, since setHorizontalHeaderLabels labels only existing ones.
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    return table;
}

QPushButton* createButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QLineEdit* createLineEdit(const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QSpinBox* createSpinBox(const QString& name, int minimum, int maximum, int value, int step,
                        const QString& prefix, const QString& specialText)
{
    auto* spinBox = new QSpinBox;
    spinBox->setObjectName(name);
    // The range comes before the value: a new spin box allows 0 to 99 and would cut a value of 200
    // down to 99.
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(step);
    spinBox->setPrefix(prefix);
    // Shown in place of the number while the value equals the minimum; an empty text keeps the
    // number.
    spinBox->setSpecialValueText(specialText);
    spinBox->setValue(value);
    return spinBox;
}

QCheckBox* createCheckBox(const QString& name, const QString& text)
{
    auto* checkBox = new QCheckBox(text);
    checkBox->setObjectName(name);
    return checkBox;
}

QLabel* createColonLabel()
{
    auto* label = new QLabel(QStringLiteral(":"));
    label->setScaledContents(true);
    return label;
}

QHBoxLayout* createRow(const QList<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch();
    }
    return row;
}

QWidget* createPage(QWidget* parent, QHBoxLayout* row, QWidget* table)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(table);
    return page;
}

QWidget* createColumn(QWidget* parent, const QList<QWidget*>& widgets)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return page;
}

} // namespace TabWidgets
