#pragma once

#include <QtGlobal>

// Where the example generator gets its random numbers: Qt's process-wide
// generator in the program, a scripted sequence in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One 32-bit draw.
    virtual quint32 generate() = 0;

    // The source in use; Qt's global generator unless a test installed one.
    static RandomSource& instance();
    // Installs a source (not owned); nullptr restores the global generator.
    static void install(RandomSource* source);
};
