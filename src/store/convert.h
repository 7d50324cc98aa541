#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The csv helpers of the imports and the example generator.
class convert : public QObject {
    Q_OBJECT

public:
    static QString escapeCsv(const QString& text);
    // Cuts one line into fields (emptied first); per-line warnings go to the
    // log when warn is set. An empty text separator switches quoting off.
    static void splitCsvLine(QStringList& fields, QString& log, bool warn, const QString& line,
                             int lineNumber, const QString& textSeparator,
                             const QString& fieldSeparator);
};
