#pragma once

#include <QString>

class QWidget;

// Asks for a password in an input dialog whose characters stay hidden.
// Cancel gives an empty text and *ok false.
QString askPassword(QWidget* parent, const QString& title, const QString& label, bool* ok);
