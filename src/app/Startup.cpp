/*
 * Takes the program from its stored settings to the end of the event loop. runNorvak creates the
 * two shared settings records, then the application object, and hands over to prepareStart, a row
 * of gates where the first one that fails yields an exit code. Only when none does is the main
 * window built. Accepted questions are remembered in the same QSettings store that names the
 * database, so later starts pass them without a dialog.
 */
#include "app/Startup.h"

#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/DatabaseBackup.h"
#include "settings/DatabaseConnection.h"
#include "settings/Language.h"
#include "store/DatabaseTools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

namespace {

// The key is the settings entry that remembers the answer. The title and first line are source
// texts, translated only when the question is shown; missingLine is shown as it stands.
struct AcceptanceQuestion {
    const char* key;
    const char* title;
    const char* firstLine;
    const char* resource;
    const char* missingLine;
};

// QT_TRANSLATE_NOOP only marks the texts for translation. These constants are initialised before a
// translator can be installed, so translated() looks them up later, in the same "QObject" context.
const AcceptanceQuestion termsQuestion = {
    "Terms of a licence", QT_TRANSLATE_NOOP("QObject", "Licence Terms"),
    QT_TRANSLATE_NOOP("QObject",
                      "You are only allowed to use this software if you accept the licence terms."),
    ":/README/licensing.txt", "Can't open file 'licensing.txt'.\n"};

const AcceptanceQuestion privacyQuestion = {
    "Data Privacy", QT_TRANSLATE_NOOP("QObject", "Data Privacy"),
    QT_TRANSLATE_NOOP("QObject", "You are only allowed to use this software if you accept the "
                                 "data privacy policy."),
    ":/README/dataPrivacy.txt", "Can't open file 'dataPrivacy.txt'.\n"};

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

void setIdentity(QApplication& application)
{
    application.setApplicationName(QStringLiteral("Norvak"));
    application.setApplicationVersion(appVersion);
    application.setOrganizationDomain(QStringLiteral("tovrane.example"));
    application.setOrganizationName(QString::fromLatin1(settingsOrganization));
    application.setWindowIcon(QIcon(QStringLiteral(":/Norvak.png")));
}

void writePathLine()
{
    const QByteArray line =
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Output to a pipe is buffered, so without the flush a reading process might not get the line
    // until the program ends.
    std::fflush(stdout);
}

// True when the question was answered "Accept" now or in an earlier start.
// Only the button counts: Escape and the window's close control reject.
bool accepted(QSettings& store, const AcceptanceQuestion& question)
{
    const QString key = QString::fromLatin1(question.key);
    if (store.value(key, QStringLiteral("not accepted")).toString() == QLatin1String("accepted"))
        return true;
    const QString text = acceptanceText(
        translated(question.firstLine),
        localizedResource(QString::fromLatin1(question.resource), currentSettings->language),
        QString::fromLatin1(question.missingLine));
    const DatabaseTools::ConfirmationAnswer answer = DatabaseTools::confirmationAnswer(
        nullptr, translated(question.title), text, QObject::tr("Reject"), QObject::tr("Accept"),
        600, 1280, 400, 700);
    // Accept is the second label passed above, so the order of the labels and this test belong
    // together. A rejection is not stored, and the next start asks again.
    if (answer != DatabaseTools::ConfirmationAnswer::Second)
        return false;
    store.setValue(key, QStringLiteral("accepted"));
    return true;
}

} // namespace

QString acceptanceText(const QString& firstLine, const QString& resource,
                       const QString& missingLine)
{
    QString text = firstLine + QLatin1Char('\n') + QObject::tr("Do you accept these terms?") +
                   QStringLiteral("\n\n----------\n\n");
    QFile file(resource);
    // An unreadable text does not suppress the question: it is still asked, with missingLine in
    // place of the terms.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return text + missingLine;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd())
        text += stream.readLine() + QLatin1Char('\n');
    return text;
}

std::optional<int> prepareStart(QApplication& application, QSettings& store)
{
    setIdentity(application);
    // The language has to be settled before anything is shown, because the acceptance questions
    // use it both for their translations and to choose the text resource.
    if (currentSettings->language.isEmpty())
        changeLanguage(nullptr);
    setLanguage(&application, nullptr);
    writePathLine();

    const QString type =
        store.value(QStringLiteral("Database Type"), QStringLiteral("SQLite File")).toString();
    const QString file =
        store.value(QStringLiteral("SQLite File"), QDir::homePath() + "/Norvak/database.dat")
            .toString();
    // Runs before createConnection and the schema check, so the backup is taken before this start
    // opens the database. Other database types are not backed up here.
    if (type == QLatin1String("SQLite File"))
        backupDatabase(store, file);

    // Rejecting the licence terms ends the start without asking about privacy. A refusal is a
    // normal end, hence exit code 0.
    if (!accepted(store, termsQuestion) || !accepted(store, privacyQuestion))
        return 0;

    if (!createConnection()) {
        qWarning("Create connection failed.");
        return 1;
    }
    switch (checkSchemaVersion()) {
    case SchemaCheck::Passed:
        break;
    case SchemaCheck::OtherVersion:
        return 0;
    case SchemaCheck::Failed:
        return 1;
    }

    if (currentSettings->languageRTL)
        application.setLayoutDirection(Qt::RightToLeft);
    return std::nullopt;
}

int runMainWindow(QApplication& application, const MainWindowShown& shown)
{
    MainWindow window;
    window.show();
    // An empty std::function would throw when called, and the default argument is an empty one.
    if (shown)
        shown(window);
    return application.exec();
}

int runNorvak(int argc, char* argv[], const MainWindowShown& shown)
{
    currentSettings = new AppSettings;
    loadedSettings = new AppSettings;
    readAppSettings();
    // The names are passed explicitly because the application's own identity is set only later, in
    // prepareStart.
    QSettings store(QString::fromLatin1(settingsOrganization),
                    QString::fromLatin1(settingsApplication));
    QApplication application(argc, argv);

    int result = 0;
    // The condition tests whether an exit code is present, not its value: an optional holding 0 is
    // true and still ends the start.
    if (const std::optional<int> early = prepareStart(application, store))
        result = *early;
    else
        result = runMainWindow(application, shown); // the window is gone when this returns

    delete currentSettings;
    currentSettings = nullptr;
    delete loadedSettings;
    loadedSettings = nullptr;
    return result;
}
