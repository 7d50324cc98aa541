// Texts on their way through every import: each character the database can
// store arrives exactly as the file holds it, whichever way the statements
// run; a file holding one it cannot store (a zero character, half a
// surrogate pair) is refused with its line named, and no dataset is left.
#include "import/ImportKurs42Dialog.h"
#include "import/ImportLuPODialog.h"
#include "import/ImportNorvakDialog.h"
#include "import/ImportOrvoDialog.h"
#include "import/ImportUntisDialog.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

// One import: the file that names a student by the given last name (the
// bytes as they stand, UTF-8 or not), and the file and line that hold it.
struct Format {
    std::function<std::unique_ptr<ImportDialogFrame>()> create;
    QString fileName;
    int line; // of the student, counted from 1 with the header
    std::function<QByteArray(const QByteArray& name)> content;
    bool chooseDirectory;
    bool yearChoice;
};

QByteArray quoted(const QByteArray& text)
{
    return '"' + QByteArray(text).replace('"', "\"\"") + '"';
}

// A student that no case names comes first: a file's first character
// U+FEFF is its byte-order mark, not a part of its first name.
const QMap<QString, Format> formats{
    {"Norvak",
     {[] { return std::make_unique<ImportNorvakDialog>(); }, "Students.csv", 3,
      [](const QByteArray& name) {
          return "ID,Last Name,First Name,Birthday,Sex\n1,Zed,,,\n2," + quoted(name) +
                 ",Ann,2008,f\n";
      },
      true, false}},
    {"Orvo",
     {[] { return std::make_unique<ImportOrvoDialog>(); }, "in.csv", 3,
      [](const QByteArray& name) {
          return "Students Sets,Subject,Teachers,Activity Tags,Total Duration,a,b,c,d\nZed,Math\n" +
                 quoted(name) + ",Math\n";
      },
      false, false}},
    {"Kurs42",
     {[] { return std::make_unique<ImportKurs42Dialog>(); }, "Schueler.txt", 3,
      [](const QByteArray& name) {
          return "h\n1;;w;;;Zed;Ann;;2008;;;;;;\n2;;w;;;" + quoted(name) + ";Ann;;2008;;;;;;\n";
      },
      true, false}},
    {"LuPO",
     {[] { return std::make_unique<ImportLuPODialog>(); }, "in.dat", 3,
      [](const QByteArray& name) {
          return "h\nZed|Ann|2008|2026|1|M|-|LK|-|-|-|5|-|-|-|Q1\n" + name +
                 "|Ann|2008|2026|1|M|-|LK|-|-|-|5|-|-|-|Q1\n";
      },
      false, false}},
    {"Untis",
     {[] { return std::make_unique<ImportUntisDialog>(); }, "GPU015.TXT", 2,
      [](const QByteArray& name) {
          return "Zed,,,,Q1,,,,,,D1,,,\n" + quoted(name) + ",,,,Q1,,,,,,D1,,,\n";
      },
      true, true}},
};

// Imports the format's file (written into dir) through its dialog; the log.
// Only a file that is read reaches Untis' year choice.
QString importFile(const Format& format, const QTemporaryDir& dir, const QByteArray& name,
                   bool read)
{
    CsvFiles::writeBytes(dir.path(), format.fileName, format.content(name));
    ScriptedDialogs dialogs;
    dialogs.then(ScriptedDialogs::chooseFile(
        format.chooseDirectory ? dir.path() : dir.filePath(format.fileName)));
    if (format.yearChoice && read)
        dialogs.then(ScriptedDialogs::accept());
    const auto dialog = format.create();
    QTest::mouseClick(dialog->chooseButton, Qt::LeftButton);
    return dialog->logEdit->toPlainText();
}

void addFormatRows(const QList<std::pair<QString, QByteArray>>& cases)
{
    for (auto format = formats.begin(); format != formats.end(); ++format)
        for (const auto& [caseName, bytes] : cases)
            QTest::newRow(qPrintable(format.key() + ": " + caseName)) << format.key() << bytes;
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init() { currentSettings = &settings; }

    void storedExactly_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("name"); // UTF-8
        addFormatRows({{"leading byte-order mark", QString("\uFEFFAnn").toUtf8()},
                       {"inner byte-order mark", QString("A\uFEFFnn").toUtf8()},
                       {"swapped byte-order mark alone", QString("\uFFFE").toUtf8()},
                       {"emoji", QString("Ann \U0001F600").toUtf8()},
                       {"quotes", QByteArray("O'Neil \"Jr\" ''")},
                       {"backslashes", QByteArray("C:\\x\\'\\")},
                       {"placeholders", QByteArray("%1 %2%L1")}});
    }

    void storedExactly()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, name);
        DatabaseFixture db;
        QTemporaryDir dir;
        const QString log = importFile(formats.value(format), dir, name, true);
        QCOMPARE(ImportTexts::datasetCount(), 1);
        // The bytes themselves: SQLite hands a stored U+FFFE to the driver as
        // U+FFFD when it reads a text as UTF-16.
        const QStringList stored = SqlRows::column(
            "SELECT HEX(lastName) FROM table_1_students WHERE lastName <> 'Zed' ORDER BY id");
        QVERIFY2(stored.size() == 1, qPrintable(stored.join('|') + "\n" + log));
        QCOMPARE(stored.first(), QString::fromLatin1(name.toHex().toUpper()));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("name");
        addFormatRows({{"zero character", QByteArray("A\0nn", 4)},
                       {"lone surrogate", QByteArray("A\xED\xA0\x80nn")}});
    }

    void refused()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, name);
        DatabaseFixture db;
        QTemporaryDir dir;
        const Format& chosen = formats.value(format);
        const QString log = importFile(chosen, dir, name, false);
        // UTF-8 has no form for half a surrogate pair.
        const QString shown =
            chosen.chooseDirectory ? chosen.fileName : dir.filePath(chosen.fileName);
        const QString refusal = name.contains('\0') ? ImportTexts::unstorable(chosen.line, shown)
                                                    : ImportTexts::notUtf8(chosen.line, shown);
        QVERIFY2(log.contains(refusal), qPrintable(log));
        QVERIFY(!log.contains("Reading file"));
        QCOMPARE(ImportTexts::datasetCount(), 0);
        QCOMPARE(SqlRows::datasetTables(), QStringList());
    }

    // No data line in any file of the input: no dataset, and the log says so.
    void emptyInput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("content");
        for (auto format = formats.begin(); format != formats.end(); ++format)
            QTest::newRow(qPrintable(format.key() + ": empty file"))
                << format.key() << QByteArray();
        QTest::newRow("Norvak: header only") << "Norvak" << QByteArray("ID,Last Name\n");
        QTest::newRow("Kurs42: header only") << "Kurs42" << QByteArray("h\r\n");
        QTest::newRow("LuPO: header only") << "LuPO" << QByteArray("h\n");
        QTest::newRow("Orvo: header only")
            << "Orvo" << QByteArray("Students Sets;Subject;Teachers;a;b;c;d;e;f\n");
    }

    void emptyInput()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, content);
        DatabaseFixture db;
        QTemporaryDir dir;
        Format chosen = formats.value(format);
        chosen.content = [&content](const QByteArray&) {
            return content;
        };
        const QString log = importFile(chosen, dir, QByteArray(), false);
        QCOMPARE(ImportTexts::datasetCount(), 0);
        QCOMPARE(SqlRows::datasetTables(), QStringList());
        QVERIFY2(log.endsWith(format == "Untis" ? "No year found in file 'GPU015.TXT'. Nothing was "
                                                  "imported.\n"
                                                : ImportTexts::noDataLine()),
                 qPrintable(log));
    }
};

NORVAK_TEST_MAIN(TextsTest)
#include "tst_texts.moc"
