#pragma once

#include <QString>
#include <QStringList>

// Writes small input files for the import tests into a directory.
namespace CsvFiles {

// Writes header and lines joined by "\n" (and a final "\n") as UTF-8.
void write(const QString& directory, const QString& fileName, const QStringList& lines,
           const QString& header = QStringLiteral("header"));
void writeBytes(const QString& directory, const QString& fileName, const QByteArray& bytes);
// 20000 random bytes, the same in every run: a file that is no text at all.
QByteArray junk();

} // namespace CsvFiles
