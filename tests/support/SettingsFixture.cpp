/*
 * Points the two global settings pointers at its own records for its lifetime, then puts the
 * earlier pointers back, so fixtures may nest if they end in reverse order. The static helpers
 * open the store afresh per call and leave existing records as they are.
 */
#include "support/SettingsFixture.h"

#include <QSettings>

SettingsFixture::SettingsFixture()
    : m_previousCurrent(currentSettings), m_previousLoaded(loadedSettings)
{
    // readAppSettings takes no target, so the pointers must be in place before it runs.
    currentSettings = &m_current;
    loadedSettings = &m_loaded;
    readAppSettings();
}

SettingsFixture::~SettingsFixture()
{
    currentSettings = m_previousCurrent;
    loadedSettings = m_previousLoaded;
}

void SettingsFixture::clearStore()
{
    QSettings settings(QString::fromLatin1(settingsOrganization),
                       QString::fromLatin1(settingsApplication));
    settings.clear();
}

QVariant SettingsFixture::storedValue(const QString& key)
{
    QSettings settings(QString::fromLatin1(settingsOrganization),
                       QString::fromLatin1(settingsApplication));
    return settings.value(key);
}

void SettingsFixture::setStoredValue(const QString& key, const QVariant& value)
{
    QSettings settings(QString::fromLatin1(settingsOrganization),
                       QString::fromLatin1(settingsApplication));
    settings.setValue(key, value);
}
