#pragma once

class QWidget;

// Copies all eight tables of a dataset the user picks into a new dataset
// named like its source, with the comment "Duplicate".
class DatasetDuplication {
public:
    // False when the user aborted the copy: the caller then refreshes nothing.
    static bool duplicate(QWidget* window);
};
