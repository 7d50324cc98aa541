// The main road as a user walks it: an example dataset from the Examples
// menu, the dataset selected, Create Courses, Generate. The placement of
// every hours group is checked by the independent verifier while the
// generator still holds it.
#include "EditorWindow.h"
#include "examples/ExampleGeneratorDialog.h"
#include "generation/GenerationRun.h"
#include "mainwindow/TableColumns.h"
#include "support/GenerationWatch.h"
#include "support/ScriptedRandom.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextEdit>

namespace {

// A course below its minimum is a shortage the report names, not a broken
// rule, where its subject has fewer electives than that minimum: no
// placement could fill it. Every other problem stays.
QStringList brokenRules(const QStringList& problems)
{
    static const QRegularExpression shortCourse(
        QStringLiteral("^course (.+) has \\d+ students, below (\\d+)$"));
    QStringList broken;
    for (const QString& problem : problems) {
        const QRegularExpressionMatch match = shortCourse.match(problem);
        if (match.hasMatch()) {
            QSqlQuery electives;
            electives.prepare(QStringLiteral(
                "SELECT COUNT(*) FROM table_1_elections e JOIN table_1_courses c ON e.subject = "
                "c.subject AND e.hours = c.hours WHERE c.course = ?"));
            electives.addBindValue(match.captured(1));
            if (electives.exec() && electives.next() &&
                electives.value(0).toInt() < match.captured(2).toInt())
                continue;
        }
        broken << problem;
    }
    return broken;
}

} // namespace

class MainRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void exampleCoursesGenerate_data()
    {
        QTest::addColumn<QString>("seed");
        for (const char* seed : {"1", "7", "2026"})
            QTest::newRow(seed) << QString(seed);
    }

    void exampleCoursesGenerate()
    {
        QFETCH(QString, seed);
        EditorWindow w;
        MainWindow& window = w.open();
        ScriptedRandom random({}, true);
        ScriptedDialogs dialogs;

        // Examples -> Example Generator, with the dialog's defaults.
        dialogs.then([](QDialog& shown) {
            static_cast<ExampleGeneratorDialog&>(shown).generateExampleButton->click();
        });
        child<QMenu>(window, "examplesMenu")->actions().value(0)->trigger();
        QTableWidget* datasets = w.table("datasetsTable");
        QCOMPARE(datasets->rowCount(), 1);
        QCOMPARE(datasets->item(0, DatasetsColumn::Year)->text(), QString("Example"));
        datasets->selectRow(0);
        QCOMPARE(window.currentDataset, 1);
        QVERIFY(SqlRows::column("SELECT id FROM table_1_courses").isEmpty());

        dialogs.then(ScriptedDialogs::click("OK"));
        w.click("createCoursesButton");
        QVERIFY2(dialogs.lastPrompt().text.endsWith(" courses added and 0 courses deleted."),
                 qPrintable(dialogs.lastPrompt().text));
        QTableWidget* planning = w.table("planningTable");
        for (int row = 0; row < planning->rowCount(); ++row)
            QCOMPARE(planning->item(row, PlanningColumn::ActualCourses)->text(),
                     planning->item(row, PlanningColumn::TargetCourses)->text());

        // Each group is verified when its placement is final.
        GenerationWatch watch;
        QCOMPARE(watch.groups().size(), 3);
        child<QLineEdit>(window, "seedEdit")->setText(seed);
        w.click("generateButton");

        const QString log = child<QTextEdit>(window, "outputEdit")->toPlainText();
        const RunSummary& summary = lastRunSummary();
        QVERIFY2(summary.finished, qPrintable(log));
        QVERIFY(summary.activities > 0);
        QCOMPARE(summary.placed, summary.activities);
        QVERIFY2(summary.checksEmpty, qPrintable(log));
        QVERIFY2(!log.contains("Calculation incomplete."), qPrintable(log));
        QCOMPARE(watch.verified(), watch.groups());
        const QStringList broken = brokenRules(watch.problems());
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }
};

NORVAK_TEST_MAIN(MainRoadTest)
#include "tst_mainroad.moc"
