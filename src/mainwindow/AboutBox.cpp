/*
 * Builds and shows the windows of the Help menu. The about box puts its text together from fixed
 * paragraphs, the manual link and facts asked of the running system; the licence and privacy texts
 * go through showText, which reads an embedded resource and shows it in an information box. The
 * manual's address comes from manualUrl for both the link and openManual, and when it is empty
 * both do without it.
 */
#include "mainwindow/AboutBox.h"

#include "mainwindow/InformationCheck.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "settings/Language.h"
#include "store/DatabaseTools.h"
#include "seams/SqlDialect.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QSslSocket>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

namespace {

// Without an address the sentence stays plain text, so there is no dead link. Both values go into
// one arg call, which fills the places in a single pass: with two calls a "%2F" in the address
// would be taken for the place of the text.
QString manualLink()
{
    const QUrl url = AboutBox::manualUrl();
    const QString text = QMainWindow::tr("Click me to read the Norvak manual.");
    if (url.isEmpty())
        return text;
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(), text);
}

// A resource that cannot be opened still gives a box, with the missing line as its text.
void showText(QWidget* parent, const QString& path, const QString& missingLine)
{
    DatabaseTools::informationDefault(parent, QMainWindow::tr("Norvak"),
                                      AboutBox::resourceText(path, missingLine));
}

} // namespace

QUrl AboutBox::manualUrl()
{
    return InformationCheck::makerUrl(QStringLiteral("/Norvak/manual/Norvak-manual.en.html"));
}

// The result is HTML, and the paragraph tags open and close across the joined pieces, so a piece
// cannot be moved or dropped alone. The build line names the platform the toolkit was built for,
// the current line the machine it runs on; the two can differ, as with an x86_64 build on an arm64
// machine. supportsSsl tells whether a TLS library is usable at run time.
QString AboutBox::informativeText()
{
    const QString tls = QSslSocket::supportsSsl() ? QMainWindow::tr("Yes") : QMainWindow::tr("No");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const QString dash = QStringLiteral("-");
    return QStringLiteral("<p>&copy; 2019-") + copyrightYear +
           QStringLiteral(" Tovrane School Software, contact: norvak@tovrane.example</p><p>") +
           QMainWindow::tr("Norvak builds course lines from the subjects your students elect.") +
           QStringLiteral("<br />") + QStringLiteral("</p><p>") + manualLink() +
           QStringLiteral("</p><p>") +
           QMainWindow::tr("Get the latest version and help in the forum.") +
           QStringLiteral("<br /><a href=\"https://forum.tovrane.example/norvak\">"
                          "https://forum.tovrane.example/norvak</a></p>") +
           sharedLibrariesCredits + QStringLiteral("<p>Build: ") + QSysInfo::buildAbi() +
           QStringLiteral("<br />") + QStringLiteral("Current: ") +
           QSysInfo::currentCpuArchitecture() + dash + QSysInfo::kernelType() + dash +
           QSysInfo::kernelVersion() + dash + QSysInfo::prettyProductName() +
           QStringLiteral("<br />") + QStringLiteral("Screen: ") + screen->manufacturer() + dash +
           screen->model() + dash + QString::number(size.width()) + dash +
           QString::number(size.height()) + QStringLiteral("<br />") + SqlDialect::engineVersion() +
           QStringLiteral("<br />") + QStringLiteral("SSL: ") + tls + QStringLiteral("<br />") +
           QStringLiteral("Ideal Threads Count: ") + QString::number(QThread::idealThreadCount()) +
           QStringLiteral("</p>");
}

// The text is built anew at each opening, so the screen and SSL lines show the present state.
void AboutBox::showAbout()
{
    // No parent and no title of its own, as the toolkit's own about boxes.
    QMessageBox box;
    box.setText(QStringLiteral("<h1>Norvak ") + appVersion + QStringLiteral("</h1>"));
    box.setInformativeText(informativeText());
    Dialogs::exec(box);
}

void AboutBox::showTranslators(QWidget* parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QMainWindow::tr("Norvak"));
    box.setText(QStringLiteral("<h1>") + QMainWindow::tr("Translators") +
                QStringLiteral("</h1><p></p>"));
    // The application's own icon, at most 64 by 64, takes the place of a standard message icon.
    box.setIconPixmap(QGuiApplication::windowIcon().pixmap(64, 64));
    Dialogs::exec(box);
}

void AboutBox::openManual()
{
    const QUrl url = manualUrl();
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

// readLine takes off "\n" and "\r\n" alike, so the result has "\n" throughout, also after a last
// line that had none. An empty resource gives an empty text, not the missing line.
QString AboutBox::resourceText(const QString& path, const QString& missingLine)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return missingLine;
    QString text;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd())
        text += stream.readLine() + QStringLiteral("\n");
    return text;
}

void AboutBox::showLicence(QWidget* parent)
{
    showText(parent, QStringLiteral(":/README/licensing.txt"),
             QStringLiteral("Can't open file 'licensing.txt'.\n"));
}

// The message names the plain file whichever language's path was tried.
void AboutBox::showDataPrivacy(QWidget* parent)
{
    // The policy comes in the language of the system's locale where there is one.
    showText(parent,
             localizedResource(QStringLiteral(":/README/dataPrivacy.txt"), QLocale().name()),
             QStringLiteral("Can't open file 'dataPrivacy.txt'.\n"));
}
