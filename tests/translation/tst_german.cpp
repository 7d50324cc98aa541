// The program in German as a user meets it: the language chosen at the first
// start, the main window's tabs, tables and menus, and a dialog or message
// of every part of the program, all from the translation file the build
// places beside the executable.
#include "examples/ExampleGeneratorDialog.h"
#include "import/ImportDialogFrame.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/Language.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/ProgressWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "support/StartupHarness.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Installs the German translation as start-up does; no message may show.
void speakGerman()
{
    currentSettings->language = QStringLiteral("de");
    // Has no scripted answer but records what shows. It has to exist before setLanguage is called.
    ScriptedDialogs noMessage;
    setLanguage(qApp, nullptr);
    // Goes by the path of the file that was really loaded, so a translation taken from another
    // place or under another name fails here.
    QVERIFY(appTranslator.filePath().endsWith(QLatin1String("/translations/Norvak_de.qm")));
}

// Titles come in tab order, so a comparison with germanTabs checks the order as well as the words.
QStringList tabTitles(MainWindow& window)
{
    auto* tabs = child<QTabWidget>(window, "tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Each column needs a header item of its own, since horizontalHeaderItem() returns null for a
// column without one.
QStringList headers(MainWindow& window, const char* table)
{
    auto* widget = child<QTableWidget>(window, table);
    QStringList texts;
    for (int column = 0; column < widget->columnCount(); ++column)
        texts << widget->horizontalHeaderItem(column)->text();
    return texts;
}

// The titles stand in the order in which the dialogs were shown, so one comparison checks which
// dialogs came, how many and in what order.
QStringList titles(const ScriptedDialogs& dialogs)
{
    QStringList shown;
    for (const Prompt& prompt : dialogs.prompts())
        shown << prompt.title;
    return shown;
}

// Finds the row by the ID shown in column 0 instead of assuming an order of rows: dataset 2 is the
// row whose text is "2". Gives -1 if the dataset is not listed.
int rowOf(MainWindow& window, int datasetId)
{
    auto* datasets = child<QTableWidget>(window, "datasetsTable");
    for (int row = 0; row < datasets->rowCount(); ++row)
        if (datasets->item(row, 0)->text() == QString::number(datasetId))
            return row;
    return -1;
}

// Answers an import dialog as a user does: choose, note the log, close.
ScriptedDialogs::Action chooseAndClose(QString& log)
{
    // The log is captured by reference, so the caller's string has to live until the dialog has
    // been answered. The click on the choose button opens the file dialog, so the script needs an
    // answer for that one right after this action.
    return [&log](QDialog& shown) {
        auto& dialog = static_cast<ImportDialogFrame&>(shown);
        dialog.chooseButton->click();
        log = dialog.logEdit->toPlainText();
        dialog.closeButton->click();
    };
}

// Two datasets and the main window, in German.
struct TwoDatasetsInGerman {
    // The members are initialised in the order in which they are declared, and the tests rely on
    // it: database, datasets, settings, language and then the window. They are destroyed in
    // reverse, so the window goes while the database is still there. Moving a member changes both
    // orders.
    DatabaseFixture database;
    DatasetBuilder first{1, "Q1"};
    DatasetBuilder second{2, "Q2"};
    SettingsRecords settings;
    // The comma expression lets a void function run between two members. The value is true in any
    // case and says nothing about whether the language was installed; speakGerman() checks that
    // itself.
    bool installed = (speakGerman(), true);
    // Last, so that the window finds both datasets and takes its captions from the German
    // translation.
    MainWindow window;
};

const QStringList germanTabs = {"Datensätze", "Schüler", "Fächer",   "Wahlen",        "Stunden",
                                "Planung",    "Kurse",   "Merkmale", "Sonderwünsche", "Generieren"};

} // namespace

// Each test installs German, brings up one part of the program and compares what it shows with the
// full German text. Dialogs run inside the click or trigger that opens them, so their answers are
// scripted beforehand and their prompts are read afterwards. The harness is reset before and after
// every test and data row, so none depends on the language or settings another one left.
class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // Choosing German at the first start: every question after the choice
    // is German, the main window too, and the next start shows no message.
    void firstStartInGerman()
    {
        // Four answers for four dialogs: the language, the licence terms, the privacy statement
        // and the missing database. The two middle ones are answered by the German caption, so
        // those buttons have to be translated already at that point.
        ScriptedDialogs dialogs;
        dialogs
            .then([](QDialog& dialog) {
                // Null if the first dialog is not the language choice. QVERIFY then leaves only
                // this lambda, without accepting anything.
                auto* input = qobject_cast<QInputDialog*>(&dialog);
                QVERIFY(input);
                // The entries show code and name together; only the code "de" is stored, as the
                // check further down shows.
                input->setTextValue("de - German");
                input->accept();
            })
            .then(ScriptedDialogs::click("Akzeptieren"))
            .then(ScriptedDialogs::click("Akzeptieren"))
            .then(ScriptedDialogs::click("OK"));
        QStringList tabs;
        // The window is at hand only inside the callback, so the titles are copied into tabs there
        // and compared after the start has ended.
        QVERIFY(StartupHarness::start([&](MainWindow& window) {
                    tabs = tabTitles(window);
                }).mainWindowShown);
        // The first title is still English because no language has been chosen when that dialog
        // shows; the titles after it follow the choice.
        QCOMPARE(titles(dialogs),
                 QStringList({"Change Language", "Lizenzbedingungen", "Datenschutz", "Norvak"}));
        // Index 0 is the language dialog, so the terms are 1, the privacy statement 2 and the note
        // on the database 3.
        const Prompt terms = dialogs.prompts().at(1);
        QCOMPARE(terms.buttons, QStringList({"Ablehnen", "Akzeptieren"}));
        QVERIFY(terms.text.startsWith("Sie dürfen diese Software nur verwenden, wenn Sie die "
                                      "Lizenzbedingungen akzeptieren.\nAkzeptieren Sie diese "
                                      "Bedingungen?\n"));
        QVERIFY(dialogs.prompts().at(2).text.startsWith(
            "Sie dürfen diese Software nur verwenden, wenn Sie die Datenschutzerklärung "));
        QVERIFY(dialogs.prompts().at(3).text.startsWith("Datenbank nicht gefunden."));
        QCOMPARE(tabs, germanTabs);
        QCOMPARE(StartupHarness::stored("Language").toString(), QString("de"));

        // There is no reset between the two starts, so this one works with what the first stored:
        // the language, the accepted terms and the database.
        ScriptedDialogs nextStart; // no "Translation not found.", nor any other
        // Emptied so that the titles from the first start cannot pass for those of the second.
        tabs.clear();
        QVERIFY(StartupHarness::start([&](MainWindow& window) {
                    tabs = tabTitles(window);
                }).mainWindowShown);
        QCOMPARE(nextStart.prompts().size(), 0);
        QCOMPARE(tabs, germanTabs);
    }

    // German is the one translation that ships: every other language offered
    // is reported missing and leaves the program in English.
    void otherLanguagesStayEnglish_data()
    {
        QTest::addColumn<QString>("code");
        // Codes with and without a country part are both tried. The code also serves as the row's
        // name.
        for (const char* code : {"ar", "ar_DZ", "it", "pt_BR", "ro", "xsa"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void otherLanguagesStayEnglish()
    {
        QFETCH(QString, code);
        SettingsRecords settings;
        // German comes first on purpose. The last check then shows that a missing translation
        // takes the program back to English, and not merely that it had been English all along.
        speakGerman();
        currentSettings->language = code;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        setLanguage(qApp, nullptr);
        // The message itself is in English, as the German translation is no longer in use when it
        // is shown.
        QCOMPARE(dialogs.lastPrompt().text, QString("Translation not found."));
        QCOMPARE(QMainWindow::tr("Datasets"), QString("Datasets"));
    }

    void tabsTablesAndMenus()
    {
        DatabaseFixture database;
        DatasetBuilder dataset(1, "Q1");
        dataset.subject({"Ma", 2}).studentWithElections({"Lang", "Eva", "2009-01-02", "f"},
                                                        {{"Ma", 2}});
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        QCOMPARE(tabTitles(window), germanTabs);
        QCOMPARE(headers(window, "datasetsTable"),
                 QStringList({"ID", "Importdatum", "Importzeit", "Jahrgang", "Kommentar"}));
        // Only the first seven headers are compared; columns that follow them are left open.
        QCOMPARE(headers(window, "electivesTable").mid(0, 7),
                 QStringList({"ID", "Nachname", "Vorname", "Geburtsdatum", "Geschlecht", "Wahlen",
                              "Schienen"}));
        QVERIFY(headers(window, "coursesTable").contains("Lehrkraft"));
        QStringList menus;
        // The actions of a menu bar stand for its menus, from left to right. The "&" in a text
        // marks the shortcut letter and belongs to what is compared.
        for (QAction* menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"&Einstellungen", "Beispiele", "Export", "&Hilfe"}));
        QCOMPARE(child<QAction>(window, "languageAction")->text(), QString("&Sprache"));
        QCOMPARE(child<QPushButton>(window, "newDatasetButton")->text(),
                 QString("Neuer Datensatz"));
        // The texts the program keeps in English stay so.
        QCOMPARE(child<QCheckBox>(window, "careTeachersCheckBox")->text(),
                 QString("Care about Teachers"));
    }

    // Start-up and settings: a settings dialog and the warning after it.
    void settingsDialogAndItsWarning()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        // Filled while the dialog is open, because its radio button can be read only then.
        QString memoryChoice;
        ScriptedDialogs dialogs;
        // The dialog is rejected and the warning still has to come, which is why it speaks of
        // changed settings with "Wenn". Without the second answer the script would not cover it.
        dialogs
            .then([&](QDialog& dialog) {
                memoryChoice = child<QRadioButton>(dialog, "memoryRadioButton")->text();
                dialog.reject();
            })
            .then(ScriptedDialogs::click("OK"));
        // trigger() returns only after both dialogs have been answered, so their texts can be
        // checked straight away.
        child<QAction>(window, "databaseAction")->trigger();
        QCOMPARE(memoryChoice, QString("Arbeitsspeicher"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Wenn Sie die Einstellungen geändert haben, müssen Sie Norvak neu "
                         "starten!"));
    }

    // The dataset store's question before a dataset goes, and the main
    // window's note when another dataset is chosen.
    void storeQuestionAndDatasetChange()
    {
        TwoDatasetsInGerman german;
        MainWindow& window = german.window;
        ScriptedDialogs dialogs;
        // Chosen by the standard button and not by its caption, so the answer does not depend on
        // how "No" is translated.
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No));
        // Column 0 of a dataset's row is the one that asks for its deletion. The ID=2 in the
        // question comes from the dataset in that row, not from the row number.
        window.editDataset(rowOf(window, 2), 0);
        QCOMPARE(dialogs.lastPrompt().title, QString("Datensatz löschen"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Bitte stellen Sie sicher, dass gerade niemand sonst mit diesem "
                         "Datensatz arbeitet. Wer es dennoch tut, verliert seine Änderungen, "
                         "wenn der Datensatz gelöscht wird.\nMöchten Sie den Datensatz mit ID=2 "
                         "jetzt löschen?"));

        // The same script takes a further answer after the first has been used, and lastPrompt()
        // then gives the newer box.
        dialogs.then(ScriptedDialogs::click("OK"));
        // Dataset 2 is still listed because the question was answered with No. Selecting its row
        // is what changes the current dataset and brings up the note.
        child<QTableWidget>(window, "datasetsTable")->selectRow(rowOf(window, 2));
        QCOMPARE(window.currentDataset, 2);
        QCOMPARE(dialogs.lastPrompt().text, QString("Datensatz gewechselt."));
    }

    // Texts a German planner read wrong before: each says what it means.
    void plannersWording_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("disambiguation");
        QTest::addColumn<QString>("german");
        // Adds one text under the name "context: source". Both go in as arguments, so a %1 within
        // them is not taken for a format. An empty disambiguation means that the text has none.
        const auto row = [](const char* context, const char* source, const char* disambiguation,
                            const char* german) {
            QTest::addRow("%s: %s", context, source)
                << QString::fromLatin1(context) << QString::fromUtf8(source)
                << QString::fromLatin1(disambiguation) << QString::fromUtf8(german);
        };
        row("QMainWindow",
            "Select max allowed lower number than average of students for subjects with %1 hours:",
            "",
            "Höchstens erlaubte Abweichung unter dem Durchschnitt (in Schülern) für Fächer mit %1 "
            "Stunden wählen:");
        // The source has to match the program's text to the letter, line break included. Qt gives
        // back the source itself when it finds no translation, so a row with a changed text fails
        // by showing English.
        row("QMainWindow", "Select max higher than average of students:\n-1 is default value", "",
            "Höchstens erlaubte Abweichung über dem Durchschnitt (in Schülern) wählen:\n-1 = "
            "übergeordneten Wert verwenden");
        // The same English source has two meanings, told apart by the context alone: here a
        // dataset is created, in QMainWindow it is copied. duplicationInGerman sees both on the
        // screen.
        row("DatabaseTools", "Creating Timetable...", "", "Datensatz wird angelegt...");
        row("QMainWindow", "Creating Timetable...", "", "Datensatz wird kopiert...");
        row("ExampleGeneratorDialog", "Subjects that can be selected: ", "", "Höchstens wählbar: ");
        row("QMainWindow", "Export Hours", "", "Stundenzahl für den Kurs42-Export");
        // Qt looks the disambiguation up along with context and source, so "Menu" has to be given
        // exactly as the program gives it.
        row("QMainWindow", "Update Seed", "Menu", "Startwert (Seed) fortschreiben");
        // The texts are compared before any value is filled in, so the placeholders have to be
        // present in the German too.
        row("DatabaseTools", "Impossible. Teacher %1 is 2 times fixed in line %2.", "",
            "Nicht lösbar: Die Lehrkraft %1 ist zweimal in Schiene %2 fixiert.");
        row("QObject", "Impossible. There is already a tag with that name.", "",
            "Nicht möglich: Es gibt bereits ein Merkmal mit diesem Namen.");
        row("ImportKurs42Dialog", "%1 is not a valid hour value. It is changed to value 1.", "",
            "%1 ist keine gültige Stundenzahl. Der Wert wird auf 1 gesetzt.");
        row("StudentsNotTogetherDialog", "Accept", "", "Übernehmen");
        row("QMainWindow", "Desire", "", "Wunschkurs");
        row("ImportUntisDialog", "Untis is a timetabling software made by Untis GmbH (Austria).",
            "", "Untis ist eine Stundenplansoftware der Untis GmbH (Österreich).");
        row("ImportLuPODialog", "LuPO is a students planning software of NRW (Germany).", "",
            "LuPO ist eine Software zur Schullaufbahnplanung aus NRW.");
        row("ImportKurs42Dialog", "Year name %1 is too large.", "",
            "Die Jahrgangsbezeichnung %1 ist zu lang.");
        row("ImportNorvakDialog", "Duplicat Student %1 %2 %3.", "",
            "Schüler %1 %2 %3 ist doppelt vorhanden.");
        // German puts %2 before %1. That is allowed because arg() goes by the number and not by
        // the position: 12 files in "backup" read "Im Sicherungsverzeichnis backup liegen 12
        // Dateien."
        row("QObject", "%1 files in backup folder %2.", "",
            "Im Sicherungsverzeichnis %2 liegen %1 Dateien.");
        row("QMainWindow", "Duplicate", "comment of the copy", "Kopie");
        row("ImportOrvoDialog", "Import a custom Orvo activities csv file", "",
            "Eine benutzerdefinierte CSV-Datei mit Orvo-Aktivitäten importieren");
        row("ImportNorvakDialog", "%1 fields found. Expected 5 fields in line %2.", "",
            "Falsche Feldanzahl in Zeile %2: %1 statt 5.");
    }
    void plannersWording()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, disambiguation);
        QFETCH(QString, german);
        SettingsRecords settings;
        speakGerman();
        // Used only if the column is not empty. Otherwise a null pointer is passed below, which is
        // what tr() passes for a text without a disambiguation.
        const QByteArray disambiguation8 = disambiguation.toLatin1();
        QCOMPARE(QCoreApplication::translate(
                     context.toLatin1().constData(), source.toUtf8().constData(),
                     disambiguation.isEmpty() ? nullptr : disambiguation8.constData()),
                 german);
    }

    // A duplication's two progress dialogs say what each does, and the copy's
    // comment reads as German.
    void duplicationInGerman()
    {
        TwoDatasetsInGerman german;
        MainWindow& window = german.window;
        ScriptedDialogs dialogs;
        // The answer has the form of ID and year name, and so picks the second dataset of the two.
        dialogs.then(ScriptedDialogs::enterText("2 - Q2"));
        // Has to be in place before the click, because both progress dialogs come and go while the
        // click is being handled.
        ProgressWatch progress;
        child<QPushButton>(window, "duplicateButton")->click();
        QStringList progressTitles;
        for (const auto& shown : progress.dialogs())
            progressTitles << shown.title;
        QCOMPARE(progressTitles,
                 QStringList({"Datensatz wird angelegt...", "Datensatz wird kopiert..."}));
        // Datasets 1 and 2 exist already, so the copy gets ID 3.
        const int row = rowOf(window, 3);
        QVERIFY(row >= 0);
        // Column 4 holds the comment, by the headers checked in tabsTablesAndMenus.
        QCOMPARE(child<QTableWidget>(window, "datasetsTable")->item(row, 4)->text(),
                 QString("Kopie"));
    }

    // Dataset editing: the student edits start with the German field
    // names, and a student who is there already is refused in German.
    void addingAStudentTwice()
    {
        DatabaseFixture database;
        DatasetBuilder dataset(1, "Q1");
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        auto* lastName = child<QLineEdit>(window, "lastNameEdit");
        // The field shows its own name until something is typed, so this text has to be translated
        // like a label.
        QCOMPARE(lastName->text(), QString("Nachname"));
        lastName->setText("Lang");
        child<QPushButton>(window, "addStudentButton")->click();
        // Created between the two clicks, so the prompt checked below can only come from the
        // second. The fields are not filled in again; the refusal shows that the second click used
        // the same name.
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        child<QPushButton>(window, "addStudentButton")->click();
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Nicht möglich: Es gibt bereits einen Schüler mit diesem Namen."));
        // One row and not two: the refusal leaves the table as the first click made it.
        QCOMPARE(child<QTableWidget>(window, "studentsTable")->rowCount(), 1);
    }

    // The generate action's own lines and the generation model's check.
    void generationLog()
    {
        DatabaseFixture database;
        DatasetBuilder dataset(1, "Q1");
        HoursRow hours;
        hours.hours = 2;
        // Two courses may stand in one line, so the limit does not get in the way of the two fixed
        // below.
        dataset.hours(hours).maxCoursesPerLine(2);
        dataset.subject({"Art", 2}).subject({"Math", 2});
        CourseRow art{"Art", "Art-1", "Kant", 2, "R1"};
        art.fixedLine = 1;
        CourseRow math{"Math", "Math-1", "Gauss", 2, "R2"};
        math.fixedLine = 1;
        dataset.course(art).course(math);
        dataset.studentWithElections({"Lang", "Eva", "2009-01-02", "f"}, {{"Art", 2}, {"Math", 2}});
        SettingsRecords settings;
        speakGerman();
        // Stands in for the real time, so that the log can be compared as a whole, with its
        // "10:00".
        TestClock clock;
        MainWindow window;

        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // -1 stands for no dataset, so the button answers with a message instead of starting a
        // generation.
        window.currentDataset = -1;
        child<QPushButton>(window, "generateButton")->click();
        QCOMPARE(dialogs.lastPrompt().text, QString("Kein Datensatz ausgewählt."));

        window.currentDataset = 1;
        child<QPushButton>(window, "generateButton")->click();
        // The student is named by last name, first name and date of birth, joined with
        // underscores.
        const QString twiceFixed =
            "Nicht lösbar: Der Schüler Lang_Eva_2009-01-02 ist zweimal in Schiene 1 fixiert.\n";
        // The whole output is compared, not just searched: the starting line, the empty line and
        // the message, which appears twice.
        QCOMPARE(child<QTextEdit>(window, "outputEdit")->toPlainText(),
                 "Generieren gestartet um 10:00\n\n" + twiceFixed + twiceFixed);
    }

    // The own csv import: its dialog, its log, and the year name the
    // rebuild asks for afterwards.
    void importDialogAndLog()
    {
        DatabaseFixture database;
        QTemporaryDir dir;
        // Both files name the same student, one separated by commas and the other by semicolons.
        // The log has to count her once, so the import has to read both forms and recognise her in
        // the second.
        CsvFiles::write(dir.path(), "Students.csv", {"1,Ölz,Anna,2008-01-01,w"});
        CsvFiles::write(dir.path(), "Elections.csv", {"1;Ölz;Anna;2008-01-01;Bio;3;;"});
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        QString log;
        QString yearNameLabel;
        ScriptedDialogs dialogs;
        dialogs.then(chooseAndClose(log))
            .then(ScriptedDialogs::chooseFile(dir.path()))
            .then([&](QDialog& dialog) {
                // The label is noted first, because the answer given in the next step closes the
                // dialog.
                yearNameLabel = qobject_cast<QInputDialog*>(&dialog)->labelText();
                // enterText() gives an action for a script; here it is called at once with the
                // open dialog, so that one step can both read and answer.
                ScriptedDialogs::enterText("Q2")(dialog);
            });
        child<QPushButton>(window, "importNorvakButton")->click();
        // The year name comes third, after the import dialog and the directory dialog that was
        // opened from it.
        QCOMPARE(titles(dialogs),
                 QStringList({"Import aus Norvak", "Verzeichnis öffnen", "Jahrgang"}));
        QVERIFY2(log.contains("Die Datei 'Students.csv' wird gelesen.\n") &&
                     log.contains("1 Schüler hinzugefügt.\n") &&
                     log.contains("1 Wahl hinzugefügt.\n"),
                 qPrintable(log));
        QCOMPARE(yearNameLabel, QString("Bitte geben Sie den Jahrgang (die Stufe) ein. Er wird "
                                        "für den Orvo-Export benötigt."));
    }

    // A foreign import: the Orvo dialog, its file dialog and its log.
    void foreignImportDialogAndLog()
    {
        DatabaseFixture database;
        QTemporaryDir dir;
        // The header is passed along because this file has columns of its own. The first line has
        // a student but no teacher, the second a teacher but no student, and the log reports one
        // course for the two.
        CsvFiles::write(dir.path(), "Q1.csv", {"Smith,Math,,,3", ",Math,Miller,M-GK1,3"},
                        "\"Students Sets\",\"Subject\",\"Teachers\",\"Activity Tags\",\"Total "
                        "Duration\",\"Split Duration\",\"Min Days\",\"Weight\",\"Consecutive\","
                        "\"Comments\"");
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        QString log;
        ScriptedDialogs dialogs;
        // Here a file is chosen by its full path, where the program's own import takes a
        // directory.
        dialogs.then(chooseAndClose(log)).then(ScriptedDialogs::chooseFile(dir.filePath("Q1.csv")));
        child<QPushButton>(window, "importOrvoButton")->click();
        // There is no third dialog for the year name: this import takes it from the file, as the
        // log line below shows.
        QCOMPARE(titles(dialogs), QStringList({"Import aus Orvo", "Datei öffnen"}));
        // The year name is the file's name without its ending, "Q1.csv" giving 'Q1', and the
        // comment is the directory it lies in. The path changes with each run and is therefore put
        // together from dir.
        QVERIFY2(
            log.contains("Die Datei '" + dir.filePath("Q1.csv") + "' wird gelesen.\n") &&
                log.contains("1 Kurs hinzugefügt.\n") &&
                log.contains("Jahrgang 'Q1' und Kommentar '" + dir.path() + "' hinzugefügt.\n"),
            qPrintable(log));
    }

    // The example generator: its menu, its dialog, and the year name and
    // comment of the dataset it makes.
    void exampleGenerator()
    {
        DatabaseFixture database;
        SettingsRecords settings;
        speakGerman();
        MainWindow window;
        ScriptedRandom random({}, true);
        auto* menu = child<QMenu>(window, "examplesMenu");
        QCOMPARE(menu->title(), QString("Beispiele"));
        // value(0) gives a null pointer for an empty menu, so the check below fails cleanly where
        // at(0) would stop the program.
        QAction* entry = menu->actions().value(0);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString("Beispielgenerator"));
        ScriptedDialogs dialogs;
        dialogs.then([](QDialog& shown) {
            static_cast<ExampleGeneratorDialog&>(shown).generateExampleButton->click();
        });
        entry->trigger();
        // The generator's own dialog is still the last prompt, so no message followed the click on
        // its button.
        QCOMPARE(dialogs.lastPrompt().title, QString("Beispielgenerator"));
        auto* datasets = child<QTableWidget>(window, "datasetsTable");
        // The database held no dataset before, so the example gets ID 1.
        const int row = rowOf(window, 1);
        QVERIFY(row >= 0);
        QCOMPARE(datasets->item(row, 3)->text(), QString("Beispiel"));
        // The kinds of subject are translated within the comment while their counts stay in the
        // same order: 2, 8, 0 and 1.
        QCOMPARE(datasets->item(row, 4)->text(),
                 QString("2 Pflicht, 8 Wahlpflicht, 0 Wahl, 1 Zusatz"));
    }
};

NORVAK_TEST_MAIN(GermanTest)
#include "tst_german.moc"
