// The own csv import as a user reaches it: the main window's "Import Norvak"
// button, the dialog, and the main window's tabs afterwards.
#include "import/ImportLuPODialog.h"
#include "import/ImportNorvakDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "seams/Progress.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>

namespace {

// A left click as the window system delivers it: to the widget's window at
// the widget's place, so that a window blocked by a modal one ignores it.
void clickThroughWindow(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

// Answers the import dialog as a user does: one choice, then Close. The
// dialog belongs to the window, which showed all subjects before it.
ScriptedDialogs::Action importOnceAndClose(MainWindow& window, QString& log)
{
    return [&window, &log](QDialog& shown) {
        QCOMPARE(shown.parentWidget(), &window);
        QVERIFY(window.hiddenSubjects.isEmpty());
        auto& dialog = static_cast<ImportDialogFrame&>(shown);
        dialog.chooseButton->click();
        log = dialog.logEdit->toPlainText();
        dialog.closeButton->click();
    };
}

} // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void buttonDialogAndTheTablesAfterwards()
    {
        DatabaseFixture database;
        {
            // The dataset shown holds one election twice, which the check
            // after the dialog removes.
            DatasetBuilder shown(1, "Q1");
            shown.student({"Lang", "Eva", "2009-01-02", "f"});
            const ElectionRow election{"Lang", "Eva", "2009-01-02", "Art", 2, "", ""};
            shown.election(election).election(election);
        }
        QTemporaryDir dir;
        CsvFiles::write(dir.path(), "Students.csv", {"1,Ölz,Anna,2008-01-01,w"});
        CsvFiles::write(dir.path(), "Elections.csv", {"1;Ölz;Anna;2008-01-01;Bio;3;;"});
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        window.hiddenSubjects = {"Art"};

        auto* button = child<QPushButton>(window, "importNorvakButton");
        QCOMPARE(button->text(), QString("Import Norvak"));
        ScriptedDialogs dialogs;
        QString log;
        dialogs.then(importOnceAndClose(window, log))
            .then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::click("OK"))      // the check's report on dataset 1
            .then(ScriptedDialogs::enterText("Q2")); // the rebuild asks for the new year name
        button->click();

        QStringList titles;
        for (const Prompt& prompt : dialogs.prompts())
            titles << prompt.title;
        QCOMPARE(titles,
                 QStringList({"Import from Norvak", "Open Directory", "Norvak", "Year Name"}));
        QVERIFY2(log.contains("1 students added.\n") && log.contains("1 Electives added.\n"),
                 qPrintable(log));
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections").size(), 1);
        // The imported dataset is listed but does not become the current one.
        QCOMPARE(window.currentDataset, 1);
        auto* datasets = child<QTableWidget>(window, "datasetsTable");
        QCOMPARE(datasets->rowCount(), 2);
        QCOMPARE(datasets->item(1, DatasetsColumn::Year)->text(), QString("Q2"));
        QCOMPARE(SqlRows::query("SELECT lastName, subject, hours FROM table_2_elections"),
                 QList<QStringList>{QStringList({"Ölz", "Bio", "3"})});
        auto* students = child<QTableWidget>(window, "studentsTable");
        QCOMPARE(students->rowCount(), 1);
        QCOMPARE(students->item(0, StudentsColumn::LastName)->text(), QString("Lang"));
    }

    // The foreign imports as a user reaches them: the button, the file, the
    // new dataset listed but not current, and its rows once it is selected.
    void foreignImportThroughTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<QString>("dialogTitle");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("yearName");
        QTest::addColumn<QStringList>("subjects"); // as the Subjects tab shows them
        QTest::newRow("Orvo") << "importOrvoButton"
                              << "Import Orvo custom csv"
                              << "Import from Orvo"
                              << "Q3.csv"
                              << QStringList{"a,b,c,d,e,f,g,h,i", "Ölz,Bio,,,3",
                                             ",Bio,Miller,Bio-GK1,3"}
                              << "Q3" << QStringList{"Bio"};
        QTest::newRow("LuPO") << "importLuPOButton"
                              << "Import LuPO / SchILD"
                              << "Import from LuPO"
                              << "export.dat"
                              << QStringList{"header", "Ölz|Anna|2008|2026|1|Bio|-|GK|-|-|-|3"}
                              << "2026 - 1" << QStringList{"Bio"};
    }

    void foreignImportThroughTheWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, buttonText);
        QFETCH(QString, dialogTitle);
        QFETCH(QString, fileName);
        QFETCH(QStringList, lines);
        QFETCH(QString, yearName);
        QFETCH(QStringList, subjects);

        DatabaseFixture database;
        DatasetBuilder(1, "Q1").student({"Lang", "Eva", "2009-01-02", "f"});
        QTemporaryDir dir;
        CsvFiles::writeBytes(dir.path(), fileName, (lines.join('\n') + '\n').toUtf8());
        SettingsRecords settings;
        MainWindow window;
        window.currentDataset = 1;
        window.hiddenSubjects = {"Art"};

        auto* importButton = child<QPushButton>(window, qPrintable(button));
        QCOMPARE(importButton->text(), buttonText);
        QVERIFY(importButton->isEnabled());
        ScriptedDialogs dialogs;
        QString log;
        dialogs.then(importOnceAndClose(window, log))
            .then(ScriptedDialogs::chooseFile(dir.filePath(fileName)));
        importButton->click();

        QStringList titles;
        for (const Prompt& prompt : dialogs.prompts())
            titles << prompt.title;
        QCOMPARE(titles, QStringList({dialogTitle, "Open File"}));
        QVERIFY2(log.contains("1 students added.\n") && log.contains("1 Electives added.\n"),
                 qPrintable(log));
        QCOMPARE(window.currentDataset, 1);
        auto* datasets = child<QTableWidget>(window, "datasetsTable");
        QCOMPARE(datasets->rowCount(), 2);
        QCOMPARE(datasets->item(1, DatasetsColumn::Year)->text(), yearName);
        auto* students = child<QTableWidget>(window, "studentsTable");
        QCOMPARE(students->rowCount(), 1);
        QCOMPARE(students->item(0, StudentsColumn::LastName)->text(), QString("Lang"));

        dialogs.then(ScriptedDialogs::click("OK")); // "Dataset changed."
        datasets->selectRow(1);
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(students->rowCount(), 1);
        QCOMPARE(students->item(0, StudentsColumn::LastName)->text(), QString("Ölz"));
        auto* subjectsTable = child<QTableWidget>(window, "subjectsTable");
        QStringList shown;
        for (int row = 0; row < subjectsTable->rowCount(); ++row)
            shown << subjectsTable->item(row, SubjectsColumn::Subject)->text();
        QCOMPARE(shown, subjects);
        // The rebuild added the hours row the dataset's elections need.
        QCOMPARE(SqlRows::column("SELECT hours FROM table_2_hours"), QStringList{"3"});
    }

    // Every progress dialog of the run is window-modal over the main window,
    // so that neither the main window nor the import dialog takes a click
    // until the run is over.
    void progressBlocksTheWindowWhileTheImportRuns()
    {
        DatabaseFixture database;
        QTemporaryDir dir;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1", "2,Bili,0", "3,Exam,0"});
        SettingsRecords settings;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* importButton = child<QPushButton>(window, "importNorvakButton");

        ImportNorvakDialog* import = nullptr;
        QSet<QString> titles;
        QSet<QWidget*> parents;
        QSet<Qt::WindowModality> modalities;
        Progress::setObserver([&](QProgressDialog& progress) {
            titles << progress.windowTitle();
            parents << progress.parentWidget();
            modalities << progress.windowModality();
            clickThroughWindow(importButton);
            clickThroughWindow(import->chooseButton);
        });
        ScriptedDialogs dialogs;
        dialogs
            .then([&](QDialog& shown) {
                import = static_cast<ImportNorvakDialog*>(&shown);
                import->chooseButton->click();
                Progress::setObserver({});
                // Once the run is over the same click reaches the dialog.
                clickThroughWindow(import->chooseButton);
                import->closeButton->click();
            })
            .then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::cancel())
            .then(ScriptedDialogs::enterText("Q1"));
        clickThroughWindow(importButton);
        Progress::setObserver({});

        QStringList prompts;
        for (const Prompt& prompt : dialogs.prompts())
            prompts << prompt.title;
        QCOMPARE(prompts, QStringList({"Import from Norvak", "Open Directory", "Open Directory",
                                       "Year Name"}));
        QVERIFY(titles.contains("Creating Dataset..."));
        QCOMPARE(parents, QSet<QWidget*>({&window}));
        QCOMPARE(modalities, QSet<Qt::WindowModality>({Qt::WindowModal}));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_tags ORDER BY id"),
                 QStringList({"Abi", "Bili", "Exam"}));
    }
};

NORVAK_TEST_MAIN(ImportWindowTest)
#include "tst_window.moc"
