/*
 * Puts import input on disk: the text variant joins and encodes its lines, then hands them to the
 * byte variant, which fails the test when the file cannot be opened or is written short.
 */
#include "support/CsvFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace CsvFiles {

void writeBytes(const QString& directory, const QString& fileName, const QByteArray& bytes)
{
    QFile file(directory + QLatin1Char('/') + fileName);
    // QVERIFY and QCOMPARE return from this function only; the calling test runs on.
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

QByteArray junk()
{
    QRandomGenerator random(20261231);
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes.append(char(random.bounded(256)));
    return bytes;
}

} // namespace CsvFiles
