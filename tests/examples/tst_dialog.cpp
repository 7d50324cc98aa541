// The example generator dialog: its fields and rules, and a generation as
// the user starts it with the "Generate example" button.
#include "examples/ExampleGeneratorDialog.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/CloseWays.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

int count(const QString& table)
{
    // The table name is joined to the statement unquoted, so callers pass plain names.
    return DatabaseFixture::scalar("SELECT COUNT(*) FROM " + table).toInt();
}

} // namespace

// The dialogs reach the settings through the global pointer currentSettings, which init points at
// the member of this class. Geometry stored by one dialog is thus visible both to the test and to
// the next dialog it opens.
class ExampleDialogTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init()
    {
        // Fresh settings for each test, or a geometry stored earlier would satisfy the checks that
        // one was stored. The pointer stays valid between tests because the member is assigned and
        // not replaced.
        settings = AppSettings();
        currentSettings = &settings;
    }
    // Clearing the observer here and not at the end of the test that sets it also covers a failed
    // check, which leaves the test function early. Otherwise later tests would have their progress
    // cancelled.
    void cleanup() { Progress::setObserver({}); }

    void fieldsAndDefaults_data()
    {
        // The spin box is given by name, since the dialog that owns it does not exist yet when the
        // rows are built; the test looks it up in a map.
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("prefix");
        // With a step of 20 from 20 to 400, the arrows reach the upper bound exactly, after 19
        // steps.
        QTest::newRow("students") << "studentsSpinBox" << 20 << 400 << 100 << 20
                                  << "Number of students: ";
        QTest::newRow("compulsory")
            << "compulsorySpinBox" << 0 << 20 << 2 << 1 << "Compulsory subjects: ";
        QTest::newRow("strict selected")
            << "strictSelectedSpinBox" << 0 << 20 << 8 << 1 << "Subjects that must be selected: ";
        QTest::newRow("strict available")
            << "strictAvailableSpinBox" << 0 << 99 << 15 << 1 << "Available subjects: ";
        // Both loose bounds start at 0, so the default example has no loose subjects although
        // their pool holds 20.
        QTest::newRow("loose minimum")
            << "looseMinimumSpinBox" << 0 << 20 << 0 << 1 << "Subjects that must be selected: ";
        QTest::newRow("loose maximum")
            << "looseMaximumSpinBox" << 0 << 20 << 0 << 1 << "Subjects that can be selected: ";
        QTest::newRow("loose available")
            << "looseAvailableSpinBox" << 0 << 99 << 20 << 1 << "Available subjects: ";
        QTest::newRow("extra selected")
            << "extraSelectedSpinBox" << 0 << 20 << 1 << 1 << "Subjects that can be selected: ";
        QTest::newRow("extra available")
            << "extraAvailableSpinBox" << 0 << 99 << 10 << 1 << "Available subjects: ";
    }

    void fieldsAndDefaults()
    {
        QFETCH(QString, member);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(QString, prefix);
        ExampleGeneratorDialog dialog;
        const QMap<QString, QSpinBox*> boxes{
            {"studentsSpinBox", dialog.studentsSpinBox},
            {"compulsorySpinBox", dialog.compulsorySpinBox},
            {"strictSelectedSpinBox", dialog.strictSelectedSpinBox},
            {"strictAvailableSpinBox", dialog.strictAvailableSpinBox},
            {"looseMinimumSpinBox", dialog.looseMinimumSpinBox},
            {"looseMaximumSpinBox", dialog.looseMaximumSpinBox},
            {"looseAvailableSpinBox", dialog.looseAvailableSpinBox},
            {"extraSelectedSpinBox", dialog.extraSelectedSpinBox},
            {"extraAvailableSpinBox", dialog.extraAvailableSpinBox}};
        // The member text of a row must be one of the keys above: value() returns a null pointer
        // for an unknown name, and the next line uses it.
        QSpinBox* box = boxes.value(member);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->value(), value);
        QCOMPARE(box->singleStep(), step);
        QCOMPARE(box->prefix(), prefix);
    }

    void textsAndCheckBoxes()
    {
        ExampleGeneratorDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Example Generator"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(),
                 QString("This is a random example generator.\nYou can find real examples in "
                         "folder 'Examples'."));
        for (QCheckBox* box : {dialog.strictPopularityCheckBox, dialog.loosePopularityCheckBox,
                               dialog.extraPopularityCheckBox}) {
            QCOMPARE(box->text(), QString("Not all subjects are equally popular."));
            QVERIFY(!box->isChecked());
        }
        QCOMPARE(dialog.generateExampleButton->text(), QString("Generate example"));
        QCOMPARE(dialog.closeButton->text(), QString("Close"));
    }

    void rulesKeepTheCountsConsistent_data()
    {
        QTest::addColumn<QString>("change"); // spin box member and value
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("expected"); // strict sel/avail, loose min/max/avail, extra
        // The maximum starts at 0, below the new minimum of 7, and is pulled up to 7. The pool of
        // 20 is large enough and stays.
        QTest::newRow("loose minimum raises the maximum")
            << "looseMinimum" << 7 << QList<int>{8, 15, 7, 7, 20, 1, 10};
        // The test first sets the bounds to 5 and 8; a pool of 3 then cuts both to 3.
        QTest::newRow("loose pool lowers both")
            << "looseAvailable" << 3 << QList<int>{8, 15, 3, 3, 3, 1, 10};
        QTest::newRow("strict pool lowers the selection")
            << "strictAvailable" << 0 << QList<int>{0, 0, 0, 0, 20, 1, 10};
        // The selection of 20 exceeds the default pool of 15. The box changed last wins, so the
        // pool follows it up to 20 instead of the selection being cut to 15.
        QTest::newRow("strict selection raises the pool")
            << "strictSelected" << 20 << QList<int>{20, 20, 0, 0, 20, 1, 10};
        QTest::newRow("loose maximum raises the pool")
            << "looseMaximum" << 20 << QList<int>{8, 15, 0, 20, 20, 1, 10};
        QTest::newRow("extra selection raises the pool")
            << "extraSelected" << 15 << QList<int>{8, 15, 0, 0, 20, 15, 15};
        QTest::newRow("extra pool lowers the selection")
            << "extraAvailable" << 0 << QList<int>{8, 15, 0, 0, 20, 0, 0};
    }

    void rulesKeepTheCountsConsistent()
    {
        QFETCH(QString, change);
        QFETCH(int, value);
        QFETCH(QList<int>, expected);
        ExampleGeneratorDialog dialog;
        // Three lists share one order: these boxes, the names below and the expected values in the
        // rows. A box added to one has to be added at the same place in the others.
        const QList<QSpinBox*> boxes{dialog.strictSelectedSpinBox, dialog.strictAvailableSpinBox,
                                     dialog.looseMinimumSpinBox,   dialog.looseMaximumSpinBox,
                                     dialog.looseAvailableSpinBox, dialog.extraSelectedSpinBox,
                                     dialog.extraAvailableSpinBox};
        const QStringList names{"strictSelected", "strictAvailable", "looseMinimum",
                                "looseMaximum",   "looseAvailable",  "extraSelected",
                                "extraAvailable"};
        // With the default bounds of 0 and 0 no pool could be too small, so this row needs larger
        // ones. The minimum goes first: it lifts the maximum to 5, which is then set to 8.
        if (change == "looseAvailable") {
            dialog.looseMinimumSpinBox->setValue(5);
            dialog.looseMaximumSpinBox->setValue(8);
        }
        QSpinBox* box = boxes.at(names.indexOf(change));
        // The value is typed as a user would type it. selectAll() leaves the prefix out, so the
        // digits replace just the old number. A box that tracks the keyboard, as QSpinBox does by
        // default, passes through 2 on the way to 20. That does no harm here, because the
        // two-digit rows change selections, which raise other boxes, and the pool rows have one
        // digit.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
        QList<int> values;
        for (QSpinBox* b : boxes)
            values << b->value();
        QCOMPARE(values, expected);
    }

    void closingStoresTheGeometryAndNotTheValues_data() { CloseWays::addRows(); }
    void closingStoresTheGeometryAndNotTheValues()
    {
        QFETCH(QString, way);
        {
            // The inner block destroys the first dialog before the second is built, so what the
            // second one knows can come just from the settings.
            ExampleGeneratorDialog dialog;
            dialog.show();
            dialog.setGeometry(100, 110, 900, 700);
            dialog.studentsSpinBox->setValue(300);
            CloseWays::close(way)(dialog);
            QVERIFY(!dialog.isVisible());
        }
        QVERIFY(!settings.exampleGeneratorGeometry.isEmpty());
        ExampleGeneratorDialog reopened;
        // The reopened dialog is not shown, so its size must already be restored by the
        // constructor.
        QCOMPARE(reopened.size(), QSize(900, 700));
        // The 300 entered before is gone and the default is back.
        QCOMPARE(reopened.studentsSpinBox->value(), 100);
    }

    void generatesTheDefaultExample()
    {
        DatabaseFixture db;
        // No draw is scripted, so the checks below are limited to what holds for any draws:
        // counts, texts and the rows of the hours.
        ScriptedRandom random({}, true);
        ScriptedDialogs dialogs; // no box: the log stays empty
        ExampleGeneratorDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        // Closing by a successful generation stores the geometry too, not just the ways of closing
        // tested above.
        QVERIFY(!settings.exampleGeneratorGeometry.isEmpty());
        QCOMPARE(SqlRows::query("SELECT id, yearName, comment FROM indexTableOfContent"),
                 QList<QStringList>{
                     QStringList({"1", "Example", "2 compulsory, 8 strict, 0 loose, 1 extra"})});
        // 2 compulsory, 15 strict and 10 extra subjects. The loose pool of 20 adds nothing while
        // the loose maximum is 0.
        QCOMPARE(count("table_1_subjects"), 27);
        QCOMPARE(count("table_1_students"), 100);
        // Each of the 100 students elects 2 compulsory subjects of 4 hours and 8 strict ones of 3
        // hours, which gives 1000. The extra subjects have 2 hours and are filtered out, because
        // their number varies with the draws.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_elections WHERE hours > 2")
                     .toInt(),
                 1000);
        // The maxLines of 2, 8 and 1 are the numbers of subjects one student can elect with 4, 3
        // and 2 hours.
        QCOMPARE(SqlRows::query("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                                "maxCourseConflicts, minStudents, maxStudents, maxLower, "
                                "maxHigher, prefix, suffix, export, export2 FROM table_1_hours "
                                "ORDER BY id"),
                 QList<QStringList>(
                     {{"4", "4", "2", "0", "999", "10", "35", "15", "15", "", "", "2+1+1", "4"},
                      {"3", "3", "8", "0", "999", "10", "35", "15", "15", "", "", "2+1", "3"},
                      {"2", "2", "1", "0", "999", "10", "35", "15", "15", "", "", "2", "2"}}));
    }

    // As the main window runs it: modal until the generation closes it.
    void runsModallyUntilGenerated()
    {
        DatabaseFixture db;
        ScriptedRandom random({}, true);
        ExampleGeneratorDialog dialog;
        ScriptedDialogs dialogs;
        // The click is queued before exec(), which does not return while the dialog is open. The
        // generation has to close the dialog for the lines after it to run.
        dialogs.then(ScriptedDialogs::click("Generate example"));
        Dialogs::exec(dialog);
        QCOMPARE(count("table_1_students"), 100);
        QVERIFY(!settings.exampleGeneratorGeometry.isEmpty());
    }

    void studentsOnlyShowTheInformation()
    {
        DatabaseFixture db;
        ScriptedRandom random({}, true);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        ExampleGeneratorDialog dialog;
        dialog.show();
        dialog.studentsSpinBox->setValue(20);
        // The loose bounds are 0 by default, so these three calls bring the whole selection to
        // zero. The pools keep their sizes of 15 and 10, and still no subject may be created.
        dialog.compulsorySpinBox->setValue(0);
        dialog.strictSelectedSpinBox->setValue(0);
        dialog.extraSelectedSpinBox->setValue(0);
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);

        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text,
                 QString("Generated only students, because you didn't select subjects.\n"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(count("table_1_students"), 20);
        // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
        QCOMPARE(count("table_1_subjects") + count("table_1_elections") + count("table_1_hours"),
                 0);
        QCOMPARE(DatabaseFixture::scalar("SELECT comment FROM indexTableOfContent").toString(),
                 QString("0 compulsory, 0 strict, 0 loose, 0 extra"));
    }

    void twentySubjectsAreTheLimit()
    {
        DatabaseFixture db;
        ScriptedRandom random({}, true);
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        ExampleGeneratorDialog dialog;
        dialog.show();
        dialog.compulsorySpinBox->setValue(3); // 3 + 8 + 0 + 1 + 9 extra = 21
        // The extra box goes from 1 to 10, which makes the sum 3 + 8 + 0 + 10 = 21, one above what
        // is accepted. The pool of 10 is just large enough and does not move.
        dialog.extraSelectedSpinBox->setValue(10);
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);

        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, QString("This will need too many lines. Please select "
                                                    "lower number of subjects."));
        // Refused: the database stays as it was, without a further dataset.
        QVERIFY(dialog.isVisible());
        QCOMPARE(count("indexTableOfContent"), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
        // Not a single number was drawn, so the refusal comes before the generator starts its
        // work.
        QCOMPARE(random.draws(), 0);

        // The same dialog is used again after the refusal. 2 + 8 + 0 + 10 = 20 passes, which fixes
        // the limit as inclusive.
        dialog.compulsorySpinBox->setValue(2); // 20
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(count("table_1_subjects"), 2 + 15 + 10);
        // The lines of the three kinds add up to 20, the same sum that the limit is checked
        // against.
        QCOMPARE(SqlRows::column("SELECT maxLines FROM table_1_hours ORDER BY id"),
                 QStringList({"2", "8", "10"}));
    }

    void datasetThatCannotBeCreatedStopsTheGeneration()
    {
        DatabaseFixture db;
        // With the table of contents renamed, the new dataset cannot be entered there. This
        // provokes a real database error without a special hook in the dialog.
        DatabaseFixture::exec("ALTER TABLE indexTableOfContent RENAME TO hidden");
        ScriptedRandom random;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::Ok));
        ExampleGeneratorDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);

        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        // Just the beginning is compared, because the rest of the message comes from the database.
        QVERIFY(dialogs.lastPrompt().text.startsWith(
            "The new dataset could not be created.\nSQL-Error: "));
        QVERIFY(dialog.isVisible());
        QVERIFY(SqlRows::datasetTables().isEmpty());
        // The dataset has to exist before anything is drawn for it.
        QCOMPARE(random.draws(), 0);
    }

    void abortLeavesTheDatabaseAsItWas()
    {
        DatabaseFixture db;
        ScriptedRandom random({}, true);
        ScriptedDialogs dialogs;
        // The title picks out the progress of creating the dataset from other progress dialogs.
        // Cancelling at the value 5 and not at the start means that the creation is already under
        // way and has to be undone.
        Progress::setObserver([](QProgressDialog& progress) {
            if (progress.windowTitle() == QLatin1String("Creating Dataset...") &&
                progress.value() == 5)
                progress.cancel();
        });
        ExampleGeneratorDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.generateExampleButton, Qt::LeftButton);

        QVERIFY(dialog.isVisible());
        // An abort by the user is no error: the dialog stays open for another try and no message
        // appears.
        QVERIFY(dialogs.prompts().isEmpty());
        QCOMPARE(count("indexTableOfContent"), 0);
        QVERIFY(SqlRows::datasetTables().isEmpty());
    }
};

NORVAK_TEST_MAIN(ExampleDialogTest)
#include "tst_dialog.moc"
