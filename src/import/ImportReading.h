#pragma once

#include <QString>
#include <QStringList>

// What an import's reading of its input hands to the import dialog frame.
struct ImportReading {
    enum class Outcome {
        Read,      // the statements are run and the log shown
        Refused,   // nothing is imported, no dataset is left; the log is shown
        Empty,     // as Refused, for input without a data line; the log says so
        Cancelled, // nothing is imported, no dataset is left; the last log stays
    };
    Outcome outcome = Outcome::Read;
    QString log;
    QStringList statements;
};
