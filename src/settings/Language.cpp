/*
 * Keeps the table of languages and uses it to offer a choice, while the chosen code selects
 * translation files and embedded texts. changeLanguage() only records the choice in the settings
 * record; the shown language changes when setLanguage() runs afterwards. localizedResource() works
 * on its arguments alone.
 */
#include "settings/Language.h"

#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QStringList>

QTranslator appTranslator;

namespace {

struct LanguageEntry {
    const char* shownCode;
    const char* name;
    // This code is stored and becomes part of the translation file name, while shownCode appears
    // only in the list.
    const char* code;
    bool rightToLeft;
};

// Serbo-Croatian is shown as "xsh" but stored and looked up as "xsa".
const LanguageEntry languages[] = {
    {"ar", QT_TRANSLATE_NOOP("QObject", "Arabic"), "ar", true},
    {"ar_DZ", QT_TRANSLATE_NOOP("QObject", "Arabic-Algeria"), "ar_DZ", true},
    {"de", QT_TRANSLATE_NOOP("QObject", "German"), "de", false},
    {"en", QT_TRANSLATE_NOOP("QObject", "English"), "en", false},
    {"it", QT_TRANSLATE_NOOP("QObject", "Italian"), "it", false},
    {"pt_BR", QT_TRANSLATE_NOOP("QObject", "Portuguese-Brazil"), "pt_BR", false},
    {"ro", QT_TRANSLATE_NOOP("QObject", "Romanian"), "ro", false},
    {"xsh", QT_TRANSLATE_NOOP("QObject", "Serbo-Croatian"), "xsa", false},
};
// Index of the "en" row; it must be adjusted when a row is inserted before it.
const int englishPosition = 3;

// An unknown or empty code preselects English in the list.
int positionOf(const QString& code)
{
    for (int i = 0; i < int(std::size(languages)); ++i)
        if (code == QLatin1String(languages[i].code))
            return i;
    return englishPosition;
}

} // namespace

void changeLanguage(QWidget* parent)
{
    QStringList items;
    // The table only marks the names for translation; they are looked up here, when a translator
    // can be installed.
    for (const LanguageEntry& entry : languages)
        items << QLatin1String(entry.shownCode) + QStringLiteral(" - ") +
                     QCoreApplication::translate("QObject", entry.name);

    bool ok = false;
    const QString chosen =
        Dialogs::getItem(parent, QObject::tr("Change Language"), QObject::tr("Select language:"),
                         items, positionOf(currentSettings->language), false, &ok);
    // The items were added in table order, so the list position is also the row in languages.
    const int position = int(items.indexOf(chosen));
    if (!ok || position < 0)
        return;
    currentSettings->language = QLatin1String(languages[position].code);
    currentSettings->languageRTL = languages[position].rightToLeft;
}

void setLanguage(QApplication* application, QWidget* parent)
{
    // Removed first, so that a change to English leaves no earlier translation active.
    application->removeTranslator(&appTranslator);
    const QString code = currentSettings->language;
    if (code == QLatin1String("en"))
        return;
    const QString directory =
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    // The "_" delimiter lets Qt shorten the name: if "Norvak_pt_BR.qm" is missing, "Norvak_pt.qm"
    // is tried.
    if (appTranslator.load(QStringLiteral("Norvak_") + code, directory, QStringLiteral("_"),
                           QStringLiteral(".qm")))
        application->installTranslator(&appTranslator);
    else
        Dialogs::critical(parent, QObject::tr("Norvak"), QObject::tr("Translation not found."));
}

QString localizedResource(const QString& path, const QString& language)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString suffix = dot < 0 ? QString() : path.mid(dot);
    QString code = language;
    // For "pt_BR" this tries the endings "_pt_BR" and "_pt"; then the code is empty and the plain
    // path is returned.
    while (!code.isEmpty()) {
        const QString candidate = stem + QLatin1Char('_') + code + suffix;
        if (QFile::exists(candidate))
            return candidate;
        const qsizetype cut = code.lastIndexOf(QLatin1Char('_'));
        code = cut < 0 ? QString() : code.left(cut);
    }
    return path;
}
