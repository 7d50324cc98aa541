/*
 * Assigns freshly constructed objects over the two globals, dropping their contents.
 */
#include "support/GeneratorReset.h"

#include "generation/GeneratorState.h"
#include "generation/SearchState.h"

void resetGenerator()
{
    generatorState = GeneratorState();
    searchState = SearchState();
}
