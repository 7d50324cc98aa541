// Texts that count things: German picks the singular or the plural by the
// count ("1 Kurs", "2 Kurse"), English reads exactly as it always has
// ("1 courses added.").
#include "import/CsvFileReader.h"
#include "import/ImportDialogFrame.h"
#include "mainwindow/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/Language.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FindChild.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Installs the language as start-up does; no message may show.
void speak(const QString& language)
{
    // setLanguage is given only the application and a null pointer, so the choice has to stand in
    // currentSettings before it is called.
    currentSettings->language = language;
    // Created before the call so that a prompt such as "Translation not found." would be recorded
    // here. No answer is scripted, and the count of prompts has to stay 0.
    ScriptedDialogs noMessage;
    setLanguage(qApp, nullptr);
    QCOMPARE(noMessage.prompts().size(), 0);
}

// One subject with one elective, whose target is one course, and one with
// two courses and no electives, whose courses go.
void buildDataset()
{
    DatasetBuilder dataset(1, "Q1");
    // The two Bio courses below bear names of this pattern: "G" + "Bio" + "-" + 1 gives "GBio-1".
    HoursRow three{3};
    three.prefix = "G";
    three.suffix = "-";
    dataset.hours(three).maxCoursesPerLine(3).subject({"Math", 3}).subject({"Bio", 3});
    // One elective in Math and none in Bio. With the target maximum average of 1 that plannersRoad
    // sets, Math needs one course and Bio none, so the summary reads 1 added and 2 deleted.
    dataset.studentWithElections({"Ölz", "Anna", "2008-01-01", "w"}, {{"Math", 3}});
    dataset.course({"Bio", "GBio-1", "", 3}).course({"Bio", "GBio-2", "", 3});
}

} // namespace

// Checks the counted texts at three depths: through the main window's buttons, through importCount
// for each listed text, and through tr() for the text that also holds a name. The tests share the
// language installed in the application and currentSettings, which is why each one sets up its
// records and calls speak() before it reads a text.
class CountsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each test function, so
    // the harness is reset between the English and the German row too.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    // A planner's road: a student added with the add button, the courses
    // created from the targets, and a one-line file imported.
    void plannersRoad_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("datasetsTab");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("countLines");
        // English has no singular here: the expected texts keep "1 students" and "1 subjects",
        // because only the number is put in.
        QTest::newRow("en") << "en"
                            << "Datasets"
                            << "1 courses added and 2 courses deleted."
                            << "1 students added.\n1 subjects (by hours) added.\n1 Electives "
                               "added.\n";
        // The summary shows both German forms in one sentence: 1 takes "Kurs" and 2 takes "Kurse".
        QTest::newRow("de") << "de"
                            << "Datensätze"
                            << "1 Kurs hinzugefügt und 2 Kurse gelöscht."
                            << "1 Schüler hinzugefügt.\n1 Fach (nach Stunden) hinzugefügt.\n1 "
                               "Wahl hinzugefügt.\n";
    }
    void plannersRoad()
    {
        QFETCH(QString, language);
        QFETCH(QString, datasetsTab);
        QFETCH(QString, summary);
        QFETCH(QString, countLines);
        DatabaseFixture database;
        buildDataset();
        SettingsRecords settings;
        speak(language);
        QCOMPARE(QMainWindow::tr("Datasets"), datasetsTab); // really in that language
        // Built after speak(), since tr() gives the text of the language in force at the moment it
        // is called. Widgets made earlier would keep their old captions.
        MainWindow window;

        // Only the last name is filled in; the other fields keep what the window put there, which
        // is enough for a student to be added.
        child<QLineEdit>(window, "lastNameEdit")->setText("Lang");
        ScriptedDialogs noMessage;
        child<QPushButton>(window, "addStudentButton")->click();
        QCOMPARE(noMessage.prompts().size(), 0);
        // Anna from buildDataset and the new student make 2.
        QCOMPARE(child<QTableWidget>(window, "studentsTable")->rowCount(), 2);

        child<QSpinBox>(window, "targetMaxAverageSpinBox")->setValue(1);
        // A script of its own for this step, so that lastPrompt() below can only be the summary
        // and not a box from adding the student.
        ScriptedDialogs summaryBox;
        summaryBox.then(ScriptedDialogs::click("OK"));
        child<QPushButton>(window, "createCoursesButton")->click();
        QCOMPARE(summaryBox.lastPrompt().text, summary);

        QTemporaryDir dir;
        // This single line names a student, a subject with its hours and a choice, so the log
        // counts one of each although no other file lies in the directory.
        CsvFiles::write(dir.path(), "Elections.csv", {"1;Kern;Ben;2008-02-02;Bio;3;;"});
        QString log;
        // The answers stand in the order in which the dialogs open. The file dialog opens while
        // the first action is still running, inside its click on the choose button, and takes the
        // second answer; the year name is asked for last.
        ScriptedDialogs import;
        import
            .then([&log](QDialog& shown) {
                // The cast is unchecked, so this action has to stay the first in the script, where
                // the import dialog is the one shown.
                auto& dialog = static_cast<ImportDialogFrame&>(shown);
        dialog.chooseButton->click();
        // Copied out before the close button is clicked, because the dialog is not needed, nor
        // sure to exist, once the import has returned.
        log = dialog.logEdit->toPlainText();
        dialog.closeButton->click();
    })
            .then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::enterText("Q2"));
    child<QPushButton>(window, "importNorvakButton")->click();
    // The log also holds other lines, so the three counts are looked for as one block, in this
    // order. On failure the whole log is printed.
    QVERIFY2(log.contains(countLines), qPrintable(log));
}

    // Every counted text at one and at two, in both languages.
    void everyCountedText_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // The German texts are UTF-8 literals, german1 for a count of 1 and german2 for 2. The English
    // text needs no field, as it is worked out from the source.
    struct Text {
        const char* context;
        const char* source;
        const char* german1;
        const char* german2;
    };
    // Qt looks a translation up by context and source together, so "%n courses added." needs a row
    // for ImportKurs42Dialog and another for ImportOrvoDialog.
    const QList<Text> texts = {
        {"ImportKurs42Dialog", "%n students added.", "1 Schüler hinzugefügt.",
         "2 Schüler hinzugefügt."},
        {"ImportKurs42Dialog", "%n courses added.", "1 Kurs hinzugefügt.", "2 Kurse hinzugefügt."},
        {"ImportKurs42Dialog", "%n subjects (by hours) added.",
         "1 Fach (nach Stunden) hinzugefügt.", "2 Fächer (nach Stunden) hinzugefügt."},
        {"ImportKurs42Dialog", "%n Electives added.", "1 Wahl hinzugefügt.",
         "2 Wahlen hinzugefügt."},
        {"ImportKurs42Dialog", "%n hours added.", "1 Stundenzahl hinzugefügt.",
         "2 Stundenzahlen hinzugefügt."},
        {"ImportKurs42Dialog", "%n desired courses added.", "1 Wunschkurs hinzugefügt.",
         "2 Wunschkurse hinzugefügt."},
        {"ImportKurs42Dialog", "%n courses didn't got a fixed line.",
         "1 Kurs hat keine feste Schiene erhalten.", "2 Kurse haben keine feste Schiene erhalten."},
        {"ImportKurs42Dialog", "%n courses got a fixed line.",
         "1 Kurs hat eine feste Schiene erhalten.", "2 Kurse haben eine feste Schiene erhalten."},
        {"ImportLuPODialog", "%n hours added.", "1 Stundenzahl hinzugefügt.",
         "2 Stundenzahlen hinzugefügt."},
        {"ImportNorvakDialog", "%n tags added.", "1 Merkmal hinzugefügt.",
         "2 Merkmale hinzugefügt."},
        {"ImportNorvakDialog", "%n subjects added.", "1 Fach hinzugefügt.",
         "2 Fächer hinzugefügt."},
        {"ImportOrvoDialog", "%n courses added.", "1 Kurs hinzugefügt.", "2 Kurse hinzugefügt."},
        {"ImportUntisDialog", "%n Electives added.", "1 Wahl hinzugefügt.",
         "2 Wahlen hinzugefügt."},
        {"QMainWindow", "%n students selected the subject.", "1 Schüler hat das Fach gewählt.",
         "2 Schüler haben das Fach gewählt."},
        {"QMainWindow", "%n students", "1 Schüler", "2 Schüler"},
        {"QMainWindow", "%n courses added", "1 Kurs hinzugefügt", "2 Kurse hinzugefügt"},
        {"QMainWindow", "%n courses deleted", "1 Kurs gelöscht", "2 Kurse gelöscht"},
    };
    for (const Text& text : texts) {
        const QString source = QString::fromUtf8(text.source);
        // Each text gives two rows. "%n students" at 1 expects "1 students" and "1 Schüler", at 2
        // "2 students" and "2 Schüler". For the row's name the text is passed as an argument and
        // not as the format, so its own %n is left alone.
        for (int count : {1, 2})
            QTest::addRow("%s %s %d", text.context, text.source, count)
                << QString::fromLatin1(text.context) << source << count
                << QString(source).replace("%n", QString::number(count))
                << QString::fromUtf8(count == 1 ? text.german1 : text.german2);
    }
}
void everyCountedText()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, english);
    QFETCH(QString, german);
    SettingsRecords settings;
    // Kept in named variables so that the pointers from constData() stay valid for both
    // importCount calls.
    const QByteArray context8 = context.toLatin1();
    const QByteArray source8 = source.toUtf8();
    speak("en");
    QCOMPARE(importCount(context8.constData(), source8.constData(), count), english);
    // German follows English within one run, so this also checks that the language can be switched
    // while the program is running.
    speak("de");
    QCOMPARE(importCount(context8.constData(), source8.constData(), count), german);
}

// The one text with a count and a name: the name still takes its place.
void countBesideAName()
{
    SettingsRecords settings;
    speak("en");
    // tr() looks up the text with its placeholders and fills in %n; only then does arg() replace
    // %1. Filling in the name first would give a source text that no translation has.
    QCOMPARE(QMainWindow::tr("Subject %1 has got %n courses.", nullptr, 1).arg("Ma_3"),
             QString("Subject Ma_3 has got 1 courses."));
    speak("de");
    QCOMPARE(QMainWindow::tr("Subject %1 has got %n courses.", nullptr, 1).arg("Ma_3"),
             QString("Das Fach Ma_3 hat 1 Kurs."));
    // 3 takes the plural "Kurse", where 1 above takes "Kurs"; the name stands in the same place in
    // both.
    QCOMPARE(QMainWindow::tr("Subject %1 has got %n courses.", nullptr, 3).arg("Ma_3"),
             QString("Das Fach Ma_3 hat 3 Kurse."));
}
}
;

// The class with Q_OBJECT is defined in this .cpp, so moc's output is included at the very end,
// where the class is already known.
NORVAK_TEST_MAIN(CountsTest)
#include "tst_counts.moc"
