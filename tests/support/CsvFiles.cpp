#include "support/CsvFiles.h"

#include <QFile>
#include <QTest>

namespace CsvFiles {

void writeBytes(const QString& directory, const QString& fileName, const QByteArray& bytes)
{
    QFile file(directory + QLatin1Char('/') + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void write(const QString& directory, const QString& fileName, const QStringList& lines,
           const QString& header)
{
    QString text = header + QLatin1Char('\n');
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    writeBytes(directory, fileName, text.toUtf8());
}

} // namespace CsvFiles
