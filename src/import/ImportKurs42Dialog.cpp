/*
 * Lets the user pick a Kurs42 export directory and has Kurs42Import turn it into statements. The
 * base class calls readInput once the new dataset has its id, and does the rest of the import
 * itself.
 */
#include "import/ImportKurs42Dialog.h"

#include "import/Kurs42Import.h"
#include "seams/DialogRunner.h"

#include <QPushButton>

// The class name doubles as the translation context, so it has to match the entries in the
// callerContextTexts lists. Without Q_OBJECT in this class, staticMetaObject would be the base's
// and name the wrong context.
ImportKurs42Dialog::ImportKurs42Dialog(QWidget* parent)
    : ImportDialogFrame(
          parent, staticMetaObject.className(),
          {tr("Kurs42 is a course planning software of NRW (Germany) written by the Kurs42 team.") +
               QLatin1Char(' ') + QStringLiteral("https://www.kurs42.de") + QLatin1Char('\n') +
               tr("Please select a directory with the Kurs42 export files.") + QLatin1Char('\n') +
               QStringLiteral("Kurs42 -> Im/Export -> Export in Textdateien -> Blockung "
                              "exportieren"),
           tr("Import from Kurs42"), tr("Choose Directory")},
          &AppSettings::importKurs42Geometry)
{
    connect(chooseButton, &QPushButton::clicked, this, &ImportKurs42Dialog::chooseDirectory);
}

void ImportKurs42Dialog::chooseDirectory()
{
    importChoice(Dialogs::getExistingDirectory(this, tr("Open Directory")));
}

ImportReading ImportKurs42Dialog::readInput(int datasetId, const QString& directory)
{
    // The importer gathers its log and statements while it reads, so the outcome is taken only
    // afterwards.
    Kurs42Import import(datasetId);
    import.readDirectory(directory);
    return {import.outcome(), import.log, import.statements};
}
