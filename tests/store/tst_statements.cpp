/*
 * Checks how DatabaseTools::runStatements works through a list: progress, failures, abort and the
 * empty list. Each test runs numbered inserts into a scratch table, sometimes with a failing
 * statement among them, and reads the numbers back to see which ones took effect. The returned
 * bool, the log and the error flag are checked apart, since they report different things.
 */
#include "store/DatabaseTools.h"
#include "seams/SqlDialect.h"
#include "support/DatabaseFixture.h"
#include "support/ProgressWatch.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

namespace {

// Statements that each insert their number into table t.
QList<SqlStatement> numberedInserts(int count)
{
    QList<SqlStatement> statements;
    for (int n = 1; n <= count; ++n)
        statements.append({QStringLiteral("INSERT INTO t (n) VALUES (%1); ").arg(n)});
    return statements;
}

// Sorted by id, so the numbers come in the order of insertion, as text.
QStringList numbersIn()
{
    return SqlRows::column(QStringLiteral("SELECT n FROM t ORDER BY id"));
}

// Fails because init() creates table t and no missing_table.
const QString failing = QStringLiteral("INSERT INTO missing_table (n) VALUES (0); ");

} // namespace

class StatementsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_db = new DatabaseFixture;
        DatabaseFixture::exec(SqlDialect::createTable(
            QStringLiteral("t"), {SqlDialect::idColumn(), QStringLiteral("n INTEGER")}));
    }
    void cleanup() { delete m_db; }

    void runsEveryStatementUnderOneProgressDialog()
    {
        ProgressWatch watch;
        QString log;
        bool error = false;
        QVERIFY(DatabaseTools::runStatements(numberedInserts(17), "Working...", log, &error, true));
        QCOMPARE(numbersIn().size(), 17);
        QCOMPARE(log, QString());
        QVERIFY(!error);
        QCOMPARE(watch.dialogs().size(), 1);
        const ProgressWatch::Dialog& dialog = watch.dialogs().first();
        QCOMPARE(dialog.title, QString("Working..."));
        QCOMPARE(dialog.label, QString("Please wait..."));
        QCOMPARE(dialog.cancelText, QString("Abort"));
        QCOMPARE(dialog.maximum, 17);
        QList<int> rising;
        for (int k = 1; k <= 17; ++k)
            rising << k;
        // Just the first 17 values are compared, one per statement; the dialog may be given more
        // at the end.
        QCOMPARE(dialog.values.mid(0, 17), rising);
    }

    void failureEntry_data()
    {
        QTest::addColumn<bool>("labelStatement");
        QTest::addColumn<QString>("statementLine");
        QTest::newRow("labelled") << true << QString("SQL-Query: ") + failing;
        QTest::newRow("bare") << false << failing;
    }
    void failureEntry()
    {
        QFETCH(bool, labelStatement);
        QFETCH(QString, statementLine);
        QList<SqlStatement> statements = numberedInserts(4);
        // Index 2 puts the failure between the inserts of 2 and 3, so 3 and 4 prove that the run
        // continued.
        statements.insert(2, {failing});
        QString log = "earlier\n";
        bool error = false;
        QVERIFY(DatabaseTools::runStatements(statements, "T", log, &error, labelStatement));
        // The list goes on after the failure.
        QCOMPARE(numbersIn(), QStringList({"1", "2", "3", "4"}));
        QVERIFY(error);
        // New entries are appended to what the log already holds. The database's own wording is
        // not compared, only that it names the table.
        QVERIFY2(log.startsWith("earlier\nSQL-Error: "), qPrintable(log));
        QVERIFY(log.contains("missing_table"));
        QVERIFY2(log.endsWith("\n" + statementLine + "\n\n"), qPrintable(log));
        QCOMPARE(log.count("SQL-Error: "), 1);
    }

    void unreportedFailureIsSilent()
    {
        QList<SqlStatement> statements = numberedInserts(2);
        // With false as second field a failure leaves no trace: no log entry and no error flag.
        statements.insert(1, {failing, false});
        QString log;
        bool error = false;
        QVERIFY(DatabaseTools::runStatements(statements, "T", log, &error, true));
        QCOMPARE(log, QString());
        QVERIFY(!error);
        QCOMPARE(numbersIn(), QStringList({"1", "2"}));
    }

    void errorFlagMayBeMissing()
    {
        QString log;
        // The result is true although the one statement failed: false stands for an abort, not for
        // an SQL error.
        QVERIFY(DatabaseTools::runStatements({{failing}}, "T", log, nullptr, false));
        QVERIFY(log.startsWith("SQL-Error: "));
    }

    void abortStopsBeforeTheNextStatement()
    {
        // The watch aborts at 5, so five inserts are kept and the sixth never runs.
        ProgressWatch watch(5);
        QString log;
        bool error = false;
        QVERIFY(!DatabaseTools::runStatements(numberedInserts(17), "T", log, &error, true));
        QCOMPARE(numbersIn(), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(log, QString());
        QVERIFY(!error);
        // Even an aborted run ends with the dialog at its maximum.
        QCOMPARE(watch.dialogs().first().values.last(), 17);
    }

    void emptyListRunsNothing()
    {
        ProgressWatch watch;
        QString log = "kept";
        QVERIFY(DatabaseTools::runStatements({}, "T", log, nullptr, true));
        QCOMPARE(log, QString("kept"));
        // An empty list still brings up a dialog, with maximum 0.
        QCOMPARE(watch.dialogs().size(), 1);
        QCOMPARE(watch.dialogs().first().maximum, 0);
    }

private:
    DatabaseFixture* m_db = nullptr;
};

NORVAK_TEST_MAIN(StatementsTest)
#include "tst_statements.moc"
