#pragma once

#include <QString>
#include <QStringList>

// The field and line forms the export files share.
namespace ExportFields {

// A text field in double quotes, inner double quotes doubled.
QString quoted(const QString& text);
// A field without enclosing quotes; inner double quotes are doubled all the same.
QString bare(const QString& text);
// The labels, each in double quotes, joined by the separator.
QString header(const QStringList& labels, const QString& separator);
// The header line and every row, each ended by a line feed.
QString fileText(const QString& headerLine, const QStringList& rows);

} // namespace ExportFields
