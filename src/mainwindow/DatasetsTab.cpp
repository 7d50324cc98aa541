/*
 * Shows the stored datasets in a table and lets the user create, copy, edit and delete them.
 * refresh reads the index table row by row, settles which dataset is current and selects its row.
 * The slots work the other way: they write to the database and then have the host refresh, so the
 * cells are rebuilt from stored data instead of being patched in place. The ID cell links both
 * directions, because datasetIdOfRow reads a row's id back from its text.
 */
#include "mainwindow/DatasetsTab.h"

#include "mainwindow/DatasetDuplication.h"
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"
#include "seams/DialogRunner.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"
#include "store/StorableText.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using namespace TabWidgets;
using RefreshCells::item;

namespace {

// The text of a datasets table cell, empty when the cell has no item.
QString cellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

// One of the two free texts of a dataset in the index table.
struct DatasetTextField {
    const char* column;
    const char* title;
    const char* label;
};

// QT_TRANSLATE_NOOP marks the texts for translation but leaves them as they are. The context has
// to stay QMainWindow, because editDatasetText looks them up with QMainWindow::tr.
const DatasetTextField yearNameField{
    "yearName", QT_TRANSLATE_NOOP("QMainWindow", "Year Name"),
    QT_TRANSLATE_NOOP("QMainWindow",
                      "Please enter the year name (form). It is needed for the Orvo export.")};
const DatasetTextField commentField{
    "comment", QT_TRANSLATE_NOOP("QMainWindow", "Comment"),
    QT_TRANSLATE_NOOP("QMainWindow", "You can write a small note here:")};

} // namespace

DatasetsTab::DatasetsTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildPage();
}

void DatasetsTab::buildPage()
{
    newDatasetButton =
        createButton(QStringLiteral("newDatasetButton"), QMainWindow::tr("New Dataset"));
    importNorvakButton =
        createButton(QStringLiteral("importNorvakButton"), QMainWindow::tr("Import Norvak"));
    importOrvoButton =
        createButton(QStringLiteral("importOrvoButton"), QMainWindow::tr("Import Orvo custom csv"));
    importKurs42Button =
        createButton(QStringLiteral("importKurs42Button"), QMainWindow::tr("Import Kurs42"));
    importLuPOButton =
        createButton(QStringLiteral("importLuPOButton"), QMainWindow::tr("Import LuPO / SchILD"));
    importUntisButton =
        createButton(QStringLiteral("importUntisButton"), QMainWindow::tr("Import Untis"));
    duplicateButton = createButton(QStringLiteral("duplicateButton"), QMainWindow::tr("Duplicate"));
    using namespace DatasetsColumn;
    datasetsTable =
        createTable(QStringLiteral("datasetsTable"),
                    headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                                    {ImportDate, QMainWindow::tr("Import Date", "table head")},
                                    {ImportTime, QMainWindow::tr("Import Time", "table head")},
                                    {Year, QMainWindow::tr("Year", "table head")},
                                    {Comment, QMainWindow::tr("Comment", "table head")}}));
    datasetsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    page = createPage(host.window,
                      createRow({newDatasetButton, nullptr, importNorvakButton, importOrvoButton,
                                 importKurs42Button, importLuPOButton, importUntisButton, nullptr,
                                 duplicateButton}),
                      datasetsTable);
}

int DatasetsTab::datasetIdOfRow(int row) const
{
    // The id is parsed from the displayed text: "12" gives 12, while a missing item or a text such
    // as "abc" gives 0.
    const QTableWidgetItem* idItem = datasetsTable->item(row, DatasetsColumn::Id);
    return idItem ? idItem->text().toInt() : 0;
}

// A current dataset of -1 means that none is chosen: with ids 3 and 5, the first row read sets it
// to 3 and row 0 gets selected. A current dataset of 5 selects row 1. If the current id is not
// among the rows, nothing is selected here and the id stays as it is.
void DatasetsTab::refresh(RefreshContext& context)
{
    QSqlQuery query;
    context.select(query,
                   QStringLiteral("SELECT id, importDate, importTime, yearName, comment FROM "
                                  "indexTableOfContent; "));
    QTableWidget* datasets = datasetsTable;
    datasets->clearContents();
    int selectedRow = -1;
    int row = 0;
    while (query.next()) {
        // The first pass sets the count to 1, which cuts the old rows, and later passes add one
        // row each. setItem needs the row to exist already.
        datasets->setRowCount(row + 1);
        const int id = query.value(QStringLiteral("id")).toInt();
        datasets->setItem(row, DatasetsColumn::Id, item(id));
        if (context.currentDataset == -1)
            context.currentDataset = id;
        if (context.currentDataset == id)
            selectedRow = row;
        datasets->setItem(row, DatasetsColumn::ImportDate,
                          item(query.value(QStringLiteral("importDate")).toString()));
        datasets->setItem(row, DatasetsColumn::ImportTime,
                          item(query.value(QStringLiteral("importTime")).toString()));
        QString yearName = query.value(QStringLiteral("yearName")).toString();
        // The prompt stores its answer, so a later refresh asks again only if the UPDATE failed.
        // The returned name goes straight into the cell, since the query still holds the empty
        // value.
        if (yearName.isEmpty())
            yearName = yearNamePrompt(id);
        datasets->setItem(row, DatasetsColumn::Year, item(yearName));
        datasets->setItem(row, DatasetsColumn::Comment,
                          item(query.value(QStringLiteral("comment")).toString()));
        ++row;
    }
    if (selectedRow != -1)
        datasets->selectRow(selectedRow);
    // Matters when the query returned no row: the loop then left the old row count in place, and
    // this sets it to 0.
    datasets->setRowCount(row);
    RefreshTable::fit(datasets);
}

QString DatasetsTab::yearNamePrompt(int datasetId)
{
    bool ok = false;
    QString yearName = StorableText::ask(
        host.window, QMainWindow::tr("Year Name"),
        QMainWindow::tr("Please enter the year name (form). It is needed for the Orvo export."),
        QMainWindow::tr("unkown"), &ok);
    // Cancelling and confirming an empty text both end in the fallback. Storing an empty name
    // would make the next refresh ask again.
    if (!ok || yearName.isEmpty())
        yearName = QMainWindow::tr("unknown");
    // arg is applied to the last literal alone, before the parts are joined, so a "%1" typed into
    // the name is not taken for a placeholder. The name stands between single quotes and therefore
    // goes through escapeSql.
    const QString statement = QStringLiteral("UPDATE indexTableOfContent SET yearName = '") +
                              DatabaseTools::escapeSql(yearName) +
                              QStringLiteral("' WHERE id = %1; ").arg(datasetId);
    QSqlQuery update;
    // A failed UPDATE is only reported; the caller still gets the name and shows it, although it
    // was not stored.
    if (!update.exec(statement))
        Dialogs::warning(host.window, QMainWindow::tr("Norvak"),
                         sqlErrorText("QMainWindow", update.lastError()) + QStringLiteral("\n") +
                             QMainWindow::tr("SQL-Query: %1").arg(statement));
    return yearName;
}

void DatasetsTab::newDataset()
{
    // The new dataset does not become the current one; the refresh lists it.
    QString log;
    bool error = false;
    DatabaseTools::createDataset(log, &error);
    if (!log.isEmpty())
        Dialogs::warning(host.window, QObject::tr("Norvak"), log);
    host.refreshTables();
}

void DatasetsTab::duplicate()
{
    // An aborted copy leaves the tables as they are.
    if (DatasetDuplication::duplicate(host.window))
        host.refreshTables();
}

// Picks the editor by column: the ID cell leads to deletion, Year and Comment to the text editor.
// Other columns, such as the import date, do nothing.
void DatasetsTab::editDataset(int row, int column)
{
    switch (column) {
    case DatasetsColumn::Id:
        deleteDatasetOfRow(row);
        break;
    case DatasetsColumn::Year:
    case DatasetsColumn::Comment:
        editDatasetText(row, column);
        break;
    default:
        break;
    }
}

void DatasetsTab::deleteDatasetOfRow(int row)
{
    // The hidden subjects are shown again whatever the answer is.
    host.hiddenSubjects.clear();
    // The id has to be read before clearContents removes the ID cell. The current dataset is reset
    // even if another one was deleted: with 5 current and 3 deleted, the choice starts anew.
    if (DatabaseTools::deleteDataset(datasetIdOfRow(row))) {
        // The refresh makes the first remaining dataset current.
        datasetsTable->clearContents();
        host.currentDataset = -1;
    }
    host.refreshTables();
}

void DatasetsTab::editDatasetText(int row, int column)
{
    const DatasetTextField& field = column == DatasetsColumn::Year ? yearNameField : commentField;
    bool ok = false;
    const QString text =
        StorableText::ask(host.window, QMainWindow::tr(field.title), QMainWindow::tr(field.label),
                          cellText(*datasetsTable, row, column), &ok);
    QString log;
    if (ok) {
        // One call fills all three, so that a "%3" typed into the text stays
        // text.
        const QString statement =
            QStringLiteral("UPDATE indexTableOfContent SET %1 = '%2' WHERE id = %3; ")
                .arg(QLatin1String(field.column), DatabaseTools::escapeSql(text),
                     QString::number(datasetIdOfRow(row)));
        QSqlQuery query;
        if (!query.exec(statement))
            log += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    }
    // Runs after a cancel too. A failure message waits until the refresh is done.
    host.refreshTables();
    if (!log.isEmpty())
        DatabaseTools::informationDefault(host.window, QMainWindow::tr("Norvak"), log);
}
