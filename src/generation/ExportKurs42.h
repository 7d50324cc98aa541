#pragma once

#include "store/TextFile.h"

#include <QList>
#include <QMap>
#include <QString>

struct ExportRows;

// "Blockplan.txt", "Kursbelegung.txt" and "Schienen.txt" from the gathered
// line plan rows.
QList<TextFile> kurs42LinePlanFiles(const ExportRows& rows);
// "Kurse.txt", "Fachwahlen.txt" and "Schueler.txt" from the dataset as
// stored. The first failing statement is logged, sets the flag and ends the
// reading: there are no files then.
QList<TextFile> kurs42DatasetFiles(int datasetId, const QMap<QString, QString>& hoursExport2Map,
                                   const QMap<QString, QString>& studentSexMap, QString& log,
                                   bool* error);
