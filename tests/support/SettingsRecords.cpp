/*
 * Swaps its own records in behind the global settings pointers and fills them once, in the
 * constructor; values stored later do not reach them. The static helpers each work on a
 * short-lived QSettings from store().
 */
#include "support/SettingsRecords.h"

SettingsRecords::SettingsRecords()
    : m_previousCurrent(currentSettings), m_previousLoaded(loadedSettings)
{
    currentSettings = &m_current;
    loadedSettings = &m_loaded;
    readAppSettings();
}

SettingsRecords::~SettingsRecords()
{
    currentSettings = m_previousCurrent;
    loadedSettings = m_previousLoaded;
}

std::unique_ptr<QSettings> SettingsRecords::store()
{
    return std::make_unique<QSettings>(QString::fromLatin1(settingsOrganization),
                                       QString::fromLatin1(settingsApplication));
}

void SettingsRecords::clearStore()
{
    store()->clear();
}

QVariant SettingsRecords::storedValue(const char* key)
{
    return store()->value(QString::fromLatin1(key));
}

void SettingsRecords::setStoredValue(const char* key, const QVariant& value)
{
    // The temporary ends with this statement, and QSettings writes pending changes out when
    // destroyed.
    store()->setValue(QString::fromLatin1(key), value);
}
