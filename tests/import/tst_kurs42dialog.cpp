// The Kurs42 import as a user runs it: the dialog, the directory choice, the
// six files in their order, one transaction, and what the database holds.
#include "import/ImportKurs42Dialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Rows = QList<QStringList>;

// A small blocking as Kurs42 exports it: two students, an advanced course
// fixed in two lines, a basic course and one course kind without courses.
void writeExport(const QString& dir)
{
    // The last argument replaces the header line, which the readers do not treat as data. The
    // apostrophe in O'Neil and the "ë" in Zoë follow the names through SQL texts and file
    // encoding.
    CsvFiles::write(dir, "Schueler.txt",
                    {"11;2;w;Q1;Q1a;O'Neil;Zoë;-1;2008-01-02;;;;;;0",
                     "12;2;m;Q1;Q1a;Berg;Ole;-1;2008-03-04;;;;;;0"},
                    "\"IdNr\";\"Status\";\"Geschlecht\"");
    // The "--" for teacher and room means none and arrives in the database as an empty text. The
    // kinds LK and GK decide below which hours an election gets.
    CsvFiles::write(dir, "Kurse.txt",
                    {"1;\"D\";\"D-LK1\";\"Kant\";5;\"R1\";\"LK\";0",
                     "2;\"M\";\"M-GK1\";\"--\";3;\"--\";\"GK\";0"});
    // LK1 takes the 5 hours of the LK course in D; GKS and AB3 take the 3 hours of the GK course
    // in M. Sp has no VTF course, so that election falls back to 3 hours and is named in the log.
    CsvFiles::write(dir, "Fachwahlen.txt",
                    {"O'Neil;Zoë;2008-01-02;w;D;LK1;;0;0", "O'Neil;Zoë;2008-01-02;w;M;GKS;;0;0",
                     "Berg;Ole;2008-03-04;m;M;AB3;;0;0", "Berg;Ole;2008-03-04;m;Sp;VTF;;0;0"});
    CsvFiles::write(dir, "Kursbelegung.txt",
                    {"O'Neil;Zoë;2008-01-02;w;D-LK1", "Berg;Ole;2008-03-04;m;M-GK1"});
    CsvFiles::write(dir, "Blockplan.txt", {"0;D-LK1;1", "1;D-LK1;1", "3;M-GK1;1"});
    CsvFiles::write(dir, "Blockung.txt",
                    {"Jahrgang=Q1", "Jahr=2024/25", "Abschnitt=1", "Bezeichnung=O'Test"},
                    "[Blockung]");
}

} // namespace

// Drives the dialog from outside, with scripted answers in place of the user, and then reads the
// log and the tables. Each importing test has its own DatabaseFixture, so the new dataset has the
// id 1 and its tables start with table_1_.
class Kurs42DialogTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    void showsItsWidgets()
    {
        ImportKurs42Dialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Import from Kurs42"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(),
                 QString("Kurs42 is a course planning software of NRW (Germany) written by the "
                         "Kurs42 team. https://www.kurs42.de\nPlease select a directory with the "
                         "Kurs42 export files.\nKurs42 -> Im/Export -> Export in Textdateien -> "
                         "Blockung exportieren"));
        QCOMPARE(dialog.chooseButton->text(), QString("Choose Directory"));
        QCOMPARE(dialog.closeButton->text(), QString("Close"));
        QVERIFY(!dialog.pathEdit->isEnabled());
        QVERIFY(dialog.logEdit->isReadOnly());
    }

    void cancelledChoiceImportsNothing()
    {
        DatabaseFixture db;
        ImportKurs42Dialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(dialogs.prompts().first().title, QString("Open Directory"));
        QCOMPARE(ImportTexts::datasetCount(), 0);
        // Not even the log header is written when the choice is cancelled.
        QVERIFY(dialog.logEdit->toPlainText().isEmpty());
    }

    void importsTheSixFilesInTheirOrder()
    {
        DatabaseFixture db;
        TestClock clock;
        QTemporaryDir dir;
        writeExport(dir.path());
        ImportKurs42Dialog dialog;
        ScriptedDialogs dialogs;
        // The first action belongs to the import dialog itself; the directory choice opens inside
        // its click and takes the second. The window is closed without the Close button and must
        // store its geometry all the same.
        dialogs
            .then([&](QDialog& shown) {
                QTest::mouseClick(static_cast<ImportKurs42Dialog&>(shown).chooseButton,
                                  Qt::LeftButton);
                shown.close();
            })
            .then(ScriptedDialogs::chooseFile(dir.path()));
        Dialogs::exec(dialog);
        QVERIFY(!settings.importKurs42Geometry.isEmpty());

        // The order of the blocks matters, because later files look up what earlier ones brought
        // in: elections need the courses' hours, desired courses need students and courses. The
        // block plan appears twice, once for the search for "-LK" and once for the fixed lines.
        // Its 3 fixings belong to two courses.
        QCOMPARE(dialog.logEdit->toPlainText(),
                 ImportTexts::logHeader() +
                     "Reading file 'Schueler.txt'.\n2 students added.\n\n"
                     "Reading file 'Kurse.txt'.\n2 courses added.\n"
                     "2 subjects (by hours) added.\n\n"
                     "Reading file 'Fachwahlen.txt'.\n"
                     "Missing 'Kursart'=VTF. Hours are set to 3.\n"
                     "1 subjects (by hours) added.\n4 Electives added.\n2 hours added.\n\n"
                     "Reading file 'Kursbelegung.txt'.\n2 desired courses added.\n\n"
                     "Reading file 'Blockplan.txt'.\nFound LK.\n"
                     "Reading file 'Blockplan.txt'.\n0 courses didn't got a fixed line.\n"
                     "3 courses got a fixed line.\n\n"
                     "Reading file 'Blockung.txt'.\n"
                     "Year name Q1 and comment 2024/25 - 1 - O'Test added.\n\n");
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent"),
                 Rows{QStringList({"Q1", "2024/25 - 1 - O'Test"})});
        // The ids 11 and 12 come from the file and are not assigned by the database.
        QCOMPARE(SqlRows::query("SELECT id, lastName, firstName, birthday, sex FROM "
                                "table_1_students ORDER BY id"),
                 Rows({{"11", "O'Neil", "Zoë", "2008-01-02", "w"},
                       {"12", "Berg", "Ole", "2008-03-04", "m"}}));
        // The five -1 values are what the import writes for limits that the file does not have. A
        // second fixed line of 0 means none, as for M-GK1.
        QCOMPARE(
            SqlRows::query("SELECT id, subject, course, teacher, hours, room, tag, "
                           "minStudents, maxStudents, minStudentsInternal, "
                           "maxStudentsInternal, sameStartingTime, fixedLine, fixedLine2 "
                           "FROM table_1_courses ORDER BY id"),
            Rows({{"1", "D", "D-LK1", "Kant", "5", "R1", "LK", "-1", "-1", "-1", "-1", "-1", "1",
                   "2"},
                  {"2", "M", "M-GK1", "", "3", "", "GK", "-1", "-1", "-1", "-1", "-1", "2", "0"}}));
        // D is marked for two lines because its course D-LK1 has a second fixing. Sp has no course
        // and exists just because of Ole's election.
        QCOMPARE(SqlRows::query("SELECT subject, hours, maxPerLine, allocateTwoLines, "
                                "forceDesires, minStudents, maxStudents, maxLower, maxHigher FROM "
                                "table_1_subjects ORDER BY id"),
                 Rows({{"D", "5", "0", "1", "0", "-1", "-1", "-1", "-1"},
                       {"M", "3", "0", "0", "0", "-1", "-1", "-1", "-1"},
                       {"Sp", "3", "0", "0", "0", "-1", "-1", "-1", "-1"}}));
        // Desires are filled in afterwards from Kursbelegung.txt, so the two elections without an
        // entry there keep an empty text.
        QCOMPARE(SqlRows::query("SELECT lastName, firstName, birthday, subject, hours, tag, "
                                "desire FROM table_1_elections ORDER BY id"),
                 Rows({{"O'Neil", "Zoë", "2008-01-02", "D", "5", "LK1", "D-LK1"},
                       {"O'Neil", "Zoë", "2008-01-02", "M", "3", "GKS", ""},
                       {"Berg", "Ole", "2008-03-04", "M", "3", "AB3", "M-GK1"},
                       {"Berg", "Ole", "2008-03-04", "Sp", "3", "VTF", ""}}));
        // There is one row for each of the hours values 5 and 3 that occur. They differ in how the
        // hours are split, "2+2+1" against "2+1", and in the suffix.
        QCOMPARE(
            SqlRows::query("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                           "maxCourseConflicts, minStudents, maxStudents, maxLower, "
                           "maxHigher, prefix, suffix, export, export2 FROM table_1_hours "
                           "ORDER BY id"),
            Rows({{"5", "5", "3", "0", "999", "10", "35", "15", "15", "", "-LK", "2+2+1", "5"},
                  {"3", "3", "15", "0", "999", "10", "35", "15", "15", "", "-GK", "2+1", "3"}}));
    }

    // A second course with the id of the first fails when it runs: shown at
    // once, and everything else is committed.
    void failingStatementIsShownAndTheOthersCommitted()
    {
        DatabaseFixture db;
        QTemporaryDir dir;
        // Lines one and two share the id 1, so the insert of M2 breaks the key. M3 stands behind
        // it to show that the run goes on after the failure.
        CsvFiles::write(dir.path(), "Kurse.txt",
                        {"1;M;M1;T;3;R;GK;0", "1;M;M2;T;3;R;GK;0", "2;M;M3;T;3;R;GK;0"});
        ImportKurs42Dialog dialog;
        ScriptedDialogs dialogs;
        // One Ok is scripted, for the one failing statement.
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        const Prompt box = dialogs.lastPrompt();
        QCOMPARE(box.title, QString("Norvak"));
        QVERIFY2(box.text.startsWith("SQL-Error: ") &&
                     box.text.contains("'M', 'M2', 'T', 3, 'R', 'GK'"),
                 qPrintable(box.text));
        QCOMPARE(SqlRows::column("SELECT course FROM table_1_courses ORDER BY id"),
                 QStringList({"M1", "M3"}));
        // The reader counts lines when it makes the statements, before they run, so M2 is included
        // although it is not stored.
        QVERIFY(dialog.logEdit->toPlainText().contains("3 courses added.\n"));
    }

    // The same course line a thousand times: the first duplicate is shown,
    // the other 998 only counted in the log, and the first course committed.
    void repeatedLineGivesOneBoxAndACount()
    {
        DatabaseFixture db;
        QTemporaryDir dir;
        // Of 1000 equal inserts the first succeeds and 999 fail on the same id.
        CsvFiles::write(dir.path(), "Kurse.txt", QStringList(1000, "1;M;M1;T;3;R;GK;0"));
        ImportKurs42Dialog dialog;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()))
            .then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        // A generous upper limit, meant to catch a run that becomes far slower with many failures.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        // The two prompts are the directory choice and a single error box.
        QCOMPARE(dialogs.prompts().size(), 2);
        const Prompt box = dialogs.lastPrompt();
        QCOMPARE(box.title, QString("Norvak"));
        QVERIFY2(box.text.startsWith("SQL-Error: ") && box.text.count("SQL-Error: ") == 1,
                 qPrintable(box.text));
        QCOMPARE(SqlRows::column("SELECT course FROM table_1_courses"), QStringList({"M1"}));
        const QString log = dialog.logEdit->toPlainText();
        QVERIFY2(log.contains("1000 courses added.\n"), qPrintable(log.left(500)));
        // 1000 statements less the stored one and the one shown in the box leave 998 in the log.
        // The closing line counts the boxed one too and says 999.
        QCOMPARE(log.count("SQL-Error: "), 998);
        QVERIFY2(log.endsWith("\n\nFailed statements: 999\n"), qPrintable(log.right(300)));
    }
};

NORVAK_TEST_MAIN(Kurs42DialogTest)
#include "tst_kurs42dialog.moc"
