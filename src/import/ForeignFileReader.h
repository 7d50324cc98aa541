/*
 * Describes a foreign file's layout as data, so that one reader can serve several formats.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// TEMPORARY until the shared reader lands.
struct ForeignFileRules {
    const char* context;
    QString fileName;
    QStringList separators;
    // How often a separator must occur in a line to be accepted for it.
    int threshold;
    int minimumFields;
    const char* expectedText; // nullptr: short lines are skipped silently
    // May be left empty, which turns the check off; it isn't asked about short lines.
    std::function<bool(int)> countExpected;
    // Must hold two placeholders: the field count goes in first, then the line number.
    const char* fieldCountWarning;
    bool header = true;
};

class ForeignFileReader {
public:
    using LineHandler = std::function<void(const QStringList& fields, int lineNumber)>;
    static bool read(const QString& directory, const ForeignFileRules& rules, QString& log,
                     const LineHandler& handle);
    static bool readRaw(const QString& directory, const char* context, const QString& fileName,
                        QString& log, const std::function<void(const QString&)>& handle);
};
