#include "generation/ExportFolders.h"

#include "generation/ExportKurs42.h"
#include "generation/ExportNorvakCsv.h"
#include "generation/ExportNorvakText.h"
#include "generation/ExportOrvo.h"
#include "generation/GenerationReports.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"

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

void writeExports(RunContext& run)
{
    const AppSettings& settings = *currentSettings;
    const ExportFolders folders = exportFolders(settings.exportDirectory, run.yearName);
    QString& log = *run.log;
    log += QStringLiteral("\n\n");
    auto savedInto = [&](bool on, const char* text, const QString& folder) {
        if (on)
            log += QString::fromLatin1(text) + folder + QStringLiteral(".\n");
    };
    savedInto(settings.exportOrvo, "Orvo-Export saved into ", folders.orvo);
    savedInto(settings.exportKurs42, "Kurs42-Export saved into ", folders.kurs42);
    savedInto(settings.exportNorvakCsv, "Norvak-Export saved into ", folders.norvakCsv);
    savedInto(settings.exportNorvakText, "Norvak-Export saved into ", folders.norvakText);

    if (settings.exportOrvo)
        writeOrvoFiles(folders.orvo, run.exports, log, &run.error);
    if (settings.exportKurs42) {
        writeKurs42LinePlanFiles(folders.kurs42, run.exports, log, &run.error);
        writeKurs42DatasetFiles(run.datasetId, folders.kurs42, run.maps.hoursExport2,
                                run.maps.studentSex, log, &run.error);
    }
    if (settings.exportNorvakCsv)
        writeNorvakCsvExport(run.datasetId, folders.norvakCsv, log, &run.error);
    if (settings.exportNorvakText)
        writeNorvakTextExport(run, folders.norvakText);
}
