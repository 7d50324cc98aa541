/*
 * Lets the user pick an export directory and then one of the years found in it, and turns that
 * year into statements for a new dataset. The button's click leads to chooseDirectory, which
 * passes the path to importChoice. readInput drives one UntisImport in two passes, first the years
 * and then the chosen one, and reports the outcome with log and statements.
 */
#include "import/ImportUntisDialog.h"

#include "import/UntisImport.h"
#include "seams/DialogRunner.h"

#include <QPushButton>

// The texts can be built before the base class exists because tr() and staticMetaObject are static
// and need no finished object.
ImportUntisDialog::ImportUntisDialog(QWidget* parent)
    : ImportDialogFrame(
          parent, staticMetaObject.className(),
          {tr("Untis is a timetabling software made by Untis GmbH (Austria).") + QLatin1Char(' ') +
               QStringLiteral("https://www.untis.at") + QLatin1Char('\n') +
               tr("Please select a directory with the Untis export files.") + QLatin1Char('\n') +
               QStringLiteral("Untis -> File -> Im/Export -> Export TXT -> Kurswahlen der "
                              "Studenten") +
               QStringLiteral("\n\n") + tr("Units use a total differnt way of storing the data,") +
               QLatin1Char('\n') + tr("so it is impossible to import perfekt.") +
               QLatin1Char('\n') + tr("Please check carefuly.") + QLatin1Char('\n'),
           tr("Import from Untis"), tr("Choose Directory")},
          &AppSettings::importUntisGeometry)
{
    connect(chooseButton, &QPushButton::clicked, this, &ImportUntisDialog::chooseDirectory);
}

void ImportUntisDialog::chooseDirectory()
{
    importChoice(Dialogs::getExistingDirectory(this, tr("Open Directory")));
}

ImportReading ImportUntisDialog::readInput(int datasetId, const QString& directory)
{
    UntisImport import(datasetId);
    QStringList years;
    // Without the file, or without a year in it, there is nothing to choose
    // from and no dataset is left.
    if (!import.readYears(directory, years))
        return {ImportReading::Outcome::Refused, import.log, {}};
    if (years.isEmpty()) {
        return {
            ImportReading::Outcome::Refused,
            import.log +
                tr("No year found in file '%1'. Nothing was imported.").arg(UntisImport::fileName) +
                QLatin1Char('\n'),
            {}};
    }
    // Cancelling is told by this flag, not by the returned text.
    bool chosen = false;
    // Index 0 preselects the first year; false makes the list read-only, so the answer is one of
    // the years read above.
    const QString year = Dialogs::getItem(this, QStringLiteral("Norvak"),
                                          tr("Please select the year that should be imported:"),
                                          years, 0, false, &chosen);
    // The log collected so far is dropped here, unlike in the refused cases.
    if (!chosen)
        return {ImportReading::Outcome::Cancelled, {}, {}};
    import.readYear(directory, year);
    // The second pass can be refused too, so the outcome is asked again.
    return {import.refused() ? ImportReading::Outcome::Refused : ImportReading::Outcome::Read,
            import.log, import.statements};
}
