/*
 * Loads the preferences from the native settings store into one struct and writes the changed ones
 * back. Three tables tie struct fields to store keys, and the reading and writing loops both run
 * over them, so a table entry is enough to have a field loaded and saved. Reading ends by keeping
 * a second copy of the values; writing compares against that copy, so readAppSettings() has to run
 * before writeAppSettings().
 */
#include "settings/AppSettings.h"

#include <QDir>
#include <QSettings>
#include <QVariant>
#include <limits>

// Both start null and are dereferenced unchecked below, so they must point at two separate
// instances before the settings are read or written.
AppSettings* currentSettings = nullptr;
AppSettings* loadedSettings = nullptr;

const QString appVersion = QStringLiteral("2.4.9");
const QString copyrightYear = QStringLiteral("2025");
// Rich text joined at compile time, so both version macros have to expand to string literals.
const QString sharedLibrariesCredits =
    QStringLiteral("<p>Shared libraries by<br>"
                   "Qt " QT_VERSION_STR ": &copy; The Qt Company Ltd.<br>"
                   "&nbsp;&nbsp;&nbsp;&nbsp;https://www.qt.io<br>"
                   "SQLite 3: &copy; D. Richard Hipp (public domain)<br>"
                   "&nbsp;&nbsp;&nbsp;&nbsp;https://www.sqlite.org<br>"
                   "QtKeychain " NORVAK_QTKEYCHAIN_VERSION ": &copy; Frank Osterfeld<br>"
                   "&nbsp;&nbsp;&nbsp;&nbsp;https://github.com/frankosterfeld/qtkeychain</p>");

// Together these select the store. The proxy settings are opened with the same pair, so changing
// either name would leave all earlier values behind in the old store.
const char* const settingsOrganization = "Tovrane";
const char* const settingsApplication = "Norvak";

namespace {

// One entry per field of AppSettings, in declaration order, with its place
// in the store. The export directory is handled on its own (two keys).
struct TextField {
    // A pointer to member, so that one loop can reach the same field in both instances, as
    // current.*member and loaded.*member.
    QString AppSettings::*member;
    const char* group;
    const char* key;
    const char* defaultValue;
};
struct BoolField {
    bool AppSettings::*member;
    const char* group;
    const char* key;
    bool defaultValue;
};
// Has no default: a missing key reads as an empty QByteArray.
struct BytesField {
    QByteArray AppSettings::*member;
    const char* group;
    const char* key;
};

// Group and key are the names used in the store, and the field's own name plays no part. After a
// change of spelling here a value stored earlier is no longer found and the default is used
// instead.
const TextField textFields[] = {
    {&AppSettings::language, "", "Language", ""},
    {&AppSettings::colorBlack, "guiColorsDialog", "Norvak_black", "#000000"},
    {&AppSettings::colorGray, "guiColorsDialog", "Norvak_gray", "#808080"},
    {&AppSettings::colorWhite, "guiColorsDialog", "Norvak_white", "#C8C8FF"},
    {&AppSettings::colorYellow, "guiColorsDialog", "Norvak_yellow", "#FFFF00"},
    {&AppSettings::colorRed, "guiColorsDialog", "Norvak_red", "#FF0000"},
    {&AppSettings::colorGreen, "guiColorsDialog", "Norvak_green", "#00FF00"},
};

const BoolField boolFields[] = {
    {&AppSettings::languageRTL, "", "LanguageRTL", false},
    {&AppSettings::updateSeed, "MainWindow", "updateSeed", true},
    {&AppSettings::pixBlackAndWhite, "guiColorsDialog", "pixBlackAndWihte", false},
    {&AppSettings::exportNorvakCsv, "Export", "Norvak_csv", true},
    {&AppSettings::exportNorvakText, "Export", "Norvak_text", true},
    {&AppSettings::exportOrvo, "Export", "Orvo", true},
    {&AppSettings::exportKurs42, "Export", "Kurs42", true},
};

const BytesField bytesFields[] = {
    {&AppSettings::mainWindowGeometry, "MainWindow", "geometry"},
    {&AppSettings::guiColorsGeometry, "guiColorsDialog", "geometrie"},
    {&AppSettings::studentsNotTogetherGeometry, "studentsNotTogetherDialog", "geometry"},
    {&AppSettings::manageDatabaseGeometry, "manageDatabaseDialog", "geometry"},
    {&AppSettings::proxyGeometry, "proxyDialog", "geometry"},
    {&AppSettings::importNorvakGeometry, "importNorvakDialog", "geometry"},
    {&AppSettings::importOrvoGeometry, "importOrvoDialog", "geometry"},
    {&AppSettings::importKurs42Geometry, "importKurs42Dialog", "geometry"},
    {&AppSettings::importLuPOGeometry, "importLuPODialog", "geometry"},
    {&AppSettings::importUntisGeometry, "importUntisDialog", "geometry"},
    {&AppSettings::exampleGeneratorGeometry, "exampleGeneratorDialog", "geometry"},
};

// Joins the parts with the slash that QSettings takes as its group separator: "Export" and "Orvo"
// give "Export/Orvo", while an empty group leaves the top-level key "Language" as it is.
QString keyPath(const char* group, const char* key)
{
    const QString name = QString::fromLatin1(key);
    return *group ? QString::fromLatin1(group) + QLatin1Char('/') + name : name;
}

} // namespace

bool readAppSettings()
{
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    AppSettings& current = *currentSettings;
    for (const TextField& field : textFields)
        current.*field.member =
            store.value(keyPath(field.group, field.key), QString::fromLatin1(field.defaultValue))
                .toString();
    for (const BoolField& field : boolFields)
        current.*field.member =
            store.value(keyPath(field.group, field.key), field.defaultValue).toBool();
    for (const BytesField& field : bytesFields)
        current.*field.member = store.value(keyPath(field.group, field.key)).toByteArray();

    // The top-level key is read first but the one in "Export" decides.
    current.exportDirectory =
        store.value(QStringLiteral("exportDirectory"), QDir::homePath() + QStringLiteral("/Norvak"))
            .toString();
    current.exportDirectory =
        store.value(QStringLiteral("Export/exportDirectory"), QDir::homePath()).toString();

    *loadedSettings = current;
    return true;
}

void writeAppSettings()
{
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    const AppSettings& current = *currentSettings;
    const AppSettings& loaded = *loadedSettings;
    // An unchanged field is not written, so a default that was never altered stays out of the
    // store: with no "Norvak_red" stored, colorRed loads as "#FF0000" and the key is still absent
    // after this loop.
    for (const TextField& field : textFields)
        if (current.*field.member != loaded.*field.member)
            store.setValue(keyPath(field.group, field.key), current.*field.member);
    for (const BoolField& field : boolFields)
        if (current.*field.member != loaded.*field.member)
            store.setValue(keyPath(field.group, field.key), current.*field.member);
    for (const BytesField& field : bytesFields)
        if (current.*field.member != loaded.*field.member)
            store.setValue(keyPath(field.group, field.key), current.*field.member);
    if (current.exportDirectory != loaded.exportDirectory) {
        // Both keys get the same path, so they agree after every change made here.
        store.setValue(QStringLiteral("exportDirectory"), current.exportDirectory);
        store.setValue(QStringLiteral("Export/exportDirectory"), current.exportDirectory);
    }

    // The seed counter moves on at every end of a run; a text that is no
    // number counts as 0.
    const int seed = store.value(QStringLiteral("MainWindow/seed"), 1).toInt();
    // Runs on each call, even when no field has changed. With no seed stored the value read is 1
    // and 2 is written; a stored "abc" reads as 0 and 1 is written.
    store.setValue(QStringLiteral("MainWindow/seed"), nextSeedCounter(seed));
}

int nextSeedCounter(int counter)
{
    // The largest int is caught before the addition, because signed overflow is undefined. So 41
    // gives 42, while 2147483647, 0 and -5 all give 1.
    if (counter < 1 || counter == std::numeric_limits<int>::max())
        return 1;
    return counter + 1;
}
