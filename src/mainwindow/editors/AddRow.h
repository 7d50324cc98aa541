#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A typed text and the field it was typed into, as messages name it.
struct TypedText {
    QString field;
    QString text;
};

// What one add button inserts, and how it tells a duplicate or an empty
// input apart.
struct NewRow {
    const char* suffix = ""; // the dataset table, e.g. "students"
    QString keyColumns;      // the columns of the identity key
    QStringList key;         // the typed key, field by field in that order
    bool empty = false;      // the input is refused as empty
    const char* duplicateWarning = "";
    const char* emptyWarning = "";
    QString columns;        // the columns of the INSERT
    QString values;         // its values: texts quoted and escaped, numbers in decimal
    QList<TypedText> typed; // every typed text of the row
};

// The frame the add buttons share: a typed text that cannot be stored
// refuses the add before anything else happens, a dataset is created when
// there is none (and becomes the current one), the stored keys are compared
// field by field with the typed key, the emptiness rule follows, and the row
// is inserted. Failures are collected in a log shown at the end. The caller
// rebuilds the tables afterwards, on every path.
void addRow(QWidget* window, int& currentDataset, const NewRow& row);
