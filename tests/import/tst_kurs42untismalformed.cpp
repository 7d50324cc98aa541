// Kurs42 and Untis files that are no exports at all: the import gives its
// messages, does not crash, leaves the other datasets as they were and no
// dataset at all where a file is refused or no year can be chosen.
#include "import/ImportKurs42Dialog.h"
#include "import/ImportUntisDialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Feeds broken Kurs42 and Untis files to the two import dialogs and checks the log and the
// database afterwards. The data rows name a format, what stands in each file's place and the texts
// the log must hold. The test then sets up a bystander dataset, writes the files, runs the import
// through importThroughDialog() and compares dataset 1 and the dataset count. A row's newRows
// drives both the script and the checks: 0 or more means that dataset 2 must exist, and that an
// Untis import has a year choice to accept.
const QStringList kurs42Files{"Schueler.txt",     "Kurse.txt",     "Fachwahlen.txt",
                              "Kursbelegung.txt", "Blockplan.txt", "Blockung.txt"};
const QStringList untisFiles{"GPU015.TXT"};

// Decides how the test fills each file name of the format. File writes the row's content there.
// Directory makes a directory of that name, so the path exists but cannot be opened as a file.
enum class Place { Missing, File, Directory };

// Runs one import through its dialog; an Untis import that reaches the
// year choice takes the preselected year.
QString importThroughDialog(const QString& format, const QString& directory, bool yearChoice)
{
    // The answers have to be queued before the click, because mouseClick() returns after the
    // button's handler has run, with the import's dialogs already answered. The log can therefore
    // be read straight after it.
    ScriptedDialogs dialogs;
    dialogs.then(ScriptedDialogs::chooseFile(directory));
    // Kurs42 returns from this branch, so yearChoice has no effect on it.
    if (format == "Kurs42") {
        ImportKurs42Dialog dialog;
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        return dialog.logEdit->toPlainText();
    }
    // Queued just for rows that expect a dataset; a file refused earlier would leave this answer
    // unused.
    if (yearChoice)
        dialogs.then(ScriptedDialogs::accept());
    ImportUntisDialog dialog;
    QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
    return dialog.logEdit->toPlainText();
}

} // namespace

// Lets QTest hold a Place in a data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Place)

class Kurs42UntisMalformedTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    // QTest runs this before each test function and each data row, so the global pointer is set
    // before a dialog is made.
    void init() { currentSettings = &settings; }

    void malformedFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<Place>("place");
        QTest::addColumn<QByteArray>("content"); // of every file of the format
        // Each text must occur somewhere in the log; their order is not checked.
        QTest::addColumn<QStringList>("logTexts");
        QTest::addColumn<int>("newRows"); // -1: no dataset is left
        // section(' ', 2) drops the first two words of the expected message, as "a b c d" becomes
        // "c d", so the row does not depend on them.
        QTest::newRow("Kurs42 binary junk")
            << "Kurs42" << Place::File << CsvFiles::junk()
            << QStringList{ImportTexts::notUtf8(1, "Schueler.txt").section(' ', 2)} << -1;
        // A lone byte FC is no valid UTF-8. It stands in the second line, and this message counts
        // the header, hence 2.
        QTest::newRow("Kurs42 Windows-1252")
            << "Kurs42" << Place::File << QByteArray("Name\nJ\xFCrgen;x\n")
            << QStringList{ImportTexts::notUtf8(2, "Schueler.txt")} << -1;
        // Empty files open and read normally, so the log runs through to the end. Year name and
        // comment are empty, which gives the double spaces in the expected text.
        QTest::newRow("Kurs42 empty files")
            << "Kurs42" << Place::File << QByteArray()
            << QStringList{"Reading file 'Schueler.txt'.\n0 students added.\n\n",
                           "Reading file 'Fachwahlen.txt'.\n0 Electives added.\n0 hours added.\n\n",
                           "No LK found.\n",
                           "Year name  and comment  added.\n\n" + ImportTexts::noDataLine()}
            << -1;
        // Blockplan.txt is reported twice because the import tries to open it twice, before and
        // after the search for an LK.
        QTest::newRow("Kurs42 directories in the files' places")
            << "Kurs42" << Place::Directory << QByteArray()
            << QStringList{"Can't open file 'Schueler.txt'.\nCan't open file 'Kurse.txt'.\n",
                           "Can't open file 'Blockplan.txt'.\nNo LK found.\n"
                           "Can't open file 'Blockplan.txt'.\nCan't open file 'Blockung.txt'.\n" +
                               ImportTexts::noDataLine()}
            << -1;
        // The zero byte is appended on its own, since a QByteArray made from a literal ends at the
        // first zero. Zero is valid UTF-8, so the refusal is not the encoding message.
        QTest::newRow("Kurs42 zero characters")
            << "Kurs42" << Place::File << QByteArray("h\nDoe;A") + QByteArray(1, 0) + ";x\n"
            << QStringList{ImportTexts::unstorable(2, "Schueler.txt")} << -1;
        QTest::newRow("Kurs42 1 MB line")
            << "Kurs42" << Place::File << "h\n" + QByteArray(1 << 20, 'x') + "\n"
            << QStringList{"Reading file 'Kursbelegung.txt'.\nUnknown field separator in line 1. "
                           "Please report this error.\n"}
            << 0;
        // Every field empty: one student, course, subject and election of
        // empty names at 1 hour, as the files' rules make them.
        QTest::newRow("Kurs42 10000 semicolons")
            << "Kurs42" << Place::File << "h\n" + QByteArray(10000, ';') + "\n"
            << QStringList{"10001 fields found. Expected 15 fields in line 1.",
                           " is not a valid hour value. It is changed to value 1.\n",
                           "10001 fields found. Expected 7 or 8 fields in line 1.",
                           "1 courses didn't got a fixed line.\n0 courses got a fixed line.\n"}
            << 4;
        QTest::newRow("Untis binary junk")
            << "Untis" << Place::File << CsvFiles::junk()
            << QStringList{ImportTexts::notUtf8(1, "GPU015.TXT").section(' ', 2)} << -1;
        // The first line is readable and has the expected 14 fields, yet the bad byte in the
        // second one refuses the whole file.
        QTest::newRow("Untis Windows-1252")
            << "Untis" << Place::File
            << QByteArray("A,,,,Q1,,,,,,D1,,,\nJ\xFCrgen,,,,Q1,,,,,,D1,,,\n")
            << QStringList{ImportTexts::notUtf8(2, "GPU015.TXT")} << -1;
        // Without a year there is no choice to make, so -1 also keeps the accept() answer out of
        // the script.
        QTest::newRow("Untis empty file")
            << "Untis" << Place::File << QByteArray()
            << QStringList{"Reading file 'GPU015.TXT'.\n"
                           "No year found in file 'GPU015.TXT'. Nothing was imported.\n"}
            << -1;
        QTest::newRow("Untis directory in the file's place")
            << "Untis" << Place::Directory << QByteArray()
            << QStringList{"Can't open file 'GPU015.TXT'.\n"} << -1;
        QTest::newRow("Untis zero characters and a 1 MB line")
            << "Untis" << Place::File
            << QByteArray("A,,,,Q1,,,,,,D") + QByteArray(1, 0) + "1,,,\n" +
                   QByteArray(1 << 20, 'x') + "\n"
            << QStringList{ImportTexts::unstorable(1, "GPU015.TXT")} << -1;
        // 10000 separators make 10001 fields. The line is reported but not refused, and its one
        // student is the single row of dataset 2.
        QTest::newRow("Untis 10000 commas")
            << "Untis" << Place::File << QByteArray(10000, ',') + "\n"
            << QStringList{"10001 fields found. Expected 14 fields in line 1.",
                           "Line 1: Empty field 10. Please report this bug.\n"
                           "1 students added.\n0 Electives added.\n"}
            << 1;
    }

    void malformedFiles()
    {
        QFETCH(QString, format);
        QFETCH(Place, place);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, logTexts);
        QFETCH(int, newRows);

        DatabaseFixture db;
        DatasetBuilder(1).studentWithElections({"Doe", "Ann", "2008", "f"}, {{"Bio", 3}});
        // Taken before the import, so that any change to dataset 1 shows in the comparison below.
        const QStringList before = SqlRows::dump(1);
        QTemporaryDir dir;
        for (const QString& name : format == "Kurs42" ? kurs42Files : untisFiles) {
            if (place == Place::File)
                CsvFiles::writeBytes(dir.path(), name, content);
            else if (place == Place::Directory)
                QVERIFY(QDir(dir.path()).mkdir(name));
        }
        const QString log = importThroughDialog(format, dir.path(), newRows >= 0);
        // The log is cut to 3000 characters in the failure message, as some rows feed lines of 1
        // MB.
        for (const QString& text : logTexts)
            QVERIFY2(log.contains(text), qPrintable(text + " not in:\n" + log.left(3000)));
        QCOMPARE(SqlRows::dump(1), before);
        // Comes before dump(2): a failed QCOMPARE leaves the function, so dataset 2 is not read
        // unless it was counted.
        QCOMPARE(ImportTexts::datasetCount(), newRows < 0 ? 1 : 2);
        if (newRows >= 0)
            QCOMPARE(SqlRows::dump(2).size(), newRows);
    }

    // A later file that is not UTF-8 refuses what the earlier ones read.
    void laterFileNotUtf8RefusesEverything()
    {
        DatabaseFixture db;
        QTemporaryDir dir;
        CsvFiles::write(dir.path(), "Schueler.txt", {"1;2;w;Q1;Q1;Doe;Ann;-1;2008;;;;;;0"});
        // The literal is split after \xF6 because the following "e" is a hex digit and would be
        // taken into the escape.
        CsvFiles::writeBytes(dir.path(), "Fachwahlen.txt",
                             "h\nD\xF6"
                             "e;Ann;2008;w;M;GK;;0;0\n");
        CsvFiles::write(dir.path(), "Blockung.txt", {"Jahrgang=Q1"});
        const QString log = importThroughDialog("Kurs42", dir.path(), false);
        // endsWith() shows that reading stops at Fachwahlen.txt, although Blockung.txt is there
        // too. The missing Kurse.txt is merely reported and does not stop the import.
        QVERIFY2(log.endsWith("Reading file 'Schueler.txt'.\n1 students added.\n\n"
                              "Can't open file 'Kurse.txt'.\n" +
                              ImportTexts::notUtf8(2, "Fachwahlen.txt")),
                 qPrintable(log));
        QCOMPARE(ImportTexts::datasetCount(), 0);
        // No dataset existed before, so a table left over from the student already read would show
        // here.
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
NORVAK_TEST_MAIN(Kurs42UntisMalformedTest)
#include "tst_kurs42untismalformed.moc"
