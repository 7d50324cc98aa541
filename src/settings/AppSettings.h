#pragma once

#include <QByteArray>
#include <QString>

// The preferences the running program reads or changes often. Two instances
// live for the whole run: currentSettings, which everybody reads and changes,
// and loadedSettings, the values as read at start.
struct AppSettings {
    QString language;
    bool languageRTL = false;
    QString exportDirectory;
    QByteArray mainWindowGeometry;
    bool updateSeed = true;
    QByteArray guiColorsGeometry;
    bool pixBlackAndWhite = false;
    QString colorBlack;
    QString colorGray;
    QString colorWhite;
    QString colorYellow;
    QString colorRed;
    QString colorGreen;
    bool exportNorvakCsv = true;
    bool exportNorvakText = true;
    bool exportOrvo = true;
    bool exportKurs42 = true;
    QByteArray studentsNotTogetherGeometry;
    QByteArray manageDatabaseGeometry;
    QByteArray proxyGeometry;
    QByteArray importNorvakGeometry;
    QByteArray importOrvoGeometry;
    QByteArray importKurs42Geometry;
    QByteArray importLuPOGeometry;
    QByteArray importUntisGeometry;
    QByteArray exampleGeneratorGeometry;
};

extern AppSettings* currentSettings;
extern AppSettings* loadedSettings;

extern const QString appVersion;
extern const QString copyrightYear;
extern const QString sharedLibrariesCredits;

// Names of the native settings store.
extern const char* const settingsOrganization;
extern const char* const settingsApplication;

// Fills currentSettings and loadedSettings from the store; always true.
bool readAppSettings();
// Writes every field of currentSettings that differs from loadedSettings and
// advances the seed counter.
void writeAppSettings();

// The stored seed counter after the given one: it runs from 1 to the largest
// int and then starts again at 1.
int nextSeedCounter(int counter);
