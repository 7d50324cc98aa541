/*
 * Checks the text side of import and export: splitting CSV lines, escaping for SQL and CSV,
 * deriving a colour from a text, and writing files. The first three are tables of inputs with
 * exact results. The writing tests work in a temporary directory and compare the bytes on disk,
 * the names left in the folder, the log and the error flag. Messages are appended to the log and
 * the flag is only ever raised, so a test that reuses them must clear them itself. An injected
 * write failure lasts as long as its FailingFileWriter, which is why some of these stand in a
 * block of their own.
 */
#include "store/DatabaseTools.h"
#include "store/convert.h"
#include "support/ContextTranslator.h"
#include "support/FailingFileWriter.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The 7 is the line number that splitCsvLine below passes in.
const QString missingClosing =
    QStringLiteral("Missing closing text separator in line 7. Import might be incorrect.\n");
const QString missingSeparator =
    QStringLiteral("Missing field or text separator in line 7. Import might be incorrect.\n");

// A file that cannot be opened gives an empty array, just like an empty file. Where the difference
// matters, the tests also check that the file exists or list the folder.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Hidden names are included so that a staged file left behind under a dot name would show up. QDir
// sorts by name, so the lists can be compared directly.
QStringList entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void splitCsvLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("textSeparator");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("warnings");

        // The text separator works as a quote only when it is the first character of a field; a
        // field separator between two of them is plain text.
        const QString tilde = QStringLiteral("~");
        // An empty line has no fields at all, whereas a lone ";" has two empty ones.
        QTest::newRow("empty line") << "" << tilde << QStringList() << "";
        QTest::newRow("plain fields") << "a;b;c" << tilde << QStringList{"a", "b", "c"} << "";
        QTest::newRow("trailing separator") << "a;b;" << tilde << QStringList{"a", "b", ""} << "";
        QTest::newRow("lone separator") << ";" << tilde << QStringList{"", ""} << "";
        QTest::newRow("empty middle field") << "a;;b" << tilde << QStringList{"a", "", "b"} << "";
        QTest::newRow("quoted separator") << "~a;b~;c" << tilde << QStringList{"a;b", "c"} << "";
        // Inside a quoted field two text separators stand for one: the field opens, reads a, turns
        // ~~ into ~, reads b and closes.
        QTest::newRow("doubled text separator") << "~a~~b~" << tilde << QStringList{"a~b"} << "";
        QTest::newRow("empty quoted field") << "~~" << tilde << QStringList{""} << "";
        QTest::newRow("empty quoted then plain") << "~~;x" << tilde << QStringList{"", "x"} << "";
        QTest::newRow("quoted then nothing") << "~a~;" << tilde << QStringList{"a", ""} << "";
        QTest::newRow("missing closing") << "~abc" << tilde << QStringList{"abc"} << missingClosing;
        // The ~ after ab is followed neither by ";" nor by another ~, so it is dropped with a
        // warning and the field stays open. The ";" is then ordinary text, and the line ends
        // without a closing ~, which gives the second warning.
        QTest::newRow("stray and missing closing")
            << "~ab~c;d" << tilde << QStringList{"abc;d"} << missingSeparator + missingClosing;
        // A single ~ gives one empty field without a warning, unlike "~abc", where text follows
        // the opening.
        QTest::newRow("only a text separator") << "~" << tilde << QStringList{""} << "";
        // The line ends right after a doubled ~. That pair is read as a literal ~, and no missing
        // closing is reported.
        QTest::newRow("ends after doubled") << "~a~~" << tilde << QStringList{"a~"} << "";
        QTest::newRow("separator inside plain") << "a~b" << tilde << QStringList{"a~b"} << "";
        // The blank comes first, so the field is plain and both ~ are kept as text.
        QTest::newRow("blank makes it plain") << " ~a~" << tilde << QStringList{" ~a~"} << "";
        // The second field shows three in a row: the first two make a literal ~ and the third
        // closes the field.
        QTest::newRow("two quoted fields")
            << "~a;x~;~b~~~;c" << tilde << QStringList{"a;x", "b~", "c"} << "";
        QTest::newRow("doubled first") << "~~~a~" << tilde << QStringList{"~a"} << "";
        // The ~ before b and the one before c are both strays and give one warning each; the last
        // ~ ends the line and closes the field properly.
        QTest::newRow("two strays")
            << "~a~b~c~" << tilde << QStringList{"abc"} << missingSeparator + missingSeparator;
        QTest::newRow("stray before the end")
            << "~a~b" << tilde << QStringList{"ab"} << missingSeparator + missingClosing;
        // With an empty text separator there is no quoting, so the line is split at the ";" and
        // both ~ remain.
        QTest::newRow("quoting off") << "~a;b~"
                                     << "" << QStringList{"~a", "b~"} << "";
    }

    void splitCsvLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, textSeparator);
        QFETCH(QStringList, fields);
        QFETCH(QString, warnings);

        // Both start out filled: the old list has to be replaced, while the old log has to be kept
        // and added to.
        QStringList result{"left over"};
        QString log = QStringLiteral("before\n");
        convert::splitCsvLine(result, log, true, line, 7, textSeparator, QStringLiteral(";"));
        QCOMPARE(result, fields);
        QCOMPARE(log, QStringLiteral("before\n") + warnings);

        // Without warn the fields are the same and the log stays untouched;
        // the store's name for the splitter is the same operation.
        QString quietLog;
        DatabaseTools::splitCsvLine(result, quietLog, false, line, 7, textSeparator,
                                    QStringLiteral(";"));
        QCOMPARE(result, fields);
        QVERIFY(quietLog.isEmpty());
    }

    void splitWarningsAreTranslatedAsConvert()
    {
        // The translator marks each listed text with the context it was looked up in. The marker
        // stands before the newline, so the newline is not part of the translated text, and the
        // line number is filled in after the lookup.
        const ContextTranslator translator(
            {"Missing field or text separator in line %1. Import might be incorrect.",
             "Missing closing text separator in line %1. Import might be incorrect."});
        QStringList fields;
        QString log;
        convert::splitCsvLine(fields, log, true, "~ab~c", 3, "~", ";");
        QCOMPARE(log, "Missing field or text separator in line 3. Import might be incorrect. "
                      "[convert]\nMissing closing text separator in line 3. Import might be "
                      "incorrect. [convert]\n");
    }

    // Each escape doubles its own quote and leaves the other alone: the apostrophe for SQL, the
    // double quote for CSV. Neither puts quotes around the result.
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("csv");
        QTest::newRow("quote") << "O'Brien"
                               << "O''Brien"
                               << "O'Brien";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("double quotes") << "say \"hi\""
                                       << "say \"hi\""
                                       << "say \"\"hi\"\"";
        // Every quote is doubled by itself, so two apostrophes become four in SQL and two double
        // quotes become four in CSV.
        QTest::newRow("both, repeated") << "''\"\""
                                        << "''''\"\""
                                        << "''\"\"\"\"";
    }

    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, sql);
        QFETCH(QString, csv);
        QCOMPARE(DatabaseTools::escapeSql(text), sql);
        QCOMPARE(DatabaseTools::escapeCsv(text), csv);
        QCOMPARE(convert::escapeCsv(text), csv);
    }

    void colorFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("empty gives the start value") << "" << 183 << 4 << 206;
        QTest::newRow("published check value") << "123456789" << 33 << 207 << 2;
        // The x after the NUL has no effect: the colour is the same as in the row above.
        QTest::newRow("NUL ends the text")
            << QString("123456789") + QChar(0) + "x" << 33 << 207 << 2;
    }

    void colorFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // No colour part can be -1, so an output that is never written is noticed.
        int r = -1, g = -1, b = -1;
        DatabaseTools::colorFromText(text, &r, &g, &b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({red, green, blue}));
    }

    // 0x0141 and 0x0041 share the low byte 0x41, and only that byte counts, so different
    // characters can give the same colour.
    void colorFromTextUsesLowBytes()
    {
        int r1, g1, b1, r2, g2, b2;
        DatabaseTools::colorFromText(QString(QChar(0x0141)), &r1, &g1, &b1);
        DatabaseTools::colorFromText(QString(QChar(0x0041)), &r2, &g2, &b2);
        QCOMPARE(QList<int>({r1, g1, b1}), QList<int>({r2, g2, b2}));
        // The same text gives the same colour again, so nothing is carried over from one call to
        // the next.
        DatabaseTools::colorFromText(QStringLiteral("Choir"), &r1, &g1, &b1);
        DatabaseTools::colorFromText(QStringLiteral("Choir"), &r2, &g2, &b2);
        QCOMPARE(QList<int>({r1, g1, b1}), QList<int>({r2, g2, b2}));
    }

    void writeFileCreatesDirectoriesAndBom()
    {
        QTemporaryDir dir;
        // None of the three levels exists yet; writeFile has to create them all.
        const QString target = dir.filePath("a/b/c");
        QString log;
        bool error = false;
        DatabaseTools::writeFile(target, "file.txt", QString::fromUtf8("Zürich\n"), true, log,
                                 &error);
        QVERIFY(!error);
        QVERIFY(log.isEmpty());
        // The three BOM bytes come first, then the text as UTF-8. A hex escape in C++ takes in
        // every hex digit that follows, so the literal works only because Z and r are not hex
        // digits.
        QCOMPARE(readAll(target + "/file.txt"), QByteArray("\xEF\xBB\xBFZ\xC3\xBCrich\n"));

        // Without the flag there is no BOM, and line ends are written as given: \r\n and \n both
        // stay as they are.
        DatabaseTools::writeFile(target, "plain.txt", QStringLiteral("x\r\ny\n"), false, log,
                                 &error);
        QCOMPARE(readAll(target + "/plain.txt"), QByteArray("x\r\ny\n"));
    }

    void writeFileReplacesAndWritesEmpty()
    {
        QTemporaryDir dir;
        QString log;
        bool error = false;
        DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("a long first text"), false,
                                 log, &error);
        DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("short"), false, log, &error);
        // Nothing of the longer first text may remain behind the shorter one.
        QCOMPARE(readAll(dir.filePath("f.txt")), QByteArray("short"));
        // A null string gives an empty file, not a missing one. Since readAll cannot tell these
        // apart, the list of entries at the end proves that the file is there.
        DatabaseTools::writeFile(dir.path(), "f.txt", QString(), false, log, &error);
        QCOMPARE(readAll(dir.filePath("f.txt")), QByteArray());
        QVERIFY(!error);
        QCOMPARE(entries(dir.path()), QStringList({"f.txt"}));
    }

    // The new text goes into a new file that takes the old one's name: a
    // second name of the old file still reads the old text, as a reader that
    // has the old file open does.
    void writeFileReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        QString log;
        bool error = false;
        DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("old text"), false, log,
                                 &error);
        // A hard link gives the old file a second name. Were the file overwritten in place,
        // old.txt would read "new" as well.
        QCOMPARE(::link(qPrintable(dir.filePath("f.txt")), qPrintable(dir.filePath("old.txt"))), 0);
        DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("new"), false, log, &error);
        QVERIFY(!error);
        QCOMPARE(readAll(dir.filePath("f.txt")), QByteArray("new"));
        QCOMPARE(readAll(dir.filePath("old.txt")), QByteArray("old text"));
        QCOMPARE(entries(dir.path()), QStringList({"f.txt", "old.txt"}));
    }

    // A write that fails part-way (a full disk) keeps the earlier file as it
    // was, or leaves none where there was none, and no staged part is left.
    void writeFileFailingPartWayKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<qsizetype>("bytesBeforeFailure");
        QTest::newRow("earlier file, nothing written")
            << QByteArray("earlier complete text") << qsizetype(0);
        QTest::newRow("earlier file, a part written")
            << QByteArray("earlier complete text") << qsizetype(5);
        QTest::newRow("no earlier file") << QByteArray() << qsizetype(5);
    }
    void writeFileFailingPartWayKeepsTheEarlierFile()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(qsizetype, bytesBeforeFailure);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt");
        if (!earlier.isEmpty()) {
            // The earlier file is written with QFile directly, not with the function under test.
            // Leaving the block closes it, so its content is on disk before the next write.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        QString log;
        bool error = false;
        {
            // The first argument selects which file fails, the second after how many bytes. The
            // count of staged files shows that the failure hit the new file and not some earlier
            // step.
            FailingFileWriter writer(1, bytesBeforeFailure);
            DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("a new and longer text"),
                                     true, log, &error);
            QCOMPARE(writer.stagedFiles(), 1);
        }
        QVERIFY(error);
        QCOMPARE(log, QStringLiteral("Writing %1 gave error code %2.\n")
                          .arg(path)
                          .arg(int(QFileDevice::ResourceError)));
        // Needed beside the comparison below, because readAll returns an empty array for a missing
        // file too.
        QCOMPARE(QFile::exists(path), !earlier.isEmpty());
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(entries(dir.path()), earlier.isEmpty() ? QStringList() : QStringList({"f.txt"}));
    }

    // A program killed in the middle of the write leaves the earlier file
    // whole. The staged part has no name where the file system allows it;
    // elsewhere it stays beside the file under a name of its own.
    void killedWriteKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        QString log;
        bool error = false;
        DatabaseTools::writeFile(dir.path(), "f.txt", QStringLiteral("earlier complete text"),
                                 false, log, &error);
        // The interrupted write runs in a process of its own, since the kill would otherwise end
        // the test program.
        QProcess helper;
        helper.start(NORVAK_TEST_BINARY_DIR "/tests/store_helper_killedwrite",
                     {dir.path(), "f.txt"});
        QVERIFY(helper.waitForFinished(30000));
        // A crash exit shows that the helper was really cut off; had it finished normally, the
        // test would prove nothing.
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readAll(dir.filePath("f.txt")), QByteArray("earlier complete text"));
        QStringList names = entries(dir.path());
        QVERIFY(names.removeOne("f.txt"));
        QVERIFY(names.size() <= 1);
        // A staged part that did keep a name holds only new data and was never mixed into f.txt.
        // Where no name is left, the loop has nothing to check.
        for (const QString& name : names)
            QCOMPARE(readAll(dir.filePath(name)), QByteArray(50000, 'n'));
    }

    // The files of one call are put in place together: one failing file
    // keeps every earlier file of the folder and writes none of the new.
    void writeFilesKeepsAllWhenOneFails()
    {
        QTemporaryDir dir;
        QString log;
        bool error = false;
        const QList<TextFile> earlier{{"a.txt", "A1"}, {"b.txt", "B1"}, {"c.txt", "C1"}};
        QVERIFY(DatabaseTools::writeFiles(dir.path(), earlier, log, &error));
        const QList<TextFile> later{{"a.txt", "A2"}, {"b.txt", "B2"}, {"c.txt", "C2"}};
        {
            // The third file fails after one byte. By then a.txt and b.txt have been handled
            // without error, and they still must not appear with their new text.
            FailingFileWriter writer(3, 1);
            QVERIFY(!DatabaseTools::writeFiles(dir.path(), later, log, &error));
        }
        QVERIFY(error);
        QCOMPARE(log, QStringLiteral("Writing %1/c.txt gave error code %2.\n")
                          .arg(dir.path())
                          .arg(int(QFileDevice::ResourceError)));
        for (const TextFile& file : earlier)
            QCOMPARE(readAll(dir.filePath(file.fileName)), file.text.toUtf8());
        QCOMPARE(entries(dir.path()), QStringList({"a.txt", "b.txt", "c.txt"}));

        // The same call goes through once the failure is gone. The result is taken from the return
        // value, because error is still true from the failed call.
        QVERIFY(DatabaseTools::writeFiles(dir.path(), later, log, &error));
        for (const TextFile& file : later)
            QCOMPARE(readAll(dir.filePath(file.fileName)), file.text.toUtf8());
    }

    void writeFileWithoutDirectoryUsesCurrentDirectory()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QString log;
        bool error = false;
        DatabaseTools::writeFile(QString(), "here.txt", QStringLiteral("x"), false, log, &error);
        // The current directory belongs to the whole process. It is restored before any check,
        // since a failing QVERIFY returns at once and would leave later tests in a directory that
        // is about to be removed.
        QDir::setCurrent(previous);
        QVERIFY(!error);
        QCOMPARE(readAll(dir.filePath("here.txt")), QByteArray("x"));
    }

    void writeFileFailures()
    {
        QTemporaryDir dir;
        // An empty plain file that stands where the path needs a directory.
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // A directory below a plain file cannot be created.
        QString log = QStringLiteral("earlier\n");
        bool error = false;
        const QString badDir = dir.filePath("blocker/sub");
        DatabaseTools::writeFile(badDir, "f.txt", QStringLiteral("x"), false, log, &error);
        QVERIFY(error);
        QCOMPARE(log, QStringLiteral("earlier\nCannot create %1.\n"
                                     "Maybe because of missing space or write permission.\n"
                                     "Please try to fix it or select an other directory (Norvak "
                                     "-> Export -> Select Export Directory).\n")
                          .arg(badDir));

        // A directory where the file should be cannot be opened.
        QDir(dir.path()).mkdir("taken");
        // Cleared by hand so that the next failure is seen on its own; writeFile resets neither of
        // them.
        log.clear();
        error = false;
        DatabaseTools::writeFile(dir.path(), "taken", QStringLiteral("x"), false, log, &error);
        QVERIFY(error);
        QCOMPARE(log, QStringLiteral("Cannot open file %1 for writing. Saving aborted.\n")
                          .arg(dir.path() + "/taken"));

        // The flag is never cleared by a later success.
        DatabaseTools::writeFile(dir.path(), "ok.txt", QStringLiteral("x"), false, log, &error);
        QVERIFY(error);
    }

    // The writer's messages belong to the dataset store's context.
    void writeFileMessagesAreTranslated()
    {
        // One entry for each text that is looked up by itself. The failure to create a directory
        // is made of the first three, so each of its lines gets its own marker.
        const QStringList messages{
            "Cannot create %1.", "Maybe because of missing space or write permission.",
            "Please try to fix it or select an other directory (Norvak -> Export -> Select "
            "Export Directory).",
            "Cannot open file %1 for writing. Saving aborted.", "Writing %1 gave error code %2."};
        const ContextTranslator translator(messages);
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString log;
        bool error = false;
        DatabaseTools::writeFile(dir.filePath("blocker/sub"), "f.txt", "x", false, log, &error);
        // The directory exists this time, but the file name leads through the plain file, so it is
        // the opening that fails and not the creation of a directory.
        DatabaseTools::writeFile(dir.path(), "blocker/f.txt", "x", false, log, &error);
        {
            FailingFileWriter writer(1, 0);
            DatabaseTools::writeFile(dir.path(), "full", "x", false, log, &error);
        }
        const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
        // Three lines come from the first call and one each from the other two. The log ends with
        // a newline, and SkipEmptyParts drops the empty piece after it.
        QCOMPARE(lines.size(), 5);
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(" [DatabaseTools]"), qPrintable(line));
    }

    // A folder named after a year such as "%1" stays as it is in the message.
    void writeFileMessageKeepsPlaceholdersOfThePath()
    {
        QTemporaryDir dir;
        // Filling in path and code by two chained arg calls would go wrong here: the first puts
        // the folder into the text, and the second then replaces the lowest placeholder, which is
        // the %1 of "Year %1", leaving %2 unfilled.
        const QString folder = dir.filePath("Year %1");
        QString log;
        bool error = false;
        FailingFileWriter writer(1, 0);
        DatabaseTools::writeFile(folder, "full", QStringLiteral("some text"), false, log, &error);
        QVERIFY(error);
        // The expected text is joined with + for the same reason. The 4 is the value of
        // QFileDevice::ResourceError, which the tests above use by name.
        QCOMPARE(log, "Writing " + folder + "/full gave error code 4.\n");
    }
};

NORVAK_TEST_MAIN(TextTest)
#include "tst_text.moc"
