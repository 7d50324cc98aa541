// A planner's walk through the editors: a bench dataset imported from its
// csv files, two students of one subject kept apart through the
// not-together dialog, one of them renamed, a course's fixed line and a
// subject's limit changed, then Generate. The placement is checked by the
// independent verifier while the generator holds it.
#include "EditedRows.h"
#include "EditorWindow.h"
#include "generation/GenerationRun.h"
#include "import/ImportNorvakDialog.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/StudentsNotTogetherDialog.h"
#include "support/BenchDatasets.h"
#include "support/GenerationWatch.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

// The ids of the students who elected the subject, by id.
QStringList studentsElecting(const QString& subject, int hours)
{
    return SqlRows::column(QStringLiteral("SELECT s.id FROM table_1_students s JOIN "
                                          "table_1_elections e ON e.lastName = s.lastName AND "
                                          "e.firstName = s.firstName AND e.birthday = s.birthday "
                                          "WHERE e.subject = '%1' AND e.hours = %2 ORDER BY s.id")
                               .arg(subject)
                               .arg(hours));
}

int idOf(const QString& select)
{
    return SqlRows::column(select).value(0, "-1").toInt();
}

} // namespace

class UserWalkTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void importPairRenameTuneGenerate()
    {
        if (BenchDatasets::directory().isEmpty())
            QSKIP("The bench datasets are not there (set NORVAK_BENCH_DIR).");
        const QString features = BenchDatasets::directory() + "/features";
        EditorWindow w;
        MainWindow& window = w.open();
        ScriptedDialogs dialogs;

        // Datasets -> Import Norvak -> the bench's csv directory.
        dialogs
            .then([](QDialog& shown) {
                auto& import = static_cast<ImportNorvakDialog&>(shown);
                import.chooseButton->click();
                import.closeButton->click();
            })
            .then(ScriptedDialogs::chooseFile(features))
            .then(ScriptedDialogs::enterText("Features")); // the new dataset's year name
        w.click("importNorvakButton");
        QCOMPARE(window.currentDataset, 1);
        QCOMPARE(w.table("studentsTable")->rowCount(), 89);

        // Two students of D with 5 hours must not share a course.
        const QStringList electing = studentsElecting("D", 5);
        QVERIFY(electing.size() > 30);
        const int first = electing[0].toInt();
        const int second = electing[1].toInt();
        dialogs.then([second](QDialog& shown) {
            QTableWidget* list = static_cast<StudentsNotTogetherDialog&>(shown).table;
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 0)->text() == QString::number(second))
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->item(row, 1)).center());
            static_cast<StudentsNotTogetherDialog&>(shown).acceptButton->click();
        });
        w.activate("studentsTable", first, StudentsColumn::NotTogether);
        QCOMPARE(joinedRows("SELECT COUNT(*) FROM table_1_students_not_together"),
                 QStringList{"1"});

        // One of them gets another first name; the pair follows him.
        dialogs.then(ScriptedDialogs::enterText("Renamed"));
        w.activate("studentsTable", second, StudentsColumn::FirstName);
        QCOMPARE(w.text("studentsTable", second, StudentsColumn::FirstName), QString("Renamed"));
        QCOMPARE(SqlRows::column("SELECT firstName2 FROM table_1_students_not_together"),
                 QStringList{"Renamed"});
        QCOMPARE(w.text("studentsTable", first, StudentsColumn::NotTogether).section(", ", 1, 1),
                 QString("Renamed"));

        // D-LK2 goes into the second line; D with 5 hours takes up to 30.
        const int course = idOf("SELECT id FROM table_1_courses WHERE course = 'D-LK2'");
        dialogs.then(ScriptedDialogs::enterInt(2));
        w.activate("coursesTable", course, CoursesColumn::FixedLine);
        QCOMPARE(w.text("coursesTable", course, CoursesColumn::FixedLine), QString("2"));
        const int subject =
            idOf("SELECT id FROM table_1_subjects WHERE subject = 'D' AND hours = 5");
        dialogs.then(ScriptedDialogs::enterInt(30));
        w.activate("planningTable", subject, PlanningColumn::MaxStudents);
        QCOMPARE(w.text("planningTable", subject, PlanningColumn::MaxStudents), QString("30"));
        QCOMPARE(dialogs.pendingAnswers(), 0);

        // Generate; each group is verified when its placement is final.
        GenerationWatch watch;
        w.click("generateButton");
        const QString log = child<QTextEdit>(window, "outputEdit")->toPlainText();
        const RunSummary& summary = lastRunSummary();
        QVERIFY2(summary.finished, qPrintable(log));
        QCOMPARE(summary.placed, summary.activities);
        QVERIFY2(summary.checksEmpty, qPrintable(log));
        QCOMPARE(watch.verified(), watch.groups());
        // The verifier reads the pair from the database: "... share a course"
        // would be among the problems.
        QVERIFY2(watch.problems().isEmpty(), qPrintable(watch.problems().join('\n')));
    }
};

NORVAK_TEST_MAIN(UserWalkTest)
#include "tst_userwalk.moc"
