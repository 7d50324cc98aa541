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
// stored. A failing statement is logged and sets the flag; the files are
// then not to be written.
QList<TextFile> kurs42DatasetFiles(int datasetId, const QMap<QString, QString>& hoursExport2Map,
                                   const QMap<QString, QString>& studentSexMap, QString& log,
                                   bool* error);
