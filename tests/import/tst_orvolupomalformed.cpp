// Files that are no Orvo or LuPO export at all, through both dialogs: each
// gives its message, nothing crashes, and a refused file leaves no dataset
// while the dataset already there stays as it was.
#include "import/ImportLuPODialog.h"
#include "import/ImportOrvoDialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

using ImportTexts::notUtf8;

// Runs broken files through the Orvo and the LuPO dialog, which the tests drive through their
// common base class; a format other than "Orvo" gets the LuPO dialog. The first test puts the path
// into the dialog, starts the import directly and expects the exact log, no new dataset and an
// unchanged old one. The second chooses the file by a click and covers odd files that are imported
// all the same, with their messages, year name and number of elections. In both, "in.csv" is
// written anew for each data row.
std::unique_ptr<ImportDialogFrame> dialogFor(const QString& format)
{
    if (format == QLatin1String("Orvo"))
        return std::make_unique<ImportOrvoDialog>();
    return std::make_unique<ImportLuPODialog>();
}

// A complete data line that yields one election. Its last field, Q1, becomes the year name. It has
// no line end, so the cases can put something before or after it.
const QString lupoLine = QStringLiteral("Doe|Ann|2008|2026|1|M|-|LK|-|-|-|5|-|-|-|Q1");

} // namespace

class OrvoLuPOMalformedTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir dir;

private slots:
    void init() { currentSettings = &settings; }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("content"); // of in.csv
        // A placeholder is needed because the data is laid out apart from the test that replaces
        // it, in the path as well as in the expected log.
        QTest::addColumn<QString>("chosen");     // the path, "@" for the temporary directory
        QTest::addColumn<QString>("log");        // after the header, "@" as above
        const QString file = "@/in.csv";
        // These cases must give the same message in both formats, as they fail before the columns
        // matter.
        for (const char* format : {"Orvo", "LuPO"}) {
            const QByteArray name(format);
            QTest::newRow(name + ": binary junk")
                << format << CsvFiles::junk() << file << notUtf8(1, file);
            QTest::newRow(name + ": Windows-1252")
                << format << QByteArray("Sch\xFCler|a,b\nok\nM\xFCller\n") << file
                << notUtf8(1, file);
            QTest::newRow(name + ": Windows-1252 after UTF-8 lines")
                << format << QByteArray("h,h\nMüller\nM\xFCller,Math\n") << file
                << notUtf8(3, file);
            // in.csv is still written, but the path points elsewhere.
            QTest::newRow(name + ": missing file")
                << format << QByteArray() << QString("@/missing.csv")
                << QString("Can't open file '@/missing.csv'.\n");
            QTest::newRow(name + ": a directory in the file's place")
                << format << QByteArray() << QString("@") << QString("Can't open file '@'.\n");
            const QString empty = "Reading file '" + file + "'.\n" + ImportTexts::noDataLine();
            QTest::newRow(name + ": empty file") << format << QByteArray() << file << empty;
            // One header for both formats: it has the eight commas Orvo asks for, so no message
            // about the separator joins the expected log. The line end after it does not start a
            // data line.
            QTest::newRow(name + ": header only")
                << format << QByteArray("a,b,c,d,e,f,g,h,i|a|a|a|a|a|a|a|a|a|a\r\n") << file
                << empty;
        }
        // Without a line end all 5000 characters are the header, which leaves no data, just as in
        // an empty file.
        QTest::newRow("Orvo: binary-looking text without line ends")
            << "Orvo" << QByteArray(5000, ';') << file
            << "Reading file '" + file + "'.\n" + ImportTexts::noDataLine();
        // A zero character refuses the whole file, wherever it stands.
        QTest::newRow("Orvo: zero characters")
            << "Orvo"
            << "a,b,c,d,e,f,g,h,i\nDoe," + QByteArray(1, 0) + "\nRoe,Math\n"
            << file << ImportTexts::unstorable(2, file);
        // The zero is appended as a byte array because a zero inside a plain string literal would
        // end the text there. The header's content is not stored, but it is checked like the data
        // lines.
        QTest::newRow("Orvo: a zero character in the header")
            << "Orvo"
            << "a;b;c;d;e;f;g;h;i" + QByteArray(1, 0) + "\nDoe;Math;;;3\n"
            << file << ImportTexts::unstorable(1, file);
        // A zero is valid UTF-8, so the message is the one for text that can't be stored.
        QTest::newRow("Orvo: a header of zero characters")
            << "Orvo" << QByteArray(4, 0) + "\nDoe,Math,,,3\n"
            << file << ImportTexts::unstorable(1, file);
        QTest::newRow("LuPO: zero characters")
            << "LuPO"
            << "h\n" + lupoLine.toUtf8() + QByteArray(1, 0) + "\n" + lupoLine.toUtf8() << file
            << ImportTexts::unstorable(2, file);
    }

    void refusedFiles()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, content);
        QFETCH(QString, chosen);
        QFETCH(QString, log);

        DatabaseFixture db;
        TestClock clock;
        DatasetBuilder(1).student({"Doe", "Ann", "2008", "f"}).subject({"Bio", 3});
        // Taken before the import, to be compared with the state after it.
        const QStringList before = SqlRows::dump(1);
        CsvFiles::writeBytes(dir.path(), "in.csv", content);
        const auto dialog = dialogFor(format);
        // A path that names no file cannot come from the file dialog.
        dialog->pathEdit->setText(QString(chosen).replace('@', dir.path()));
        dialog->importData();

        // The whole log is compared, so an extra message would fail the test as well.
        QCOMPARE(dialog->logEdit->toPlainText(),
                 ImportTexts::logHeader() + QString(log).replace('@', dir.path()));
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList{"1"});
        // The eight tables belong to dataset 1; more would mean that a refused import left tables
        // behind.
        QCOMPARE(SqlRows::datasetTables().size(), 8);
        QCOMPARE(SqlRows::dump(1), before);
    }

    void importedAnyway_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("logTexts");
        QTest::addColumn<QString>("yearName");
        QTest::addColumn<int>("elections");
        const QByteArray megabyte(1 << 20, 'x');
        // A data line, however short, is imported with its dataset.
        QTest::newRow("Orvo: a line without enough columns")
            << "Orvo" << QByteArray("a,b,c,d,e,f,g,h,i\nDoe\n")
            << QStringList{"0 Electives added.\n"} << "in" << 0;
        // The name is reported as too large and the election is still made, so length alone does
        // not reject a row.
        QTest::newRow("Orvo: a line of a megabyte")
            << "Orvo"
            << "a,b,c,d,e,f,g,h,i\n" + megabyte + ",Math,,,3\n"
            << QStringList{"Name " + QString::fromLatin1(megabyte) + " is too large.\n",
                           "1 Electives added.\n"}
            << "in" << 1;
        // The long text runs straight into the first field, which becomes the megabyte followed by
        // "Doe". The year name comes from the line's last field and not from the file name as with
        // Orvo.
        QTest::newRow("LuPO: a line of a megabyte")
            << "LuPO"
            << "h\n" + megabyte + lupoLine.toUtf8() + "\n"
            << QStringList{"Name " + QString::fromLatin1(megabyte) + "Doe is too large.\n",
                           "1 Electives added.\n"}
            << "Q1" << 1;
    }

    void importedAnyway()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, logTexts);
        QFETCH(QString, yearName);
        QFETCH(int, elections);

        // Starts without datasets, so the import creates number 1.
        DatabaseFixture db;
        CsvFiles::writeBytes(dir.path(), "in.csv", content);
        const auto dialog = dialogFor(format);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.filePath("in.csv")));
        QElapsedTimer timer;
        // The click returns after the import is done, so the time covers reading and storing. The
        // 20 seconds are a generous bound that catches work growing far faster than the line's
        // length.
        timer.start();
        QTest::mouseClick(dialog->chooseButton, Qt::LeftButton);
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));

        const QString log = dialog->logEdit->toPlainText();
        // A failure prints 2000 characters at most, as the log can hold the name of a megabyte.
        for (const QString& text : logTexts)
            QVERIFY2(log.contains(text), qPrintable(log.left(2000)));
        QCOMPARE(DatabaseFixture::scalar("SELECT yearName FROM indexTableOfContent").toString(),
                 yearName);
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_elections").toInt(),
                 elections);
    }
};

NORVAK_TEST_MAIN(OrvoLuPOMalformedTest)
#include "tst_orvolupomalformed.moc"
