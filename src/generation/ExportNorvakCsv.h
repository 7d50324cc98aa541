#pragma once

#include <QString>

// Writes the dataset's seven stored tables in Norvak's own csv exchange
// format (the form its csv import reads) into the folder.
void writeNorvakCsvExport(int datasetId, const QString& folder, QString& log, bool* error);
