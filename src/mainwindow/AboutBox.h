#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The Help menu's windows: the about box with its build and system report,
// the manual, the terms and privacy texts and the translators box.
class AboutBox {
public:
    // The about box's informative text, with the live SQLite version.
    static QString informativeText();
    static void showAbout();
    static void showTranslators(QWidget* parent);

    // The manual page on the maker's server; empty when no server is set.
    static QUrl manualUrl();
    static void openManual();

    // An embedded text, line by line, each line ended by "\n"; the missing
    // line when the resource cannot be opened.
    static QString resourceText(const QString& path, const QString& missingLine);
    static void showLicence(QWidget* parent);
    static void showDataPrivacy(QWidget* parent);
};
