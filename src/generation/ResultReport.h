#pragma once

#include <QString>
#include <QStringList>

// True when a sorts before b: UTF-16 code units compared one by one,
// case-sensitively; a prefix sorts first. Every report and export list is
// sorted with it.
bool lessThanString(const QString& a, const QString& b);
// Stable ascending sort with lessThanString.
void sortTextList(QStringList& list);
