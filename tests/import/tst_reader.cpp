// The one line reader of every import: each way a format reads its file
// (header dropped, deciding the separator or absent; separators per line or
// for the file; quoted or plain fields; short lines and field counts), and
// the files it refuses or cannot open.
#include "import/CsvDataLine.h"
#include "import/CsvFileReader.h"
#include "support/CsvFiles.h"
#include "support/TestMain.h"

namespace {

using Header = CsvFileRules::Header;

const QString more = QStringLiteral("There are maybe more lines with a similar problem. Those "
                                    "warnings will be skipped now.\n\n");

// Line numbers in the log follow the numbering of the data lines. Both markers are filled in one
// arg() call, so a percent sign in the advice would not be replaced in turn.
QString unknownSeparator(int line, const QString& advice = "Please report this error.")
{
    return QStringLiteral("Unknown field separator in line %1. %2\n")
        .arg(QString::number(line), advice);
}

// The rules a case starts from: "," then ";", one occurrence, no checks.
CsvFileRules plainRules(const QString& path)
{
    CsvFileRules rules;
    rules.path = path;
    rules.shownName = QStringLiteral("in.txt");
    rules.separators = {QStringLiteral(","), QStringLiteral(";")};
    return rules;
}

QString shortLine(qsizetype fields, int line)
{
    return QStringLiteral("Only %1 fields found in line %2.")
        .arg(QString::number(fields), QString::number(line));
}

} // namespace

// All tests write to the same "in.txt" in one temporary directory, so each has to put its own
// content there, or remove the file, before it reads.
class ReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The path of "in.txt" holding content; no file when content is empty.
    QString input(const QByteArray& content)
    {
        // The file of an earlier row would still be there, and a "missing" case would read it. As
        // empty content means no file here, a file of zero bytes has to be written directly, as
        // readsLines() does.
        QFile::remove(dir.filePath("in.txt"));
        if (!content.isEmpty())
            CsvFiles::writeBytes(dir.path(), "in.txt", content);
        return dir.filePath("in.txt");
    }

private slots:
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::function<void(CsvFileRules&)>>("adapt");
        QTest::addColumn<QString>("log");       // after "Reading file 'in.txt'."
        QTest::addColumn<QStringList>("lines"); // "number:field|field..."
        using Adapt = std::function<void(CsvFileRules&)>;

        QTest::newRow("header dropped, separator per line")
            << QByteArray("a;b,c\nx,y\n\np;q\n") << Adapt([](CsvFileRules&) {})
            << unknownSeparator(2) << QStringList{"1:x|y", "3:p|q"};
        QTest::newRow("header none: the first line is line 1")
            << QByteArray("x,y\np;q") << Adapt([](CsvFileRules& r) { r.header = Header::None; })
            << QString() << QStringList{"1:x|y", "2:p|q"};
        QTest::newRow("byte-order mark and CR LF")
            << QByteArray("\xEF\xBB\xBFx,y\r\n\"a\"\"b\",c\r\n")
            << Adapt([](CsvFileRules& r) { r.header = Header::None; }) << QString()
            << QStringList{"1:x|y", "2:a\"b|c"};
        QTest::newRow("the header decides the separator of the whole file")
            << QByteArray("h;h;h,h\nx;y,z\nx,y\n") << Adapt([](CsvFileRules& r) {
                   r.header = Header::DecidesSeparator;
                   r.separators = {QStringLiteral(";"), QStringLiteral(",")};
                   r.threshold = 2;
                   r.fallbackSeparator = QStringLiteral(",");
               })
            << QString() << QStringList{"2:x|y,z", "3:x,y"};
        QTest::newRow("a header that decides nothing leaves the fallback")
            << QByteArray("h;h,h\nx;y,z\n") << Adapt([](CsvFileRules& r) {
                   r.header = Header::DecidesSeparator;
                   r.threshold = 2;
                   r.fallbackSeparator = QStringLiteral(",");
                   r.unknownSeparatorAdvice = "Please use full header.";
               })
            << unknownSeparator(1, "Please use full header.") << QStringList{"2:x;y|z"};
        // Without a text separator, quotes are plain characters and each "|" splits: the three of
        // them give four fields, the last one empty. As the test joins fields with "|", the
        // expected text looks like the line itself.
        QTest::newRow("no text separator")
            << QByteArray("h\n\"a|b\"|c\"|\n") << Adapt([](CsvFileRules& r) {
                   r.separators = {QStringLiteral("|")};
                   r.threshold = 2;
                   r.textSeparator.clear();
               })
            << QString() << QStringList{"1:\"a|b\"|c\"|"};
        // The two ";" inside the quotes reach the threshold of 1 before "," is tried. The line
        // then has no ";" after its closing quote, which brings both warnings and leaves a single
        // field.
        QTest::newRow("quoted separators count unless the real ones decide first")
            << QByteArray("h\n\"a;b;c\",d\n") << Adapt([](CsvFileRules& r) {
                   r.separators = {QStringLiteral(";"), QStringLiteral(",")};
                   r.threshold = 1;
               })
            << "Missing field or text separator in line 1. Import might be incorrect.\nMissing "
               "closing text separator in line 1. Import might be incorrect.\n"
            << QStringList{"1:a;b;c,d"};
        // The same line as above, but now separators outside the quotes are looked for first. That
        // is the "," before d, and the quoted ";" stay in the text.
        QTest::newRow("real separators first")
            << QByteArray("h\n\"a;b;c\",d\n") << Adapt([](CsvFileRules& r) {
                   r.separators = {QStringLiteral(";"), QStringLiteral(",")};
                   r.realSeparatorsFirst = true;
               })
            << QString() << QStringList{"1:a;b;c|d"};
        // With a threshold of 0, a line without any separator still counts as one field instead of
        // an unknown separator. "a" and "b" have one field where two are needed, so both are
        // reported and left out.
        QTest::newRow("short lines named each time")
            << QByteArray("h\na\nb\nc,d\n") << Adapt([](CsvFileRules& r) {
                   r.header = Header::Dropped;
                   r.separators = {QStringLiteral(",")};
                   r.threshold = 0;
                   r.minimumFields = 2;
                   r.shortLineMessage = shortLine;
               })
            << shortLine(1, 1) + "\n" + shortLine(1, 2) + "\n"
            << QStringList{"3:c|d"};
        QTest::newRow("short line and field count share one warning")
            << QByteArray("h\na,b\na,b,c,d,e\na\n") << Adapt([](CsvFileRules& r) {
                   r.threshold = 0;
                   r.minimumFields = 3;
                   r.shortLineMessage = shortLine;
                   r.shortLineWarnedOnce = true;
                   r.expectedFields = CsvFileRules::exactly(4);
                   r.fieldCountWarning = "%1 fields found. Expected 4 fields in line %2.";
               })
            << shortLine(2, 1) + "\n" + more << QStringList{"2:a|b|c|d|e"};
        QTest::newRow("field count warned once, every line read")
            << QByteArray("h\na,b,c,d,e\na,b\na,b,c,d\n") << Adapt([](CsvFileRules& r) {
                   r.minimumFields = 2;
                   r.expectedFields = CsvFileRules::exactly(4);
                   r.fieldCountWarning = "%1 fields found. Expected 4 fields in line %2.";
               })
            << "5 fields found. Expected 4 fields in line 1. Import might be incorrect.\n" + more
            << QStringList{"1:a|b|c|d|e", "2:a|b", "3:a|b|c|d"};
        QTest::newRow("every other character is kept")
            << QByteArray("h\nx\xEF\xBB\xBF,\xEF\xBF\xBE\xF0\x9F\x98\x80,'\"\\%1\n")
            << Adapt([](CsvFileRules& r) { r.textSeparator.clear(); }) << QString()
            << QStringList{"1:x\uFEFF|\uFFFE\U0001F600|'\"\\%1"};
        // The file exists but holds no bytes. That is still a successful read, with the opening
        // log line and nothing after it.
        QTest::newRow("empty file")
            << QByteArray() << Adapt([](CsvFileRules&) {}) << QString() << QStringList();
        QTest::newRow("a lone CR stays, a CR before the file's end goes")
            << QByteArray("x,y\r\na\rb,c\r\nd,e\r")
            << Adapt([](CsvFileRules& r) { r.header = Header::None; }) << QString()
            << QStringList{"1:x|y", "2:a\rb|c", "3:d|e"};
        // The second literal is split before "a,b" because a is a hexadecimal digit: written in
        // one piece, the escape \xBF would run on into it.
        QTest::newRow("only the file's first byte-order mark goes")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx,y\n\xEF\xBB\xBF"
                          "a,b\n")
            << Adapt([](CsvFileRules& r) { r.header = Header::None; }) << QString()
            << QStringList{"1:\uFEFFx|y", "2:\uFEFFa|b"};
        QTest::newRow("empty lines at the end")
            << QByteArray("h\nx,y\n\n\r\n") << Adapt([](CsvFileRules&) {})
            << unknownSeparator(2) + unknownSeparator(3) << QStringList{"1:x|y"};
    }

    void readsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::function<void(CsvFileRules&)>, adapt);
        QFETCH(QString, log);
        QFETCH(QStringList, lines);

        CsvFiles::writeBytes(dir.path(), "in.txt", content);
        CsvFileRules rules = plainRules(dir.filePath("in.txt"));
        adapt(rules);
        QString readLog;
        QStringList read;
        const CsvFileReader::Result result =
            CsvFileReader::read(rules, readLog, [&](CsvDataLine& line) {
                QStringList fields;
                for (int k = 0; k < line.fieldCount(); ++k)
                    fields << line.field(k);
                read << QString::number(line.lineNumber()) + ":" + fields.join('|');
            });
        // Read is expected for each row, even where lines were left out or warnings logged: such
        // faults do not refuse the file.
        QCOMPARE(result, CsvFileReader::Result::Read);
        QCOMPARE(readLog, "Reading file 'in.txt'.\n" + log);
        QCOMPARE(read, lines);
    }

    void rawLinesAreNotSplit()
    {
        CsvFiles::writeBytes(dir.path(), "in.txt", "Jahr=2026\nJahrgang=Q1;x\n\n");
        QString log;
        QStringList read;
        CsvFileRules rules = plainRules(dir.filePath("in.txt"));
        // readLines() drops the header and numbers the lines as read() does, but hands them on
        // whole. An empty line has no separator to miss here, so it arrives as "2:".
        QCOMPARE(CsvFileReader::readLines(rules, log,
                                          [&](const QString& line, int number) {
                                              read << QString::number(number) + ":" + line;
                                          }),
                 CsvFileReader::Result::Read);
        QCOMPARE(read, QStringList({"1:Jahrgang=Q1;x", "2:"}));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("log");
        const QString notUtf8 = "Line %1 of file 'in.txt' is not UTF-8 text. Nothing was imported. "
                                "Please save the file as UTF-8 and import it again.\n";
        QTest::newRow("missing") << QByteArray() << int(CsvFileReader::Result::NotOpened)
                                 << QString("Can't open file 'in.txt'.\n");
        // The literal is broken before the "e" because it is a hexadecimal digit and would
        // otherwise become part of the escape \xDF.
        QTest::newRow("Windows-1252 in the header")
            << QByteArray("Gr\xF6\xDF"
                          "e\nx,y\n")
            << int(CsvFileReader::Result::Refused) << notUtf8.arg(1);
        QTest::newRow("Windows-1252 in line 3 of the file")
            << QByteArray("h\nx,y\nM\xFCller,y\n\xFF\n") << int(CsvFileReader::Result::Refused)
            << notUtf8.arg(3);
        // The byte \xC3 opens a two-byte letter whose second byte is missing. The line break after
        // it must not be swallowed as that byte, or the line count would be off.
        QTest::newRow("a cut multi-byte letter before a line end")
            << QByteArray("h\nx,y\nx,\xC3\nx,y\n") << int(CsvFileReader::Result::Refused)
            << notUtf8.arg(3);
        QTest::newRow("a cut multi-byte letter at the end")
            << QByteArray("h\nx,\xC3") << int(CsvFileReader::Result::Refused) << notUtf8.arg(2);
        // UTF-8 has no form for half a surrogate pair.
        QTest::newRow("an encoded lone surrogate")
            << QByteArray("h\nx,\xED\xA0\x80y\n") << int(CsvFileReader::Result::Refused)
            << notUtf8.arg(2);
        const QString unstorable = "Line %1 of file 'in.txt' holds a character that cannot be "
                                   "stored (a zero character or a lone surrogate). Nothing was "
                                   "imported.\n";
        // A zero character is valid UTF-8, so it has a message of its own. It is added as a
        // QByteArray because a string literal passed as char pointer would end at the zero.
        QTest::newRow("a zero character in a data line")
            << QByteArray("h\na,b\n") + QByteArray(1, 0) + ",c\nd,e\n"
            << int(CsvFileReader::Result::Refused) << unstorable.arg(3);
        QTest::newRow("a zero character in the header")
            << QByteArray("h;h") + QByteArray(1, 0) + ";h\nx;y,z\n"
            << int(CsvFileReader::Result::Refused) << unstorable.arg(1);
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(QString, log);
        QString readLog;
        int lines = 0;
        // The callback must not run at all, though some rows have good lines before the bad one.
        // The whole file is thus checked before the first line is handed out, and a caller has
        // nothing to undo.
        QCOMPARE(int(CsvFileReader::read(plainRules(input(content)), readLog,
                                         [&](CsvDataLine&) { ++lines; })),
                 result);
        QCOMPARE(readLog, log);
        QCOMPARE(lines, 0);
    }

    // What the import of a file alone makes of it: only a file with a data
    // line, whatever that line holds, is imported at all.
    void inputOutcome_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("outcome");
        const int dropped = int(Header::Dropped);
        const int deciding = int(Header::DecidesSeparator);
        const int none = int(Header::None);
        const int read = int(ImportReading::Outcome::Read);
        const int empty = int(ImportReading::Outcome::Empty);
        // readInput() gives one outcome, Refused, both for a file that cannot be opened and for
        // one with a forbidden character, where read() tells NotOpened from Refused.
        QTest::newRow("missing") << QByteArray() << dropped << int(ImportReading::Outcome::Refused);
        QTest::newRow("zero character") << QByteArray("h\n") + QByteArray(1, 0) << dropped
                                        << int(ImportReading::Outcome::Refused);
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << none << empty;
        QTest::newRow("header only") << QByteArray("a,b\n") << dropped << empty;
        QTest::newRow("deciding header only") << QByteArray("a;b\r\n") << deciding << empty;
        // Lines with nothing but a space or a tab count as blank too, so the file is Empty
        // although lines follow the header.
        QTest::newRow("header and blank lines")
            << QByteArray("a,b\n\n \r\n\t\n") << dropped << empty;
        // "x" has one field where inputOutcome() asks for two, so it yields nothing to import. It
        // still makes the file Read, since it is a data line that is not blank.
        QTest::newRow("a short line counts") << QByteArray("a,b\nx\n") << dropped << read;
        QTest::newRow("one line without header") << QByteArray("x,y") << none << read;
        QTest::newRow("header, then a line") << QByteArray("a;b\nx;y\n") << deciding << read;
    }

    void inputOutcome()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, header);
        QFETCH(int, outcome);
        CsvFileRules rules = plainRules(input(content));
        rules.header = Header(header);
        rules.minimumFields = 2;
        QString log;
        QCOMPARE(int(CsvFileReader::readInput(rules, log, [](CsvDataLine&) {})), outcome);
    }

    void directoryIsNotOpened()
    {
        QString log;
        // The path exists but is no file, so the result and the log are those of a missing one.
        // The message uses the shown name "in.txt" and not the path.
        QCOMPARE(CsvFileReader::read(plainRules(dir.path()), log, [](CsvDataLine&) {}),
                 CsvFileReader::Result::NotOpened);
        QCOMPARE(log, QString("Can't open file 'in.txt'.\n"));
    }
};

NORVAK_TEST_MAIN(ReaderTest)
#include "tst_reader.moc"
