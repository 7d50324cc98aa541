/*
 * Lets the user pick one LuPO export file and has LuPOImport read it into statements for the new
 * dataset. The choice enters the base class through importChoice, which calls back into readInput.
 */
#include "import/ImportLuPODialog.h"

#include "import/LuPOImport.h"
#include "seams/DialogRunner.h"

#include <QPushButton>

// The braces fill Texts in the order label, window title, button text; all three are strings, so a
// swap would still compile.
ImportLuPODialog::ImportLuPODialog(QWidget* parent)
    : ImportDialogFrame(
          parent, staticMetaObject.className(),
          {tr("LuPO is a students planning software of NRW (Germany).") +
               QStringLiteral(" https://www.svws.nrw.de/\n") +
               tr("Please select a LuPO export file.") + QLatin1Char('\n') +
               QStringLiteral("LuPO -> Datenaustausch -> Schnittstelle SchILDNRW -> Schüler und "
                              "Laufbahndaten exportieren\n"
                              "ggf. \"Nur Schüler mit Beratungsdatum exportieren\" NICHT "
                              "auswählen.\n"
                              "UTF8 benutzen"),
           tr("Import from LuPO"), tr("Choose File")},
          &AppSettings::importLuPOGeometry)
{
    connect(chooseButton, &QPushButton::clicked, this, &ImportLuPODialog::chooseFile);
}

void ImportLuPODialog::chooseFile()
{
    // The filter only narrows what the file box offers; the suffix of the path isn't checked here.
    importChoice(Dialogs::getOpenFileName(this, tr("Open File"), QString(),
                                          tr("Schülerleistungsdaten (*.dat)")));
}

ImportReading ImportLuPODialog::readInput(int datasetId, const QString& path)
{
    // A fresh importer per call carries nothing over from an earlier file, and the reading is
    // returned by value, so it outlives the importer.
    return LuPOImport(datasetId).read(path);
}
