#pragma once

#include "store/TextFile.h"

#include <QList>

// The dataset's seven stored tables in Norvak's own csv exchange format (the
// form its csv import reads). A failing statement is logged and sets the
// flag; the files are then not to be written.
QList<TextFile> norvakCsvFiles(int datasetId, QString& log, bool* error);
