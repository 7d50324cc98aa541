#pragma once

#include "app/AppSettings.h"

#include <QSettings>
#include <memory>

// The two settings records of a run, filled from the test's settings store
// by readAppSettings and installed as currentSettings and loadedSettings
// while the object lives (the previous pointers come back afterwards).
class SettingsRecords
{
public:
    SettingsRecords();
    ~SettingsRecords();

    AppSettings& current() { return m_current; }

    // The program's settings store (Tovrane/Norvak), as the program opens it.
    static std::unique_ptr<QSettings> store();
    // Empties the store, so that every test starts from a first start.
    static void clearStore();
    // One key of the store ("Group/key"); invalid when absent.
    static QVariant storedValue(const char* key);
    static void setStoredValue(const char* key, const QVariant& value);

private:
    AppSettings m_current;
    AppSettings m_loaded;
    AppSettings* m_previousCurrent;
    AppSettings* m_previousLoaded;
};
