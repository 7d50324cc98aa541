#pragma once

#include <QMap>
#include <QString>

struct ExportRows;

// Writes "Blockplan.txt", "Kursbelegung.txt" and "Schienen.txt" from the
// gathered line plan rows.
void writeKurs42LinePlanFiles(const QString& folder, const ExportRows& rows, QString& log,
                              bool* error);
// Writes "Kurse.txt", "Fachwahlen.txt" and "Schueler.txt" from the dataset as
// stored.
void writeKurs42DatasetFiles(int datasetId, const QString& folder,
                             const QMap<QString, QString>& hoursExport2Map,
                             const QMap<QString, QString>& studentSexMap, QString& log,
                             bool* error);
