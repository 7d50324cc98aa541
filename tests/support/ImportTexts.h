#pragma once

#include <QString>

// Texts that several import tests expect: statements the imports share, the
// log header under TestClock and the refusal of a file that is not UTF-8.
namespace ImportTexts {

// "Last Refresh: ..." and the empty line, at TestClock's time.
QString logHeader();
QString notUtf8(int line, const QString& file);

// The student and subject inserts of the foreign imports.
QString student(int datasetId, const QString& lastName, const QString& firstName = QString(),
                const QString& birthday = QString());
QString subject(int datasetId, const QString& name, int hours);

int datasetCount();

} // namespace ImportTexts
