/*
 * Builds export text in layers, from single fields to a header line to a whole file, leaving the
 * escaping of each field to escapeCsv.
 */
#include "generation/ExportFields.h"

#include "store/DatabaseTools.h"

namespace ExportFields {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + DatabaseTools::escapeCsv(text) + QLatin1Char('"');
}

QString bare(const QString& text)
{
    return DatabaseTools::escapeCsv(text);
}

QString header(const QStringList& labels, const QString& separator)
{
    QStringList fields;
    for (const QString& label : labels)
        fields << quoted(label);
    return fields.join(separator);
}

// Rows are taken as finished lines; without rows the text is just the header line.
QString fileText(const QString& headerLine, const QStringList& rows)
{
    QString text = headerLine + QLatin1Char('\n');
    for (const QString& row : rows)
        text += row + QLatin1Char('\n');
    return text;
}

} // namespace ExportFields
