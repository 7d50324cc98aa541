// A database server that dies in the middle of an import or a duplication,
// on a server of the test's own: one message, no box before Abort, nothing
// listed, and the tables the interrupted creation left do not stand in a
// later one's way.
#include "import/ImportNorvakDialog.h"
#include "mainwindow/DatasetDuplication.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/PrivateMariadbServer.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

namespace {

constexpr int studentCount = 3000;
constexpr int killAtValue = 1000;

QStringList students(const QString& lastName)
{
    QStringList lines;
    for (int n = 1; n <= studentCount; ++n)
        lines << QStringLiteral("%1,%2,A%1,2008-01-02,f").arg(n).arg(lastName);
    return lines;
}

bool progressVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
            return true;
    return false;
}

} // namespace

class LostServerTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    void killedServerMidImport()
    {
        PrivateMariadbServer server;
        QVERIFY(server.isRunning());
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        QTemporaryDir dir;
        CsvFiles::write(dir.path(), "Students.csv", students("Lost"));

        QList<int> valuesAfterKill;
        bool killed = false;
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (dialog.windowTitle() != "Creating Dataset...")
                return;
            if (killed)
                valuesAfterKill << dialog.value();
            else if (dialog.value() == killAtValue) {
                server.kill();
                killed = true;
            }
        });
        ImportNorvakDialog dialog;
        ScriptedDialogs dialogs;
        bool progressBeforeBox = true;
        dialogs.then(ScriptedDialogs::chooseFile(dir.path())).then([&](QDialog& box) {
            progressBeforeBox = progressVisible();
            ScriptedDialogs::clickButton(QMessageBox::Ok)(box);
        });
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        Progress::setObserver({});
        QVERIFY(killed);

        // One message, shown after the progress dialog closed; no statement
        // after the one that met the dead server.
        QCOMPARE(dialogs.prompts().size(), 2);
        QVERIFY(!progressBeforeBox);
        const QString text = dialogs.lastPrompt().text;
        QVERIFY2(text.startsWith("Nothing was imported.\n\nSQL-Error: ") &&
                     text.endsWith("\nThe connection to the database was lost. Please restart "
                                   "Norvak to connect to it again.\n\n"),
                 qPrintable(text));
        QCOMPARE(valuesAfterKill, QList<int>{studentCount});

        // After the restart, on a new connection: nothing listed.
        QVERIFY(server.restart(db.serverDatabase()));
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList());
        // The tables were made before the data transaction and stay, unlisted.
        QCOMPARE(SqlRows::datasetTables().size(), 8);

        // A later import gets the id and a clean dataset of its own data.
        CsvFiles::write(dir.path(), "Students.csv", {"1,Later,Ann,2008-01-02,f"});
        ScriptedDialogs later;
        later.then(ScriptedDialogs::chooseFile(dir.path()));
        QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
        QCOMPARE(later.prompts().size(), 1);
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList{"1"});
        QCOMPARE(SqlRows::column("SELECT lastName FROM table_1_students"), QStringList{"Later"});
        QCOMPARE(SqlRows::datasetTables().size(), 8);
    }

    // The server dies while a dataset is copied: one message, and after the
    // restart only the source is listed.
    void killedServerMidDuplication()
    {
        PrivateMariadbServer server;
        QVERIFY(server.isRunning());
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        DatasetBuilder(1, "Q1").student({"Ann", "A", "2008-01-02", "f"}).tag("Choir", true);
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (dialog.maximum() == 8 && dialog.value() == 2)
                server.kill();
        });
        QWidget window;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::enterText("1 - Q1")).then(ScriptedDialogs::click("OK"));
        QVERIFY(DatasetDuplication::duplicate(&window));
        Progress::setObserver({});
        QCOMPARE(dialogs.prompts().size(), 2);
        const QString text = dialogs.lastPrompt().text;
        QVERIFY2(text.startsWith("Nothing was changed.\n\nSQL-Error: ") &&
                     text.count("SQL-Error: ") == 1 &&
                     text.endsWith("The connection to the database was lost. Please restart "
                                   "Norvak to connect to it again."),
                 qPrintable(text));

        QVERIFY(server.restart(db.serverDatabase()));
        QCOMPARE(SqlRows::column("SELECT id FROM indexTableOfContent"), QStringList{"1"});
    }

    // The store's statement runner stops at the first statement that meets
    // the dead server, reported or not, and logs it once.
    void killedServerStopsTheStatementRunner()
    {
        PrivateMariadbServer server;
        QVERIFY(server.isRunning());
        DatabaseFixture db(DatabaseFixture::Storage::Server);
        Progress::setObserver([&](QProgressDialog& dialog) {
            if (dialog.value() == 1)
                server.kill();
        });
        QList<SqlStatement> statements;
        for (int n = 0; n < 5; ++n)
            statements.append({"SELECT 1; ", n % 2 == 0});
        QString log;
        bool error = false;
        int executed = 0;
        QVERIFY(!DatabaseTools::runStatements(statements, "Title", log, &error, true, &executed));
        Progress::setObserver({});
        QVERIFY(error);
        QCOMPARE(executed, 2);
        QVERIFY2(log.startsWith("SQL-Error: ") && log.count("SQL-Error: ") == 1 &&
                     log.endsWith("\nSQL-Query: SELECT 1; \nThe connection to the database was "
                                  "lost. Please restart Norvak to connect to it again.\n\n"),
                 qPrintable(log));
        QVERIFY(server.restart(db.serverDatabase()));
    }
};

NORVAK_TEST_MAIN(LostServerTest)
#include "tst_lostserver.moc"
