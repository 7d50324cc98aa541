// The own csv import as a user runs it: the dialog, the directory choice,
// the statement run in one transaction, its warning boxes, Abort and the log.
#include "import/ImportNorvakDialog.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString header = QStringLiteral("Last Refresh: Sun Dec 27 2026 - 10:00:00\n\n");

QString cantOpen(const QString& file)
{
    return QStringLiteral("Can't open file '%1'.\n").arg(file);
}

// Presses Abort of the import's progress dialog when it reaches value.
void abortImportAt(int value)
{
    Progress::setObserver([value](QProgressDialog& dialog) {
        if (dialog.windowTitle() == QLatin1String("Creating Dataset...") && dialog.value() == value)
            dialog.cancel();
    });
}

int datasetCount()
{
    return DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt();
}

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir dir;

private slots:
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
        QVERIFY(dir.isValid());
    }
    void cleanup()
    {
        Progress::setObserver({});
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }

    void showsItsWidgets()
    {
        ImportNorvakDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Import from Norvak"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(),
                 QString("Import Norvak csv files. Allowed file names are only 'Elections.csv', "
                         "'Courses.csv', 'Subjects.csv', 'Hours.csv' and 'Students.csv'.\nPlease "
                         "see manual chapter 'Import Data' -> 'Norvak csv files'.\n"));
        QCOMPARE(dialog.chooseButton->text(), QString("Choose Directory"));
        QCOMPARE(dialog.closeButton->text(), QString("Close"));
        QVERIFY(!dialog.pathEdit->isEnabled());
        QVERIFY(dialog.logEdit->isReadOnly());
    }

    void cancelledChoiceImportsNothing()
    {
        DatabaseFixture db;
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(dialogs.prompts().first().title, QString("Open Directory"));
        QCOMPARE(datasetCount(), 0);
        QVERIFY(dialog.logEdit->toPlainText().isEmpty());
        QVERIFY(dialog.pathEdit->text().isEmpty());
    }

    void importsTheFilesThatExist()
    {
        DatabaseFixture db;
        TestClock clock;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        CsvFiles::write(dir.path(), "Students.csv", {"1,O'Neil,Zoë,2008-01-02,f"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialog.pathEdit->text(), dir.path());
        QCOMPARE(dialog.logEdit->toPlainText(),
                 header +
                     "Reading file 'Tags.csv'.\n1 tags added.\n\nReading file "
                     "'Students.csv'.\n1 students added.\n\n" +
                     cantOpen("Hours.csv") + cantOpen("Hours_max_courses_per_line.csv") +
                     cantOpen("Subjects.csv") + cantOpen("Courses.csv") +
                     cantOpen("Elections.csv"));
        using Rows = QList<QStringList>;
        QCOMPARE(SqlRows::query("SELECT id, tag, forceDesires FROM table_1_tags"),
                 Rows{QStringList({"1", "Abi", "1"})});
        QCOMPARE(SqlRows::query("SELECT id, lastName, firstName, birthday, sex FROM "
                                "table_1_students"),
                 Rows{QStringList({"1", "O'Neil", "Zoë", "2008-01-02", "f"})});
        // The import names nothing: year name and comment stay empty.
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent"),
                 Rows{QStringList({"", ""})});
    }

    void everyChoiceMakesAFurtherDataset()
    {
        DatabaseFixture db;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent ORDER BY id"),
                 QStringList({"1", "2"}));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_2_tags"), QStringList{"Abi"});
    }

    // One file in another encoding refuses the whole import: what was read
    // before it is not imported, nothing after it is read.
    void fileThatIsNotUtf8RefusesTheImport()
    {
        DatabaseFixture db;
        TestClock clock;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        CsvFiles::writeBytes(dir.path(), "Students.csv",
                             "ID,Name\n1,Doe,Ann,2008,f\n2,M\xFCller,Jo,2008,m\n");
        CsvFiles::write(dir.path(), "Subjects.csv", {"1,Bio,3"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialog.logEdit->toPlainText(),
                 header +
                     "Reading file 'Tags.csv'.\n1 tags added.\n\nLine 3 of file 'Students.csv' "
                     "is not UTF-8 text. Nothing was imported. Please save the file as UTF-8 "
                     "and import it again.\n");
        QCOMPARE(datasetCount(), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }

    // A name that is there but is no readable file is reported as missing.
    void directoryInAFilesPlaceIsNotOpened()
    {
        DatabaseFixture db;
        QVERIFY(QDir(dir.path()).mkdir("Tags.csv"));
        CsvFiles::write(dir.path(), "Students.csv", {"1,Doe,Ann,2008,f"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QVERIFY(QDir(dir.filePath("Tags.csv")).removeRecursively());

        QVERIFY2(dialog.logEdit->toPlainText().contains(
                     cantOpen("Tags.csv") + "Reading file 'Students.csv'.\n1 students added.\n"),
                 qPrintable(dialog.logEdit->toPlainText()));
        QCOMPARE(SqlRows::column("SELECT lastName FROM table_1_students"), QStringList{"Doe"});
    }

    void failingStatementIsShownAndTheOthersCommitted()
    {
        DatabaseFixture db;
        TestClock clock;
        CsvFiles::write(dir.path(), "Tags.csv", {"7,Abi,1", "07,Bili,0", "8,Exam,0"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialogs.prompts().size(), 2);
        const Prompt box = dialogs.prompts().at(1);
        QCOMPARE(box.title, QString("Norvak"));
        QVERIFY2(box.text.startsWith("SQL-Error: "), qPrintable(box.text));
        QVERIFY(box.text.endsWith("\nINSERT INTO table_1_tags (id, tag, forceDesires) VALUES (7, "
                                  "'Bili', 0); \n\n"));
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_tags ORDER BY id"),
                 QStringList({"Abi", "Exam"}));
        // The reader's log is shown whole: the failure is in the box, not in it.
        QCOMPARE(dialog.logEdit->toPlainText(),
                 header + "Reading file 'Tags.csv'.\n3 tags added.\n\n" + cantOpen("Students.csv") +
                     cantOpen("Hours.csv") + cantOpen("Hours_max_courses_per_line.csv") +
                     cantOpen("Subjects.csv") + cantOpen("Courses.csv") +
                     cantOpen("Elections.csv"));
    }

    void abortRollsTheImportBack()
    {
        DatabaseFixture db;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1", "2,Bili,0", "3,Exam,0"});
        ImportNorvakDialog dialog;
        dialog.logEdit->setPlainText("earlier log");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        abortImportAt(2);
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        // Nothing of the run is left, not even its new dataset.
        QCOMPARE(dialog.logEdit->toPlainText(), QString("earlier log"));
        QCOMPARE(datasetCount(), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
        // The transaction is over: a further import runs and commits.
        Progress::setObserver({});
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_tags").toInt(), 3);
    }

    // Abort while the dataset itself is being made: no dataset, no import.
    void abortOfTheDatasetCreationImportsNothing()
    {
        DatabaseFixture db;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        Progress::setObserver([](QProgressDialog& progress) {
            if (progress.windowTitle() == QLatin1String("Creating Timetable...") &&
                progress.value() == 2)
                progress.cancel();
        });
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(dialogs.lastPrompt().text,
                 QString("The new dataset could not be created. Nothing was imported."));
        QCOMPARE(datasetCount(), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }

    void datasetThatCannotBeCreatedStopsTheImport()
    {
        DatabaseFixture db;
        DatabaseFixture::exec("ALTER TABLE indexTableOfContent RENAME TO hidden");
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        const Prompt box = dialogs.lastPrompt();
        QCOMPARE(box.title, QString("Norvak"));
        QCOMPARE(box.text, QString("The new dataset could not be created. Nothing was imported."));
        const QString log = dialog.logEdit->toPlainText();
        QVERIFY2(log.startsWith("SQL-Error: "), qPrintable(log));
        // The refusal closes the log, and no file was read.
        QVERIFY2(log.endsWith("\nThe new dataset could not be created. Nothing was imported.\n"),
                 qPrintable(log));
        QVERIFY2(!log.contains("Reading file"), qPrintable(log));
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }

    // As the main window runs it: modal, an import, then Close.
    void runsModallyUntilClosed()
    {
        DatabaseFixture db;
        CsvFiles::write(dir.path(), "Tags.csv", {"1,Abi,1"});
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        dialogs
            .then([](QDialog& shown) {
                auto& import = static_cast<ImportNorvakDialog&>(shown);
                QTest::mouseClick(import.chooseButton, Qt::LeftButton);
                QTest::mouseClick(import.closeButton, Qt::LeftButton);
            })
            .then(ScriptedDialogs::chooseFile(dir.path()));
        Dialogs::exec(dialog);
        QCOMPARE(dialogs.prompts().first().title, QString("Import from Norvak"));
        QVERIFY(!settings.importNorvakGeometry.isEmpty());
        QCOMPARE(SqlRows::column("SELECT tag FROM table_1_tags"), QStringList{"Abi"});

        for (const auto& closing :
             {ScriptedDialogs::closeWindow(), ScriptedDialogs::pressEscape()}) {
            settings.importNorvakGeometry.clear();
            dialogs.then(closing);
            Dialogs::exec(dialog);
            QVERIFY(!settings.importNorvakGeometry.isEmpty());
        }
    }

    void closingStoresTheGeometry()
    {
        {
            ImportNorvakDialog dialog;
            dialog.show();
            dialog.setGeometry(120, 130, 900, 600);
            QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        QVERIFY(!settings.importNorvakGeometry.isEmpty());
        ImportNorvakDialog reopened;
        QCOMPARE(reopened.size(), QSize(900, 600));
    }
};

NORVAK_TEST_MAIN(DialogTest)
#include "tst_dialog.moc"
