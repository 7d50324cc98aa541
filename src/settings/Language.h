#pragma once

#include <QString>
#include <QTranslator>

class QApplication;
class QWidget;

// The one translator of the program; setLanguage loads the chosen
// language into it and installs it for the whole run.
extern QTranslator appTranslator;

// Asks for the language and, when the user confirms a choice, records its
// code and right-to-left flag in currentSettings.
void changeLanguage(QWidget* parent);

// Installs the translation of currentSettings->language ("Norvak_<code>.qm"
// in "translations" beside the executable); English needs none.
void setLanguage(QApplication* application, QWidget* parent);

// The variant of an embedded text for the language (":/README/licensing.txt"
// and "de" give ":/README/licensing_de.txt"), tried from the full code down
// to its part before each "_"; the path itself when there is none.
QString localizedResource(const QString& path, const QString& language);
