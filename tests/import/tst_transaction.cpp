// One import run against a database file that another connection keeps
// reading: the run cannot commit, says so, and leaves the file as it was.
#include "import/ImportTransaction.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// What an import may change: the tables and the dataset index.
QList<QStringList> schemaAndIndex()
{
    // The sql column is part of the result, so a changed table definition shows up as well as a
    // new or dropped table. Rows inside the dataset tables are not covered.
    return SqlRows::query("SELECT type, name, sql FROM sqlite_master ORDER BY name") +
           SqlRows::query("SELECT * FROM indexTableOfContent ORDER BY id");
}

// The same as read by a connection of its own.
QList<QStringList> schemaAndIndexOf(const QString& file)
{
    QList<QStringList> rows;
    {
        // The inner block destroys the query and the database handle before removeDatabase() is
        // called; Qt warns about a connection still in use otherwise.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        reader.setDatabaseName(file);
        reader.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50");
        // Errors come back as a row of text, here and after a failed query, so the comparison in
        // the test fails and prints the reason.
        if (!reader.open())
            return {{reader.lastError().text()}};
        for (const QString& select : {QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                                     "ORDER BY name"),
                                      QStringLiteral("SELECT * FROM indexTableOfContent ORDER BY "
                                                     "id")}) {
            QSqlQuery query(reader);
            if (!query.exec(select))
                rows << QStringList{query.lastError().text()};
            while (query.next()) {
                QStringList row;
                // Each value is turned into text so that the result can be compared with that of
                // schemaAndIndex().
                for (int column = 0; column < query.record().count(); ++column)
                    row << query.value(column).toString();
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase("reader");
    return rows;
}

// The table is not created here, so it has to exist by the time these statements run, and
// datasetId has to be the id that the transaction hands out.
QStringList tagStatements(int datasetId)
{
    return {QStringLiteral("INSERT INTO table_%1_tags (id, tag, forceDesires) VALUES (1, 'Abi', "
                           "1); ")
                .arg(datasetId),
            QStringLiteral("INSERT INTO table_%1_tags (id, tag, forceDesires) VALUES (2, 'Bili', "
                           "0); ")
                .arg(datasetId)};
}

} // namespace

class TransactionTest : public QObject {
    Q_OBJECT

private slots:
    // Runs the same import twice: first while a second connection holds a read lock, then after
    // the lock is gone. The first run has to fail without a trace, the second has to succeed with
    // the same dataset id.
    void commitThatFailsLeavesTheDatabaseAsItWas()
    {
        SQLITE_ONLY("a reader holding the lock of the database file");
        // A second connection can open the database by its path only if it is a file.
        DatabaseFixture fixture(DatabaseFixture::Storage::File);
        // This row takes id 1, so the run below is expected to get 2.
        DatabaseFixture::exec("INSERT INTO indexTableOfContent (importDate, importTime, "
                              "yearName, comment) VALUES ('2026-01-02', '10:00:00', 'Q1', '')");
        // Copies of a QSqlDatabase share one connection, so the new option applies to the
        // fixture's connection too. Connect options take effect on opening, hence the close first.
        QSqlDatabase db = fixture.database();
        db.close();
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50"); // fail fast on the lock
        QVERIFY(db.open());
        const QList<QStringList> before = schemaAndIndex();
        {
            // Another connection is in the middle of reading, so the run
            // gets its changes made but cannot write them to the file.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(fixture.filePath());
            QVERIFY(other.open());
            QSqlQuery read(other);
            // A plain BEGIN takes no lock in SQLite; the first read does, and the open transaction
            // keeps it until COMMIT. Without the SELECT the import below could commit.
            QVERIFY(read.exec("BEGIN"));
            QVERIFY(read.exec("SELECT COUNT(*) FROM indexTableOfContent") && read.next());

            ScriptedDialogs dialogs;
            dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Ok));
            QString log;
            ImportTransaction transaction(log);
            QCOMPARE(transaction.datasetId(), 2);
            // The message box opens inside run(), so its answer is queued beforehand.
            QCOMPARE(transaction.run(nullptr, tagStatements(2), "ImportNorvakDialog", log),
                     ImportTransaction::Result::Failed);
            QCOMPARE(dialogs.prompts().size(), 1);
            const Prompt box = dialogs.lastPrompt();
            QCOMPARE(box.title, QString("Norvak"));
            // Counting "SQL-Error: " makes sure that one failure is reported, not a second one
            // from undoing the changes.
            QVERIFY2(box.text.startsWith("The new dataset could not be saved. The database is "
                                         "left as it was.\n\nSQL-Error: ") &&
                         box.text.contains("database is locked") && box.text.endsWith("\n\n") &&
                         box.text.count("SQL-Error: ") == 1,
                     qPrintable(box.text));
            // Releasing the outermost savepoint is what commits in SQLite, so the lock is met
            // there and not at the INSERT statements.
            QVERIFY2(box.text.contains("\nSQL-Query: RELEASE SAVEPOINT "), qPrintable(box.text));
            // Checked while the reader still holds its lock: the changes must be gone from the
            // importing connection as well, not just absent from the file.
            QCOMPARE(schemaAndIndex(), before);

            QVERIFY(read.exec("COMMIT"));
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        // A fresh connection sees what is in the file, not what another connection has pending.
        QCOMPARE(schemaAndIndexOf(fixture.filePath()), before);

        // Nothing of the failed run is left open: the next run commits, and
        // what it made is in the file.
        ScriptedDialogs dialogs;
        QString log;
        ImportTransaction transaction(log);
        // Again 2: the failed run has not used up the id.
        QCOMPARE(transaction.datasetId(), 2);
        QCOMPARE(transaction.run(nullptr, tagStatements(2), "ImportNorvakDialog", log),
                 ImportTransaction::Result::Committed);
        const QList<QStringList> after = schemaAndIndexOf(fixture.filePath());
        // Equal results on both connections show that nothing is left uncommitted.
        QCOMPARE(after, schemaAndIndex());
        QVERIFY(after.size() > before.size());
        QCOMPARE(SqlRows::column("SELECT tag FROM table_2_tags ORDER BY id"),
                 QStringList({"Abi", "Bili"}));
    }
};

NORVAK_TEST_MAIN(TransactionTest)
#include "tst_transaction.moc"
