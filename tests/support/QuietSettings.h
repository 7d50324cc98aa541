#pragma once

#include "settings/AppSettings.h"

// The settings record of a generation with every export switched off,
// installed as currentSettings while it lives.
class QuietSettings {
public:
    QuietSettings()
    {
        settings.exportOrvo = settings.exportKurs42 = false;
        settings.exportNorvakCsv = settings.exportNorvakText = false;
        currentSettings = &settings;
    }
    ~QuietSettings() { currentSettings = nullptr; }
    QuietSettings(const QuietSettings&) = delete;
    QuietSettings& operator=(const QuietSettings&) = delete;

private:
    AppSettings settings;
};
