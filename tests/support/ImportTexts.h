#pragma once

#include <QString>

// Texts that several import tests expect: statements the imports share, the
// log header under TestClock and the refusals of files.
namespace ImportTexts {

// "Last Refresh: ..." and the empty line, at TestClock's time.
QString logHeader();
QString notUtf8(int line, const QString& file);
// The refusal of a file line holding a zero character or a lone surrogate.
QString unstorable(int line, const QString& file);
// The log's last line when no file held a data line.
QString noDataLine();

// The student and subject inserts of the foreign imports.
QString student(int datasetId, const QString& lastName, const QString& firstName = QString(),
                const QString& birthday = QString());
QString subject(int datasetId, const QString& name, int hours);

int datasetCount();

} // namespace ImportTexts
