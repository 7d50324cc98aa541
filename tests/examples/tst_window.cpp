// The example generator as a user reaches it: the "Expamples" menu of the
// main window, the dialog with its defaults, and the new dataset in the tabs.
#include "examples/ExampleGeneratorDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

QTableWidget* table(MainWindow& window, const char* name)
{
    return child<QTableWidget>(window, name);
}

// Searches by the id shown in the table, so callers need not assume a position; -1 means the
// dataset is not listed.
int rowOf(MainWindow& window, int datasetId)
{
    QTableWidget* datasets = table(window, "datasetsTable");
    for (int row = 0; row < datasets->rowCount(); ++row)
        if (datasets->item(row, DatasetsColumn::Id)->text() == QString::number(datasetId))
            return row;
    return -1;
}

// The crosses of the electives matrix, as "last name/subject" pairs.
QStringList crosses(QTableWidget* matrix)
{
    QStringList pairs;
    for (int row = 0; row < matrix->rowCount(); ++row)
        for (int column = 0; column < matrix->columnCount(); ++column) {
            // A table widget returns null for a cell that was never filled, hence the test before
            // the text is read. The subject is the first line of the column header.
            const QTableWidgetItem* cell = matrix->item(row, column);
            if (cell && cell->text() == QLatin1String("X"))
                pairs << matrix->item(row, ElectivesColumn::LastName)->text() + '/' +
                             matrix->horizontalHeaderItem(column)->text().section('\n', 0, 0);
        }
    // Sorting makes the result independent of the order of rows and columns, so it can be compared
    // with a sorted list from the database.
    pairs.sort();
    return pairs;
}

} // namespace

class ExampleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void menuDialogAndTheNewDatasetInTheTabs()
    {
        DatabaseFixture database;
        {
            // Dataset 1 has to exist before the window is created, because the test expects the
            // window to start on it. The generated dataset then gets id 2.
            DatasetBuilder shown(1, "Q1");
            shown.student({"Lang", "Eva", "2009-01-02", "f"});
        }
        SettingsRecords settings;
        MainWindow window;
        QCOMPARE(window.currentDataset, 1);
        ScriptedRandom random({}, true);

        auto* menu = child<QMenu>(window, "examplesMenu");
        QCOMPARE(menu->title(), QString("Expamples"));
        // For an empty menu value(0) gives a null pointer, which the next check reports, where
        // at(0) would be out of range.
        QAction* entry = menu->actions().value(0);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString("Example Generator"));

        ScriptedDialogs dialogs;
        // Queued before the trigger, since the dialog opened by the entry needs its answer ready.
        // The click on the button runs the generation with the default values.
        dialogs.then([&window](QDialog& shown) {
            auto& dialog = static_cast<ExampleGeneratorDialog&>(shown);
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.studentsSpinBox->value(), 100);
            QCOMPARE(dialog.strictSelectedSpinBox->value(), 8);
            dialog.generateExampleButton->click();
        });
        entry->trigger();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Example Generator"));

        // Listed at once, while the tabs still show the dataset of before.
        QCOMPARE(window.currentDataset, 1);
        const int row = rowOf(window, 2);
        QVERIFY(row >= 0);
        QTableWidget* datasets = table(window, "datasetsTable");
        QCOMPARE(datasets->item(row, DatasetsColumn::Year)->text(), QString("Example"));
        QCOMPARE(datasets->item(row, DatasetsColumn::Comment)->text(),
                 QString("2 compulsory, 8 strict, 0 loose, 1 extra"));

        dialogs.then(ScriptedDialogs::click("OK")); // "Dataset changed."
        datasets->selectRow(row);
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(table(window, "studentsTable")->rowCount(), 100);
        // Two of the 27 subjects are compulsory and the other 25 belong to the strict and extra
        // pools; a loose count of 0 adds none.
        QCOMPARE(table(window, "subjectsTable")->rowCount(), 27);
        QTableWidget* hours = table(window, "hoursTable");
        // One row per length in use: 4 hours for compulsory, 3 for strict and 2 for extra
        // subjects.
        QCOMPARE(hours->rowCount(), 3);
        QStringList hoursShown;
        for (int r = 0; r < hours->rowCount(); ++r)
            hoursShown << hours->item(r, HoursColumn::Hours)->text();
        hoursShown.sort();
        QCOMPARE(hoursShown, QStringList({"2", "3", "4"}));

        // The matrix holds a cross for every election of the dataset.
        QStringList elections;
        QSqlQuery query("SELECT lastName, subject FROM table_2_elections");
        while (query.next())
            elections << query.value(0).toString() + '/' + query.value(1).toString();
        elections.sort();
        // Each of the 100 students takes 2 compulsory and 8 strict subjects, which makes 1000
        // elections; the optional extra subject can raise this to 1100.
        QVERIFY(elections.size() >= 1000);
        // Both sides are lists, not sets, so an election stored twice would show up as a
        // difference: the matrix has one cell for it.
        QCOMPARE(crosses(table(window, "electivesTable")), elections);
    }
};

NORVAK_TEST_MAIN(ExampleWindowTest)
#include "tst_window.moc"
