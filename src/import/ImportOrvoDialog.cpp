/*
 * Lets the user pick an Orvo activities file and passes it to OrvoActivitiesImport, whose reading
 * goes back to the frame unchanged.
 */
#include "import/ImportOrvoDialog.h"

#include "import/OrvoActivitiesImport.h"
#include "seams/DialogRunner.h"

#include <QPushButton>

ImportOrvoDialog::ImportOrvoDialog(QWidget* parent)
    : ImportDialogFrame(parent, staticMetaObject.className(),
                        {tr("Import a custom Orvo activities csv file"), tr("Import from Orvo"),
                         tr("Choose File")},
                        &AppSettings::importOrvoGeometry)
{
    // Connected here because the frame creates the button but doesn't know which kind of choice a
    // format needs.
    connect(chooseButton, &QPushButton::clicked, this, &ImportOrvoDialog::chooseFile);
}

void ImportOrvoDialog::chooseFile()
{
    importChoice(Dialogs::getOpenFileName(this, tr("Open File"), QString(),
                                          tr("Orvo activities.csv (*.csv *.txt *.dat)")));
}

ImportReading ImportOrvoDialog::readInput(int datasetId, const QString& path)
{
    return OrvoActivitiesImport(datasetId).read(path);
}
