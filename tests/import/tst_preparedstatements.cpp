// The imports run their statement texts as prepared shapes with bound
// values. These tests hold that faster way to the texts themselves: how a
// text is taken apart, that the rows written are the same to the last type,
// that a failure reads as the text's own, and that whole bench imports equal
// their statement texts run one by one.
#include "import/ImportNorvakDialog.h"
#include "import/NorvakCsvImport.h"
#include "import/PreparedStatements.h"
#include "import/StatementShape.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/BenchDatasets.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The values as "int:7" and "text:Ann", so that a number and its text differ.
QStringList typedValues(const QVariantList& values)
{
    // A null QString equals an empty one in a comparison, so a null text gets the mark "(null)" to
    // keep the two apart. A number must be a LongLong to read as "int:"; a plain int or a double
    // ends up as "other:" and fails the test.
    QStringList typed;
    for (const QVariant& value : values) {
        if (value.typeId() == QMetaType::QString)
            typed << QStringLiteral("text:") + value.toString() +
                         (value.toString().isNull() ? QStringLiteral("(null)") : QString());
        else if (value.typeId() == QMetaType::LongLong)
            typed << QStringLiteral("int:") + value.toString();
        else
            typed << QStringLiteral("other:") + value.toString();
    }
    return typed;
}

// Every row of a table, each value as SQL's quote() gives it: texts quoted,
// integers bare, NULL as NULL.
QList<QStringList> quotedRows(const QString& table)
{
    // The column names come from the table itself, in the order of its definition. The table name
    // goes into the SQL without quotes and must therefore be a plain identifier.
    const QStringList columns = SqlRows::column(
        QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table));
    // Fetched plainly, the integer 5 and the text '5' would both arrive as the string 5. Through
    // quote() the first reads 5 and the second '5', quotes included.
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QStringLiteral("quote(%1)").arg(column);
    return SqlRows::query(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(", "), table));
}

// The value columns differ in affinity: t turns the number 5 into the text '5', n turns the text
// '5' into the number 5, and x, without a type, keeps what it gets. AUTOINCREMENT does not give
// out the id of a deleted row again.
const QString probeColumns =
    QStringLiteral("(id INTEGER PRIMARY KEY AUTOINCREMENT, t TEXT NOT NULL DEFAULT '', n "
                   "INTEGER, x)");

// The error a statement text gets when it runs as it stands.
QString textError(const QString& text)
{
    QSqlQuery query;
    return query.exec(text) ? QString() : query.lastError().text();
}

// Only SQLite binds shapes; on another back end every text runs as it
// stands, as the import tests of that back end show.
#define SKIP_UNLESS_SQLITE()                                                                       \
    if (QSqlDatabase::database().driverName() != QLatin1String("QSQLITE"))                         \
    QSKIP("Statements are bound on SQLite only.")

} // namespace

// The comparing tests do the same work by two routes, the plain text through QSqlQuery and the
// bound way through PreparedStatements or the import dialog, and set the rows side by side with
// quotedRows(). The splitting by StatementShape is tested before that and without a database.
class PreparedStatementsTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init() { currentSettings = &settings; }

    void shapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("insert with id")
            << "INSERT INTO table_3_tags (id, tag, forceDesires) VALUES (7, 'Abi', 1); "
            << "INSERT INTO table_3_tags (id, tag, forceDesires) VALUES (?, ?, ?); "
            << QStringList{"int:7", "text:Abi", "int:1"};
        // A doubled quote stands for one quote and does not end the text, so '''' is the text of a
        // single quote. The ? and :x belong to the first value and must not be taken for
        // placeholders.
        QTest::newRow("quotes, separators and comment marks inside a text")
            << "INSERT INTO t (a, b) VALUES ('O''Néill; \"Jr.\", -- /* ? :x', '''');"
            << "INSERT INTO t (a, b) VALUES (?, ?);"
            << QStringList{"text:O'Néill; \"Jr.\", -- /* ? :x", "text:'"};
        // A null QString may be bound as NULL, which a NOT NULL column refuses. The value has to
        // be an empty string that is not null.
        QTest::newRow("empty text is no NULL")
            << "INSERT INTO t (a) VALUES (''); "
            << "INSERT INTO t (a) VALUES (?); " << QStringList{"text:"};
        QTest::newRow("line breaks inside a text")
            << "INSERT INTO t (a) VALUES ('a\nb\r\n'); "
            << "INSERT INTO t (a) VALUES (?); " << QStringList{"text:a\nb\r\n"};
        QTest::newRow("signs after an opening, a comma or an equals sign")
            << "INSERT INTO t (a, b, c) VALUES (-1, -999, -0); "
            << "INSERT INTO t (a, b, c) VALUES (?, ?, ?); "
            << QStringList{"int:-1", "int:-999", "int:0"};
        // In 5 - 3 the minus has a value on its left; taken as a sign, it would leave two values
        // with no operator between them. In b = - 2 a space parts it from the digit, so it stays
        // in the shape and a bound 2 still gives -2.
        QTest::newRow("a minus between values stays an operator")
            << "UPDATE t SET a = 5 - 3, b = - 2 WHERE c = 'x'; "
            << "UPDATE t SET a = ? - ?, b = - ? WHERE c = ?; "
            << QStringList{"int:5", "int:3", "int:2", "text:x"};
        QTest::newRow("year name") << "UPDATE indexTableOfContent SET yearName = 'Q1', comment = "
                                      "'2026' WHERE id =12; "
                                   << "UPDATE indexTableOfContent SET yearName = ?, comment = ? "
                                      "WHERE id =?; "
                                   << QStringList{"text:Q1", "text:2026", "int:12"};
        QTest::newRow("quoted names stay")
            << "DELETE FROM \"my \"\"t\"\"\" WHERE \"a\" = 'b'"
            << "DELETE FROM \"my \"\"t\"\"\" WHERE \"a\" = ?" << QStringList{"text:b"};
        QTest::newRow("eighteen digits")
            << "INSERT INTO t (a) VALUES (999999999999999999)"
            << "INSERT INTO t (a) VALUES (?)" << QStringList{"int:999999999999999999"};
        QTest::newRow("lower-case command")
            << "insert into t (a) values (1)"
            << "insert into t (a) values (?)" << QStringList{"int:1"};
    }

    void shapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shape);
        QFETCH(QStringList, values);
        const StatementShape split = StatementShape::of(text);
        QVERIFY(split.split);
        QCOMPARE(split.shape, shape);
        QCOMPARE(typedValues(split.values), values);
    }

    // Everything the reading is not sure of keeps the text whole.
    void textsLeftWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("select") << "SELECT 'a', 1";
        QTest::newRow("select inside an insert") << "INSERT INTO t (a) SELECT 1";
        QTest::newRow("create") << "CREATE TABLE t (a TEXT DEFAULT 'x')";
        // A bare integer in ORDER BY or GROUP BY can name a column by its position. Bound, the
        // same 1 would be a mere constant, and the statement could mean something else.
        QTest::newRow("order by position") << "DELETE FROM t WHERE a = 1 ORDER BY 1";
        QTest::newRow("limit") << "UPDATE t SET a = 'b' LIMIT 1";
        QTest::newRow("group") << "INSERT INTO t (a) VALUES (1) GROUP BY 1";
        QTest::newRow("real number") << "INSERT INTO t (a) VALUES (1.5)";
        QTest::newRow("point number") << "INSERT INTO t (a) VALUES (.5)";
        QTest::newRow("exponent") << "INSERT INTO t (a) VALUES (1e3)";
        QTest::newRow("hexadecimal") << "INSERT INTO t (a) VALUES (0x10)";
        // This is the largest signed 64-bit integer and would still fit, but one more would
        // overflow. The limit goes by the count of digits: eighteen always fit, nineteen may not.
        QTest::newRow("nineteen digits") << "INSERT INTO t (a) VALUES (9223372036854775807)";
        QTest::newRow("blob") << "INSERT INTO t (a) VALUES (x'00')";
        QTest::newRow("line comment") << "INSERT INTO t (a) VALUES (1) -- one";
        QTest::newRow("block comment") << "INSERT INTO t (a) VALUES (/* one */ 1)";
        QTest::newRow("open text") << "INSERT INTO t (a) VALUES ('a)";
        QTest::newRow("open name") << "INSERT INTO \"t (a) VALUES (1)";
        QTest::newRow("second statement") << "INSERT INTO t (a) VALUES (1); DELETE FROM t";
        // With the 1 replaced as well, the shape would have two question marks and one value, and
        // the 1 would land in column a.
        QTest::newRow("placeholder") << "INSERT INTO t (a, b) VALUES (?, 1)";
        QTest::newRow("named placeholder") << "INSERT INTO t (a, b) VALUES (:a, 1)";
        QTest::newRow("bracket name") << "INSERT INTO [t] (a) VALUES (1)";
        QTest::newRow("backtick name") << "INSERT INTO `t` (a) VALUES (1)";
        QTest::newRow("letters outside quotes") << "INSERT INTO tä (a) VALUES (1)";
        QTest::newRow("empty") << "";
        QTest::newRow("white space") << "  ; ";
    }

    void textsLeftWhole()
    {
        QFETCH(QString, text);
        const StatementShape split = StatementShape::of(text);
        QVERIFY(!split.split);
        QVERIFY(split.values.isEmpty());
    }

    // The same statements, once as texts and once bound, leave the same
    // rows with the same types; affinity works on bound values as on
    // literals.
    void boundRowsEqualTextRows_data()
    {
        QTest::addColumn<QStringList>("statements");
        // The fixed id 40 moves the counter on: the five rows get the ids 1, 2, 40, 41 and 42, and
        // both tables must agree on them.
        QTest::newRow("texts and numbers")
            << QStringList{"INSERT INTO %1 (t, n, x) VALUES ('Ann', 7, 'x'); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('O''Néill', -1, 5); ",
                           "INSERT INTO %1 (id, t, n, x) VALUES (40, '', 0, ''); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('e', 1, ''); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('a\nb', -0, -999999999999999999); "};
        // A bound UTF-16 text that starts with U+FEFF or U+FFFE would be
        // taken for one with a byte-order mark.
        QTest::newRow("byte-order marks and other characters")
            << QStringList{"INSERT INTO %1 (t, n, x) VALUES ('\uFEFFAnn', 1, '\uFFFE'); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('\uFFFEAnn', 2, 'A\uFEFFnn'); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('\uFEFF', 3, '\uFFFF'); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('\U0001F600', 4, '\\%2'); "};
        // The column decides the stored type: '5' becomes the integer 5 in n and stays text in x,
        // '07' becomes 7 in n and stays '07' in t, and 'abc' stays text even in n. An unquoted 007
        // is the integer 7 from the start.
        QTest::newRow("affinity") << QStringList{
            "INSERT INTO %1 (t, n, x) VALUES (5, '5', '5'); ",
            "INSERT INTO %1 (t, n, x) VALUES (-5, '-5', ' 5'); ",
            "INSERT INTO %1 (t, n, x) VALUES ('abc', 'abc', 007); ",
            "INSERT INTO %1 (t, n, x) VALUES ('07', '07', '07'); "};
        // 10 -1 must give 9: with the minus taken as a sign, the shape would have two values side
        // by side and fail. In -(-2) the outer minus stands before a bracket and remains an
        // operator, so the row holds 2.
        QTest::newRow("NULL and expressions")
            << QStringList{"INSERT INTO %1 (t, n, x) VALUES ('a' || 'b', 5 - 3, NULL); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('c', - 2, -(-2)); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('d', 10 -1, 'e'); "};
        // The first update hits ids 1 and 2, one by its text and one by its number. Id 2 is
        // deleted later and not given out again, so the rows left are 1 (Abi, -1, both), 3 (Exam,
        // 3, 4) and 4 (Abi, 9, NULL).
        QTest::newRow("updates and deletes")
            << QStringList{"INSERT INTO %1 (t, n) VALUES ('Abi', 1); ",
                           "INSERT INTO %1 (t, n) VALUES ('Bili', 2); ",
                           "INSERT INTO %1 (t, n) VALUES ('Exam', 3); ",
                           "UPDATE %1 SET x = 'both', n = -1 WHERE t = 'Abi' OR n = 2; ",
                           "UPDATE %1 SET x = 4 WHERE t = 'Exam'; ",
                           "DELETE FROM %1 WHERE t = 'Bili'; ",
                           "INSERT INTO %1 (t, n) VALUES ('Abi', 9); "};
        // 1.5, 0x10 and SELECT each keep their statement from being split. run() must then execute
        // the text as it stands instead of refusing it.
        QTest::newRow("texts left whole run as well")
            << QStringList{"INSERT INTO %1 (t, n, x) VALUES ('r', 1, 1.5); ",
                           "INSERT INTO %1 (t, n, x) VALUES ('h', 0x10, x'41'); ",
                           "INSERT INTO %1 (t, n) SELECT 's', 2; "};
    }

    void boundRowsEqualTextRows()
    {
        QFETCH(QStringList, statements);
        DatabaseFixture db;
        SKIP_UNLESS_SQLITE();
        DatabaseFixture::exec("CREATE TABLE asTexts " + probeColumns);
        DatabaseFixture::exec("CREATE TABLE bound " + probeColumns);
        PreparedStatements runner;
        for (const QString& statement : statements) {
            // arg() with one string replaces just the lowest-numbered marker, so the "%2" inside
            // one of the texts stays part of the value in both tables.
            DatabaseFixture::exec(statement.arg("asTexts"));
            QVERIFY2(runner.run(statement.arg("bound")), qPrintable(runner.lastError().text()));
        }
        const QList<QStringList> want = quotedRows("asTexts");
        // Two empty tables would be equal too, so a minimum of rows is asked for first.
        QVERIFY(want.size() >= 3);
        QCOMPARE(quotedRows("bound"), want);
    }

    // A failing statement is reported in the driver's words for its text,
    // and the rows after it, of the same shape, still run.
    void failuresReadAsTheTextsOwn_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("repeated id") << "INSERT INTO %1 (id, t, n) VALUES (1, 'again', 2); ";
        QTest::newRow("NULL in a NOT NULL column")
            << "INSERT INTO %1 (id, t, n) VALUES (2, NULL, 2); ";
        QTest::newRow("text as id") << "INSERT INTO %1 (id, t, n) VALUES ('x', 'a', 2); ";
        QTest::newRow("missing table") << "INSERT INTO %1_none (id, t, n) VALUES (2, 'a', 2); ";
        QTest::newRow("missing column") << "INSERT INTO %1 (id, t, none) VALUES (2, 'a', 2); ";
        // SQLite names the offending token in a syntax error. The shape would fail near "?" where
        // the text fails near "2", so the message has to come from the text.
        QTest::newRow("bad syntax") << "INSERT INTO %1 (id, t, n) VALUES (2, 'a' 2); ";
        QTest::newRow("two statements")
            << "INSERT INTO %1 (id, t, n) VALUES (2, 'a', 2); DELETE FROM %1; ";
    }

    void failuresReadAsTheTextsOwn()
    {
        QFETCH(QString, failing);
        // This text, the one in after and the failing rows "repeated id" and "text as id" have the
        // same shape with three question marks. The failure thus strikes the very shape that has
        // to work again for id 3.
        const QString first = QStringLiteral("INSERT INTO %1 (id, t, n) VALUES (1, 'first', 1); ");
        const QString after = QStringLiteral("INSERT INTO %1 (id, t, n) VALUES (3, 'after', 3); ");
        QString wantError;
        QList<QStringList> wantRows;
        {
            // The fixture ends with this block, so the bound run below has a fixture of its own
            // and can use the same table name and the same ids.
            DatabaseFixture db;
            SKIP_UNLESS_SQLITE();
            DatabaseFixture::exec("CREATE TABLE probe " + probeColumns);
            DatabaseFixture::exec(first.arg("probe"));
            wantError = textError(failing.arg("probe"));
            DatabaseFixture::exec(after.arg("probe"));
            wantRows = quotedRows("probe");
        }
        // An empty error would mean that the text ran, and the row would then test no failure at
        // all.
        QVERIFY(!wantError.isEmpty());

        DatabaseFixture db;
        DatabaseFixture::exec("CREATE TABLE probe " + probeColumns);
        PreparedStatements runner;
        QVERIFY(runner.run(first.arg("probe")));
        QVERIFY(!runner.run(failing.arg("probe")));
        QCOMPARE(runner.lastError().text(), wantError);
        QVERIFY2(runner.run(after.arg("probe")), qPrintable(runner.lastError().text()));
        QCOMPARE(quotedRows("probe"), wantRows);
    }

    void benchImportsEqualTheirTextsRunOneByOne_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : BenchDatasets::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void benchImportsEqualTheirTextsRunOneByOne()
    {
        QFETCH(QString, name);
        const QString bench = BenchDatasets::directory();
        if (bench.isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        const QString directory = bench + "/" + name;
        DatabaseFixture db;
        SKIP_UNLESS_SQLITE();
        {
            ScriptedDialogs dialogs;
            ImportNorvakDialog dialog;
            dialog.pathEdit->setText(directory);
            dialog.importData();
        }
        // The highest id is that of the dataset just imported. It has to be read before
        // createDataset() below makes a second one.
        const int imported =
            DatabaseFixture::scalar("SELECT MAX(id) FROM indexTableOfContent").toInt();

        QString log;
        const int byTexts = DatabaseTools::createDataset(log, nullptr);
        // The reader gets the id of the second dataset, so its statements fill that dataset's
        // tables, and both imports can be compared within one database.
        NorvakCsvImport reading(byTexts);
        reading.readDirectory(directory);
        QVERIFY(reading.statements.size() > 300);
        QVERIFY(QSqlDatabase::database().transaction());
        for (const QString& statement : reading.statements)
            QCOMPARE(textError(statement), QString());
        QVERIFY(QSqlDatabase::database().commit());

        for (const QString& suffix : DatasetTables::suffixes()) {
            const QList<QStringList> want = quotedRows(DatasetTables::tableName(byTexts, suffix));
            // Equal but empty tables would pass the comparison below. The minimum for this table
            // shows that the import really brought rows.
            if (suffix == QLatin1String("elections"))
                QVERIFY(want.size() >= 320);
            QCOMPARE(quotedRows(DatasetTables::tableName(imported, suffix)), want);
        }
        // The two entries differ in their ids by nature, so just the name and the comment are
        // compared.
        QCOMPARE(
            SqlRows::query(
                QStringLiteral("SELECT yearName, comment FROM indexTableOfContent WHERE id = %1")
                    .arg(imported)),
            SqlRows::query(
                QStringLiteral("SELECT yearName, comment FROM indexTableOfContent WHERE id = %1")
                    .arg(byTexts)));
    }
};

NORVAK_TEST_MAIN(PreparedStatementsTest)
#include "tst_preparedstatements.moc"
