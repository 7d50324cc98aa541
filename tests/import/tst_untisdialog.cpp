// The Untis import as a user runs it: the directory choice, the year
// choice, and a dataset only when a year was chosen.
#include "import/ImportUntisDialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// One line of the file with 14 fields, the year in the fifth and the courses in the eleventh.
// gpu("Abel", "Q1", "D-GK1") gives "Abel,x,,x,Q1,,,,,,D-GK1,,,". Nothing is quoted, so a comma in
// an argument would shift the fields after it.
QString gpu(const QString& student, const QString& year, const QString& courses)
{
    return QStringList{student, "x", "", "x", year, "", "", "", "", "", courses, "", "", ""}.join(
        ',');
}

// Each entry ends with a line break, so an empty string becomes a blank line that counts in the
// line numbers of the log.
void writeFile(const QString& directory, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    CsvFiles::writeBytes(directory, "GPU015.TXT", text.toUtf8());
}

// What the year dialog offered.
struct YearChoice {
    QString title;
    QString label;
    QStringList items;
    QString preselected;
    // Starts as true so that a check for a fixed list also fails if the year dialog never came up.
    bool editable = true;
};

// Records the year dialog and answers it with year (an empty year cancels).
ScriptedDialogs::Action chooseYear(YearChoice& seen, const QString& year)
{
    // seen is captured by reference and filled only when the dialog opens, so it has to outlive
    // the click that starts the import.
    return [&seen, year](QDialog& dialog) {
        // The cast is unchecked, so this action may be queued only at the place where the year
        // dialog is the next one to open.
        auto& input = static_cast<QInputDialog&>(dialog);
        // Recorded before the answer is given, since setTextValue() would overwrite the
        // preselected year.
        seen = {input.windowTitle(), input.labelText(), input.comboBoxItems(), input.textValue(),
                input.isComboBoxEditable()};
        if (year.isEmpty()) {
            input.reject();
            return;
        }
        // In a list that can't be edited this only selects an existing entry, so year has to be
        // one of the offered ones.
        input.setTextValue(year);
        input.accept();
    };
}

using Rows = QList<QStringList>;

} // namespace

class UntisDialogTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    // One directory serves all tests of the class, which is why init() has to clear the input
    // file.
    QTemporaryDir dir;

private slots:
    void init()
    {
        // Every test and data row starts with default settings. Removing a file that isn't there
        // merely returns false, so the first run needs no special case.
        settings = AppSettings();
        currentSettings = &settings;
        QFile::remove(dir.filePath("GPU015.TXT"));
    }

    void showsItsWidgets()
    {
        ImportUntisDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Import from Untis"));
        // findChild() returns the first label it finds, so a further label in the dialog could
        // change which one is checked. The text is compared letter for letter, so a change to the
        // dialog's wording has to be made here too.
        QCOMPARE(dialog.findChild<QLabel*>()->text(),
                 QString("Untis is a timetabling software made by Untis GmbH (Austria). "
                         "https://www.untis.at\nPlease select a directory with the Untis export "
                         "files.\nUntis -> File -> Im/Export -> Export TXT -> Kurswahlen der "
                         "Studenten\n\nUnits use a total differnt way of storing the data,\nso "
                         "it is impossible to import perfekt.\nPlease check carefuly.\n"));
        QCOMPARE(dialog.chooseButton->text(), QString("Choose Directory"));
        QCOMPARE(dialog.closeButton->text(), QString("Close"));
    }

    // Four students in three years, with Q1 occurring twice but offered once. The test picks Q2
    // although Q1 is preselected, so an import that ignored the choice would bring in the wrong
    // students.
    void chosenYearBecomesTheDataset()
    {
        DatabaseFixture db;
        TestClock clock;
        writeFile(dir.path(), {gpu("Abel", "Q1", "D-GK1"), gpu("Berg", "Q2", "D-LK1~D-LK2"),
                               gpu("Cato", "Q1", "E-GK1"), gpu("Dorn", "Q3", "E-GK1")});
        ImportUntisDialog dialog;
        ScriptedDialogs dialogs;
        YearChoice seen;
        // The answers are used in the order they are queued: the directory first, then the year.
        dialogs.then(ScriptedDialogs::chooseFile(dir.path())).then(chooseYear(seen, "Q2"));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);

        QCOMPARE(seen.title, QString("Norvak"));
        QCOMPARE(seen.label, QString("Please select the year that should be imported:"));
        QCOMPARE(seen.items, QStringList({"Q1", "Q2", "Q3"}));
        QCOMPARE(seen.preselected, QString("Q1"));
        QVERIFY(!seen.editable);
        // The file is read twice, once to find the years and once to import the chosen one, hence
        // the two equal lines. Only Berg is in Q2: "D-LK1~D-LK2" splits at '~' into two courses,
        // which share the subject D-LK and so count as one subject and one elective.
        QCOMPARE(dialog.logEdit->toPlainText(),
                 ImportTexts::logHeader() +
                     "Reading file 'GPU015.TXT'.\nReading file 'GPU015.TXT'.\n"
                     "1 students added.\n1 subjects (by hours) added.\n2 courses added.\n"
                     "1 Electives added.\n");
        // The chosen year is stored both as the year's name and as the comment.
        QCOMPARE(SqlRows::query("SELECT yearName, comment FROM indexTableOfContent"),
                 Rows{QStringList({"Q2", "Q2"})});
        QCOMPARE(SqlRows::query("SELECT id, lastName, firstName, birthday, sex FROM "
                                "table_1_students"),
                 Rows{QStringList({"1", "Berg", "", "", ""})});
        // The subject is the course name without its number, "D-LK1" becoming "D-LK", and each
        // course gets 5 hours.
        QCOMPARE(SqlRows::query("SELECT id, subject, course, hours, fixedLine FROM "
                                "table_1_courses ORDER BY id"),
                 Rows({{"1", "D-LK", "D-LK1", "5", "0"}, {"2", "D-LK", "D-LK2", "5", "0"}}));
        // Two courses of the same subject make one election, not two.
        QCOMPARE(SqlRows::query("SELECT lastName, subject, hours, tag, desire FROM "
                                "table_1_elections"),
                 Rows{QStringList({"Berg", "D-LK", "5", "", ""})});
        QCOMPARE(SqlRows::query("SELECT subject, hours FROM table_1_subjects"),
                 Rows{QStringList({"D-LK", "5"})});
    }

    // Cancelling the year choice leaves nothing: no dataset, and the log
    // of the earlier import stays.
    void cancelledYearLeavesNothing()
    {
        DatabaseFixture db;
        writeFile(dir.path(), {gpu("Abel", "EF", "D-GK1")});
        ImportUntisDialog dialog;
        dialog.logEdit->setPlainText("earlier log");
        ScriptedDialogs dialogs;
        YearChoice seen;
        // The empty year makes chooseYear() reject the dialog.
        dialogs.then(ScriptedDialogs::chooseFile(dir.path())).then(chooseYear(seen, QString()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(seen.items, QStringList{"EF"});
        // The file has already been read for its years by now, so what that reading logs must not
        // reach the widget before a year is chosen.
        QCOMPARE(dialog.logEdit->toPlainText(), QString("earlier log"));
        QCOMPARE(ImportTexts::datasetCount(), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }

    void withoutAYearNothingIsImported_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("log");
        // The file is not written in this row, so its list of lines plays no part.
        QTest::newRow("missing file")
            << false << QStringList()
            << ImportTexts::logHeader() + "Can't open file 'GPU015.TXT'.\n";
        // Both the blank line and the one with three fields are reported by number, counted from
        // 1. Neither yields a year, so the import ends with the last message.
        QTest::newRow("no usable line")
            << true << QStringList{"", "a,b,c"}
            << ImportTexts::logHeader() +
                   "Reading file 'GPU015.TXT'.\n"
                   "Unknown field separator in line 1. Please report this error.\n"
                   "Unknown field separator in line 2. Please report this error.\n"
                   "No year found in file 'GPU015.TXT'. Nothing was imported.\n";
    }

    void withoutAYearNothingIsImported()
    {
        QFETCH(bool, written);
        QFETCH(QStringList, lines);
        QFETCH(QString, log);
        DatabaseFixture db;
        TestClock clock;
        if (written)
            writeFile(dir.path(), lines);
        ImportUntisDialog dialog;
        ScriptedDialogs dialogs;
        // Only the directory choice gets an answer. The single prompt counted below shows that no
        // year dialog opens when there is no year to offer.
        dialogs.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialog.logEdit->toPlainText(), log);
        QCOMPARE(ImportTexts::datasetCount(), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }
};

NORVAK_TEST_MAIN(UntisDialogTest)
#include "tst_untisdialog.moc"
