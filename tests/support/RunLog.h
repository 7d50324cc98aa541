#pragma once

#include <QString>

// The log of a generation run without its "Elapsed time : ...s" line: the
// part that is the same whenever the same dataset is generated from the
// same seed.
QString withoutElapsedTime(QString log);
