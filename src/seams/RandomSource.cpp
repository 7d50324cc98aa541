/*
 * Serves the installed random source, or one drawing from Qt's process-wide generator while the
 * installed pointer is null.
 */
#include "seams/RandomSource.h"

#include <QRandomGenerator>

namespace {

class GlobalRandomSource : public RandomSource {
public:
    quint32 generate() override { return QRandomGenerator::global()->generate(); }
};

GlobalRandomSource globalSource;
RandomSource* installedSource = nullptr;

} // namespace

RandomSource& RandomSource::instance()
{
    return installedSource ? *installedSource : globalSource;
}

void RandomSource::install(RandomSource* source)
{
    installedSource = source;
}
