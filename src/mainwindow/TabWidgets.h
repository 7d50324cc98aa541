#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

// The builders every tab makes its page from; each widget gets its object name.
namespace TabWidgets {

// The header texts of a table of count columns: the named ones, and the
// one-space spacer in every other column.
QStringList headers(int count, const QList<std::pair<int, QString>>& named);

// Every table changes only through its cell-activation slot, never in place.
QTableWidget* createTable(const QString& name, const QStringList& headers);
QPushButton* createButton(const QString& name, const QString& text);
QLineEdit* createLineEdit(const QString& name, const QString& text);
QSpinBox* createSpinBox(const QString& name, int minimum, int maximum, int value, int step,
                        const QString& prefix = QString(), const QString& specialText = QString());
QCheckBox* createCheckBox(const QString& name, const QString& text);
// The ":" between an add button and the fields it takes its values from.
QLabel* createColonLabel();
// A row of widgets; a null entry is a stretch.
QHBoxLayout* createRow(const QList<QWidget*>& widgets);
// A page of a row of controls above one table.
QWidget* createPage(QWidget* parent, QHBoxLayout* row, QWidget* table);
// A page of widgets one above the other.
QWidget* createColumn(QWidget* parent, const QList<QWidget*>& widgets);

} // namespace TabWidgets
