/*
 * Lets the user pick a directory of Norvak csv files and has NorvakCsvImport collect the
 * statements from it. The frame supplies the dataset id and later runs what readInput returns.
 */
#include "import/ImportNorvakDialog.h"

#include "import/NorvakCsvImport.h"
#include "seams/DialogRunner.h"

#include <QPushButton>

// The file names are put in as arguments, so translators can move them but not alter them. One arg
// call fills all five placeholders in a single pass.
ImportNorvakDialog::ImportNorvakDialog(QWidget* parent)
    : ImportDialogFrame(
          parent, staticMetaObject.className(),
          {tr("Import Norvak csv files. Allowed file names are only '%1', '%2', '%3', '%4' and "
              "'%5'.")
                   .arg(QStringLiteral("Elections.csv"), QStringLiteral("Courses.csv"),
                        QStringLiteral("Subjects.csv"), QStringLiteral("Hours.csv"),
                        QStringLiteral("Students.csv")) +
               QLatin1Char('\n') +
               tr("Please see manual chapter 'Import Data' -> 'Norvak csv files'.") +
               QLatin1Char('\n'),
           tr("Import from Norvak"), tr("Choose Directory")},
          &AppSettings::importNorvakGeometry)
{
    connect(chooseButton, &QPushButton::clicked, this, &ImportNorvakDialog::chooseDirectory);
}

// Asks for a directory rather than a file, as one import can draw on several of the five named
// files.
void ImportNorvakDialog::chooseDirectory()
{
    importChoice(Dialogs::getExistingDirectory(this, tr("Open Directory")));
}

ImportReading ImportNorvakDialog::readInput(int datasetId, const QString& directory)
{
    NorvakCsvImport import(datasetId);
    import.readDirectory(directory);
    // The order must follow the fields of ImportReading: outcome, log, statements.
    return {import.outcome(), import.log, import.statements};
}
