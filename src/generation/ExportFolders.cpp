#include "generation/ExportFolders.h"

#include "generation/ExportKurs42.h"
#include "generation/ExportNorvakCsv.h"
#include "generation/ExportNorvakText.h"
#include "generation/ExportOrvo.h"
#include "generation/GenerationReports.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"

QString exportFolderYear(const QString& yearName)
{
    if (yearName == QLatin1String(".") || yearName == QLatin1String(".."))
        return QStringLiteral("_");
    QString year = yearName;
    year.replace(QLatin1Char('/'), QLatin1Char('_'));
    year.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return year;
}

ExportFolders exportFolders(const QString& exportDirectory, const QString& yearName)
{
    const QString year = exportFolderYear(yearName);
    auto folder = [&](const char* format) {
        return exportDirectory + QLatin1Char('/') + QString::fromLatin1(format) + QLatin1Char('/') +
               year;
    };
    return {folder("Export-Orvo"), folder("Export-Kurs42"), folder("Export-Norvak (csv)"),
            folder("Export-Norvak (text)")};
}

namespace {

struct ExportFormat {
    const char* name;
    QString folder;
    QList<TextFile> files;
};

// The switched-on formats in the order they are written, each with its
// files built whole. The first failing statement goes to the messages, sets
// the flag and ends the reading, as nothing is saved then.
QList<ExportFormat> buildExports(const RunContext& run, const ExportFolders& folders,
                                 QString& messages, bool* unreadable)
{
    const AppSettings& settings = *currentSettings;
    QList<ExportFormat> formats;
    if (settings.exportOrvo)
        formats.append({"Orvo", folders.orvo, orvoFiles(run.exports)});
    if (settings.exportKurs42)
        formats.append({"Kurs42", folders.kurs42,
                        kurs42LinePlanFiles(run.exports) +
                            kurs42DatasetFiles(run.datasetId, run.maps.hoursExport2,
                                               run.maps.studentSex, messages, unreadable)});
    if (settings.exportNorvakCsv)
        formats.append({"Norvak", folders.norvakCsv,
                        *unreadable ? QList<TextFile>()
                                    : norvakCsvFiles(run.datasetId, messages, unreadable)});
    if (settings.exportNorvakText)
        formats.append({"Norvak", folders.norvakText, norvakTextFiles(run)});
    return formats;
}

} // namespace

// The formats of one run stand together: when any of their data cannot be
// read (a failing statement, a lost connection), none of them is saved and
// the earlier files stay. Each format's files are replaced together or not
// at all; the log names each format's outcome before the messages.
void writeExports(RunContext& run)
{
    const ExportFolders folders = exportFolders(currentSettings->exportDirectory, run.yearName);
    QString messages;
    bool unreadable = false;
    const QList<ExportFormat> formats = buildExports(run, folders, messages, &unreadable);
    QString lines;
    for (const ExportFormat& format : formats) {
        const QString name = QString::fromLatin1(format.name);
        if (unreadable)
            lines += name + QStringLiteral("-Export not saved into ") + format.folder +
                     QStringLiteral(": the export data could not be read from the database.\n");
        else if (DatabaseTools::writeFiles(format.folder, format.files, messages, &run.error))
            lines += name + QStringLiteral("-Export saved into ") + format.folder +
                     QStringLiteral(".\n");
        else
            lines += name + QStringLiteral("-Export not saved into ") + format.folder +
                     QStringLiteral(": its files could not be written.\n");
    }
    if (unreadable)
        run.error = true;
    *run.log += QStringLiteral("\n\n") + lines + messages;
}
