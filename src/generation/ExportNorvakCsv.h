#pragma once

#include "store/TextFile.h"

#include <QList>

// The dataset's seven stored tables in Norvak's own csv exchange format (the
// form its csv import reads). The first failing statement is logged, sets
// the flag and ends the reading: there are no files then.
QList<TextFile> norvakCsvFiles(int datasetId, QString& log, bool* error);
