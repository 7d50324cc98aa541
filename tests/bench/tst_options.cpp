/*
 * Runs the built benchmark program as a separate process and checks how it reacts to its options.
 * runBench() starts it, waits and returns the exit code with both output streams, which the
 * data-driven tests then compare. Help has to succeed on standard output, while a wrong option has
 * to fail with the usage on standard error.
 */
#include "support/TestMain.h"

#include <QProcess>

namespace {

struct BenchRun {
    // Stays -1 when the program does not start or finish in time, so it matches neither expected
    // code, 0 or 2.
    int exitCode = -1;
    QString out;
    QString err;
};

BenchRun runBench(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(NORVAK_TEST_BINARY_DIR "/norvak-bench"), arguments);
    BenchRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end before the QProcess object is destroyed.
        process.waitForFinished();
        return run;
    }
    // A crash becomes -2, because exitCode() is only meaningful after a normal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// The benchmark program's command line: its usage on request, and no option
// taken for a dataset name.
class BenchOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
    }
    void helpPrintsTheUsage()
    {
        QFETCH(QString, option);
        // The option follows a dataset name, so help has to win before that dataset is touched.
        const BenchRun run = runBench({QStringLiteral("small"), option});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage: norvak-bench [--dir DIRECTORY] [--seed SEED]"),
                 qPrintable(run.out));
        QVERIFY(run.out.contains("  --help           prints this text\n"));
        // Nothing was loaded or generated.
        QVERIFY2(!run.out.contains("placed"), qPrintable(run.out));
        QVERIFY2(!run.err.contains("Cannot read"), qPrintable(run.err));
    }

    void unknownOptionsAreRefusedWithTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--fast"};
        QTest::newRow("directory missing") << QStringList{"small", "--dir"};
        QTest::newRow("seed missing") << QStringList{"--seed"};
    }
    void unknownOptionsAreRefusedWithTheUsage()
    {
        QFETCH(QStringList, arguments);
        const BenchRun run = runBench(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("Usage: norvak-bench "), qPrintable(run.err));
        QVERIFY2(!run.err.contains("Cannot read"), qPrintable(run.err));
    }
};

NORVAK_TEST_MAIN(BenchOptionsTest)
#include "tst_options.moc"
