#pragma once

#include <QSet>
#include <QString>

class QSqlQuery;
class QWidget;

// The background brightness of the three signal colours, read once a run.
struct SignalLumas {
    double yellow = 0;
    double green = 0;
    double red = 0;
};

// What every step of one rebuild of the tables works with: the dataset, the
// subjects hidden in the electives, the parent of its dialogs and the log
// the run shows at its end.
class RefreshContext {
public:
    RefreshContext(QWidget* window, int& currentDataset, const QSet<QString>& hiddenSubjects);

    QWidget* const window;
    int& currentDataset;
    const QSet<QString>& hiddenSubjects;
    QString log;
    SignalLumas lumas;
    // The statements of the run that changed the database, so far; rows
    // read before the last of them may no longer be what the tables hold.
    int writes = 0;

    bool hasDataset() const { return currentDataset != -1; }
    // Runs a SELECT; a failure goes into the log.
    bool select(QSqlQuery& query, const QString& statement);
    // Runs a SELECT whose failure a later step reports with its own.
    bool selectQuietly(QSqlQuery& query, const QString& statement);
    // Runs a statement that changes the database.
    bool change(QSqlQuery& query, const QString& statement);
    // The current dataset's table of this suffix.
    QString table(const char* suffix) const;
};
