#pragma once

class QWidget;

// SQLite's REINDEX and VACUUM on the open database, each after a question.
// The caller rebuilds its tables afterwards, whatever the answer.
class DatabaseMaintenance {
public:
    enum class Kind { Reindex, Vacuum };
    static void run(QWidget* parent, Kind kind);
};
