// The failures of a run of many statements: the first shown, the later ones
// logged and counted, and a lost connection ending the run.
#include "store/SqlFailure.h"
#include "store/StatementFailures.h"
#include "support/DatabaseFixture.h"
#include "support/TestMain.h"

#include <QSqlError>

namespace {

QSqlError driverError(const QString& code)
{
    return QSqlError("driver text", "database text", QSqlError::StatementError, code);
}

} // namespace

class StatementFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_db = new DatabaseFixture; }
    void cleanup() { delete m_db; }

    void firstShownLaterLoggedAndCounted()
    {
        QString log = "before\n";
        QStringList shown;
        StatementFailures failures("DatabaseTools", false, log,
                                   [&](const QString& entry) { shown << entry; });
        QVERIFY(failures.add(driverError("19"), "A; "));
        QCOMPARE(failures.countLine(), QString());
        QVERIFY(failures.add(driverError("19"), "B; "));
        QVERIFY(failures.add(driverError("19"), "C; "));
        failures.closeLog();
        QCOMPARE(shown, QStringList{"SQL-Error: database text driver text\nA; \n\n"});
        QCOMPARE(log, QString("before\nSQL-Error: database text driver text\nB; \n\n"
                              "SQL-Error: database text driver text\nC; \n\n"
                              "Failed statements: 3\n"));
        QVERIFY(!failures.connectionLost());
    }

    void oneFailureGetsNoCount()
    {
        QString log;
        StatementFailures failures("DatabaseTools", true, log);
        QVERIFY(failures.add(driverError("19"), "A; "));
        failures.closeLog();
        QCOMPARE(log, QString("SQL-Error: database text driver text\nSQL-Query: A; \n\n"));
    }

    void lostConnectionEndsTheRun_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("lost");
        // Only the server's client library reports these codes; SQLite's
        // extended codes are other numbers.
        const bool server = DatabaseFixture::onMariadb();
        for (const char* code : {"2002", "2003", "2006", "2013", "2055", "1927", "1053"})
            QTest::newRow(code) << QString(code) << server;
        QTest::newRow("duplicate key") << "1062" << false;
        QTest::newRow("SQLite constraint") << "2067" << false;
    }
    void lostConnectionEndsTheRun()
    {
        QFETCH(QString, code);
        QFETCH(bool, lost);
        QCOMPARE(isConnectionLost(driverError(code)), lost);
        QString log;
        int boxes = 0;
        StatementFailures failures("DatabaseTools", false, log, [&](const QString&) { ++boxes; });
        QCOMPARE(failures.add(driverError(code), "A; "), !lost);
        QCOMPARE(failures.connectionLost(), lost);
        // The lost connection is kept for the one message after the run.
        QCOMPARE(boxes, lost ? 0 : 1);
        if (lost)
            QCOMPARE(failures.lostConnectionText("Nothing was imported."),
                     QString("Nothing was imported.\n\nSQL-Error: database text driver text\nA; "
                             "\nThe connection to the database was lost. Please restart Norvak "
                             "to connect to it again.\n\n"));
    }

    // The one-line error texts outside the statement runs (the refresh's
    // repairs, the year-name prompt) say so too when the connection is gone.
    void errorTextNamesALostConnection_data() { lostConnectionEndsTheRun_data(); }
    void errorTextNamesALostConnection()
    {
        QFETCH(QString, code);
        QFETCH(bool, lost);
        const QString error = "SQL-Error: database text driver text";
        QCOMPARE(sqlErrorText("QMainWindow", driverError(code)),
                 lost ? error + "\nThe connection to the database was lost. Please restart Norvak "
                                "to connect to it again."
                      : error);
    }

private:
    DatabaseFixture* m_db = nullptr;
};

NORVAK_TEST_MAIN(StatementFailuresTest)
#include "tst_statementfailures.moc"
