// A colour chosen in the GUI Colors dialog shows at once in the main
// window's tables, which the action rebuilds after the dialog.
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "support/CloseWays.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/SettingsDialogRun.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QSpinBox>
#include <QTableWidget>

class GuiColorsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void changedColourShowsInTheRebuiltTable_data() { CloseWays::addRows(); }
    void changedColourShowsInTheRebuiltTable()
    {
        QFETCH(QString, way);
        DatabaseFixture database;
        {
            // A subject below the window's maximum per line is marked yellow.
            DatasetBuilder dataset(1, "Q1");
            dataset.subject({.subject = "Art", .hours = 2, .maxPerLine = 1});
            dataset.hours({.hours = 2, .export2 = "2"}).maxCoursesPerLine(2);
        }
        SettingsRecords settings;
        MainWindow window;
        child<QSpinBox>(window, "maxSameSubjectsSpinBox")->setValue(3);
        auto* subjects = child<QTableWidget>(window, "subjectsTable");
        QCOMPARE(subjects->item(0, SubjectsColumn::MaxPerLine)->background().color().name(),
                 QString("#ffff00"));
        QCOMPARE(subjects->item(0, SubjectsColumn::MaxPerLine)->foreground().color().name(),
                 QString("#000000"));

        const QList<Prompt> prompts = openThroughAction(
            window, "guiColorsAction",
            {.change =
                 [](QDialog& dialog) { child<QSpinBox>(dialog, "yellowSpinBox")->setValue(140); },
             .way = way});
        QCOMPARE(prompts.size(), 1);

        // Below the contrast threshold the text turns white, as in the
        // dialog's sample.
        QCOMPARE(subjects->item(0, SubjectsColumn::MaxPerLine)->background().color().name(),
                 QString("#8c8c00"));
        QCOMPARE(subjects->item(0, SubjectsColumn::MaxPerLine)->foreground().color().name(),
                 QString("#ffffff"));
    }
};

NORVAK_TEST_MAIN(GuiColorsWindowTest)
#include "tst_guicolorswindow.moc"
