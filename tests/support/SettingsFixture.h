#pragma once

#include "app/AppSettings.h"

// The two settings records of one simulated run of the program, read from
// the (isolated) native store while the fixture lives, as start-up does.
class SettingsFixture
{
public:
    SettingsFixture();
    ~SettingsFixture();
    SettingsFixture(const SettingsFixture&) = delete;
    SettingsFixture& operator=(const SettingsFixture&) = delete;

    AppSettings& current() { return m_current; }

    // Empties the whole store, as if the program had never run.
    static void clearStore();
    // One key of the store ("Group/key"), or an invalid value.
    static QVariant storedValue(const QString& key);
    static void setStoredValue(const QString& key, const QVariant& value);

private:
    AppSettings m_current;
    AppSettings m_loaded;
    AppSettings* m_previousCurrent;
    AppSettings* m_previousLoaded;
};
