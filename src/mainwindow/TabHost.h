#pragma once

#include <QSet>
#include <QString>
#include <functional>

class QWidget;

// What a tab reaches of the window around it: the parent of its dialogs, the
// dataset every tab shows, the subjects the electives hide, and the rebuild
// of all tables that follows every change.
struct TabHost {
    QWidget* window;
    int& currentDataset;
    QSet<QString>& hiddenSubjects;
    std::function<void()> refreshTables;
};
