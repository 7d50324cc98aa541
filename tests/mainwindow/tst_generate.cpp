/*
 * Clicks the Generate button of a real MainWindow and judges the result by the log text, the
 * stored rows, the settings, the progress dialogs and the exported files. A test usually creates a
 * Window, fills the database through a DatasetBuilder, opens the window, sets cells or inputs and
 * then clicks. Dialog scripts and observers have to be in place before the click, because the
 * whole generation happens inside it. The seed field serves as evidence throughout: a finished run
 * writes a new seed, so an unchanged one shows that no run took place.
 */
#include "generation/GenerationRun.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/FailingFileWriter.h"
#include "support/ProgressWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/StartupHarness.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// The exact time can be expected because every Window holds a TestClock. With the blank line
// included, a startsWith() check also pins down which text comes directly after the heading.
const QString startLine = QStringLiteral("Started generating at 10:00\n\n");

// Two subjects of two hours, one course each, and two students who elect
// both: an easy blocking in two lines.
DatasetBuilder buildDataset(int maxLines = 3)
{
    // The id 1 appears in the table names, such as table_1_courses, and the name "Q1" becomes the
    // folder below each export format.
    DatasetBuilder dataset(1, "Q1");
    HoursRow hours;
    hours.hours = 2;
    hours.maxLines = maxLines;
    hours.exportText = "GK";
    hours.export2 = "G";
    dataset.hours(hours).maxCoursesPerLine(2);
    dataset.subject({"Art", 2}).subject({"Math", 2});
    dataset.course({"Art", "Art-1", "Kant", 2, "R1"}).course({"Math", "Math-1", "Gauss", 2, "R2"});
    dataset.studentWithElections({"Lang", "Eva", "2009-01-02", "f"}, {{"Art", 2}, {"Math", 2}});
    dataset.studentWithElections({"Berg", "Tom", "2009-03-04", "m"}, {{"Art", 2}, {"Math", 2}});
    return dataset;
}

// The bytes of every file below the folder, by its path in the folder.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        // Only the folder itself is cut off, so keys start with a slash: "Blockplan.txt" directly
        // in the folder is stored as "/Blockplan.txt". Pass the folder without a trailing slash,
        // or the keys change. Comparing two of these maps compares both the set of files and their
        // bytes, and a leftover hidden file counts as a difference.
        files.insert(it.filePath().mid(folder.size()), file.readAll());
    }
    return files;
}

} // namespace

// The Generate button: inputs from the tab and the Export menu, the course
// sizes stored first, the pre-check of every hours value, the run or the
// benchmark series, and the log in the output box.
class GenerateTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the MainWindow goes before the clock, the
    // settings and the database. The pointer stays null until open(), which lets a test prepare
    // rows first; child(), output() and generate() may only be used after it.
    struct Window {
        DatabaseFixture database;
        SettingsRecords settings;
        TestClock clock;
        std::unique_ptr<MainWindow> window;

        template <class T> T* child(const char* name)
        {
            // Matches the object name and the type, at any depth. A mismatch gives null, and the
            // callers use the result unchecked, so these names must follow the ones set in the
            // window.
            return window->findChild<T*>(QString::fromLatin1(name));
        }
        void open(int dataset)
        {
            window = std::make_unique<MainWindow>();
            // Assigned directly, with -1 standing for no selection. The courses table can already
            // be filled at this point: refreshedLimitsAreStored() finds two rows right after
            // open(), so rows that the window should show must exist before the call.
            window->currentDataset = dataset;
        }
        // The Courses cells as the rebuild leaves them: id, minimum, maximum.
        void showCourses(const QList<QStringList>& rows)
        {
            auto* table = child<QTableWidget>("coursesTable");
            // An empty list leaves a table without rows, which emptyCoursesTableStoresNothing()
            // relies on.
            table->setRowCount(int(rows.size()));
            for (int row = 0; row < rows.size(); ++row) {
                // The table takes ownership of the item and deletes the one it replaces. The
                // columns 0, 7 and 8 must remain those that the button reads as id, minimum and
                // maximum.
                table->setItem(row, 0, new QTableWidgetItem(rows[row][0]));
                table->setItem(row, 7, new QTableWidgetItem(rows[row][1]));
                table->setItem(row, 8, new QTableWidgetItem(rows[row][2]));
            }
        }
        // The two-course dataset ready to generate, its exports going into
        // the directory.
        void openForExports(const QString& directory)
        {
            // The returned builder is dropped at once; the rows it wrote stay in the database, so
            // it only needs to be kept when a test adds more rows.
            buildDataset();
            open(1);
            showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
            currentSettings->exportDirectory = directory;
        }
        QString output() { return child<QTextEdit>("outputEdit")->toPlainText(); }
        // click() returns only when the generation is over, so results can be checked on the next
        // line. It does nothing on a disabled button, which is why many tests check that the
        // button is enabled again.
        void generate() { child<QPushButton>("generateButton")->click(); }
    };

    static QList<QStringList> storedSizes()
    {
        // Sorted by id so that the lists can be compared directly, whatever order the table on
        // screen has.
        return SqlRows::query(
            "SELECT id, minStudentsInternal, maxStudentsInternal FROM table_1_courses ORDER BY id");
    }

private slots:
    // Qt Test calls this before every test function and before every data row, so no settings or
    // observers should be expected to carry over from one case to the next.
    void init() { StartupHarness::reset(); }

    void withoutDatasetOnlyTheMessage()
    {
        Window w;
        w.open(-1);
        // Planted so that a click without a dataset can be shown to leave the old log alone
        // instead of clearing it.
        w.child<QTextEdit>("outputEdit")->setPlainText("earlier log");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        ProgressWatch progress;
        w.generate();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QCOMPARE(dialogs.lastPrompt().text, QString("No dataset selected."));
        QCOMPARE(w.output(), QString("earlier log"));
        // No progress dialog means that the click ended before the pre-check.
        QVERIFY(progress.dialogs().isEmpty());
        QVERIFY(w.child<QPushButton>("generateButton")->isEnabled());
    }

    void exportSwitchesGoIntoTheSettings()
    {
        Window w;
        w.open(-1);
        // Triggering toggles the action. The export starts switched on, so one trigger switches it
        // off.
        w.child<QAction>("exportOrvoAction")->trigger();
        w.child<QAction>("exportNorvakCsvAction")->trigger();
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::click("OK"));
        // Still on after the trigger: the menu state reaches the settings only with the click. The
        // click below ends at the message about the missing dataset, so the switches must be
        // copied before that check.
        QVERIFY(currentSettings->exportOrvo);
        w.generate();
        QVERIFY(!currentSettings->exportOrvo);
        QVERIFY(!currentSettings->exportNorvakCsv);
        QVERIFY(currentSettings->exportNorvakText);
        QVERIFY(currentSettings->exportKurs42);
    }

    // The current dataset is checked (and repaired) before anything is
    // stored or generated.
    void datasetIsCheckedFirst()
    {
        Window w;
        DatasetBuilder dataset = buildDataset();
        // Repeats an election that buildDataset() already stored for Eva, which gives the check a
        // duplicate to repair.
        dataset.election({"Lang", "Eva", "2009-01-02", "Art", 2});
        w.open(1);
        w.showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
        ScriptedDialogs dialogs;
        // Starts non-empty on purpose: if the dialog callback never ran, the isEmpty() check below
        // would fail instead of passing unnoticed.
        QString outputWhenReported = "not reported";
        dialogs.then([&](QDialog& dialog) {
            // Read while the dialog is still open. An empty box at this moment proves that the
            // check comes before the heading of the log is written.
            outputWhenReported = w.output();
            ScriptedDialogs::click("OK")(dialog);
        });
        w.generate();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.lastPrompt().title, QString("Norvak"));
        QVERIFY(outputWhenReported.isEmpty());
        // One row is left of the two, so the repair removes the duplicate but keeps the election.
        QCOMPARE(SqlRows::column("SELECT id FROM table_1_elections WHERE lastName = 'Lang' AND "
                                 "subject = 'Art'")
                     .size(),
                 1);
        QVERIFY2(w.output().startsWith(startLine + "Seed: "), qPrintable(w.output()));
    }

    void courseSizesComeFromTheCoursesCells()
    {
        Window w;
        buildDataset();
        w.open(1);
        // All limits except the minimum of the second course differ from zero and from each other,
        // so swapped columns or rows would show up in the stored sizes.
        w.showCourses({{"1", "2", "20"}, {"2", "0", "25"}});
        w.generate();
        QCOMPARE(storedSizes(), QList<QStringList>({{"1", "2", "20"}, {"2", "0", "25"}}));
        QVERIFY(w.output().startsWith(startLine));
        QVERIFY(w.child<QPushButton>("generateButton")->isEnabled());
    }

    // What the refresh shows as the effective limits is what the run uses.
    void refreshedLimitsAreStored()
    {
        Window w;
        buildDataset();
        w.open(1);
        // showCourses() is left out here, so the cells hold what the window itself filled in.
        auto* table = w.child<QTableWidget>("coursesTable");
        QCOMPARE(table->rowCount(), 2);
        QList<QStringList> shown;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << QStringList{table->item(row, CoursesColumn::Id)->text(),
                                 table->item(row, CoursesColumn::MinStudents)->text(),
                                 table->item(row, CoursesColumn::MaxStudents)->text()};
        // Sorts as text, which agrees with the numeric ORDER BY id only while the ids have one
        // digit; "10" would come before "2".
        std::sort(shown.begin(), shown.end());
        w.generate();
        QCOMPARE(storedSizes(), shown);
    }

    // Each row names the cell texts of the second course and the column that the message has to
    // blame. The "statement" and "id" rows hold SQL text that must be reported as a bad value and
    // never executed.
    void courseCellWithoutInteger_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("badColumn");
        const QString maxColumn = "Max Students (Absolute)";
        QTest::newRow("empty") << "2"
                               << "" << maxColumn;
        QTest::newRow("text") << "2"
                              << "many" << maxColumn;
        QTest::newRow("fraction") << "2"
                                  << "2.5" << maxColumn;
        QTest::newRow("statement") << "2"
                                   << "30; DROP TABLE table_1_students" << maxColumn;
        QTest::newRow("id") << "2 OR 1=1"
                            << "30"
                            << "ID";
    }

    void courseCellWithoutInteger()
    {
        QFETCH(QString, id);
        QFETCH(QString, maximum);
        QFETCH(QString, badColumn);
        // The message quotes the text of the offending cell, which is the id itself when that is
        // at fault: Course ID 2 OR 1=1: no integer in column "ID" ("2 OR 1=1"). The call to arg()
        // with three values replaces all markers in one pass, so cell text is never searched for
        // markers.
        const QString problem = QString("Course ID %1: no integer in column \"%2\" (\"%3\").")
                                    .arg(id, badColumn, badColumn == "ID" ? id : maximum);
        Window w;
        buildDataset();
        w.open(1);
        const QList<QStringList> before = storedSizes();
        // The sound row comes first, so its sizes 3 and 12 would be in the database if rows were
        // stored one at a time before the second was checked.
        w.showCourses({{"1", "3", "12"}, {id, "0", maximum}});
        const QString seed = w.child<QLineEdit>("seedEdit")->text();
        w.generate();
        // The log shows the statement with the raw cell text, although it was never sent. For the
        // "text" row it reads maxStudentsInternal = many.
        const QString statement = QString("UPDATE table_1_courses SET minStudentsInternal = 0, "
                                          "maxStudentsInternal = %1 WHERE id = %2; ")
                                      .arg(maximum, id);
        QCOMPARE(w.output(),
                 startLine + "SQL-Error: " + problem + "\nSQL-Query: " + statement + "\n\n");
        // Nothing was stored, not even the sizes of the sound row, and no
        // run started.
        QCOMPARE(storedSizes(), before);
        // All eight tables of the dataset are still there, so the DROP TABLE text was not run.
        QCOMPARE(SqlRows::datasetTables().size(), 8);
        QCOMPARE(w.child<QLineEdit>("seedEdit")->text(), seed);
        QVERIFY(w.child<QPushButton>("generateButton")->isEnabled());
    }

    // A statement the database refuses is logged as it ran, and the sizes
    // of the other courses are not kept either.
    void refusedSizeUpdateStopsBeforeTheRun()
    {
        Window w;
        buildDataset();
        // The condition limits the refusal to course 2. An update of course 1 is accepted, so
        // finding its old sizes afterwards shows that the sizes are kept together or not at all.
        DatabaseFixture::refuse("lockedSizes", "UPDATE", "table_1_courses", "sizes are locked",
                                "NEW.id = 2");
        w.open(1);
        const QList<QStringList> before = storedSizes();
        // Signs and leading zeros count as integers. The logged statement has 4 and 9 instead of
        // "+4" and "09", so it is built from the parsed numbers.
        w.showCourses({{"1", "3", "12"}, {"2", "+4", "09"}});
        const QString seed = w.child<QLineEdit>("seedEdit")->text();
        w.generate();
        QCOMPARE(w.output(), startLine + "SQL-Error: sizes are locked" +
                                 DatabaseFixture::refusalSuffix() + "\n" +
                                 "SQL-Query: UPDATE table_1_courses SET minStudentsInternal = 4, "
                                 "maxStudentsInternal = 9 WHERE id = 2; \n\n");
        QCOMPARE(storedSizes(), before);
        QCOMPARE(w.child<QLineEdit>("seedEdit")->text(), seed);
        QVERIFY(w.child<QPushButton>("generateButton")->isEnabled());
    }

    void emptyCoursesTableStoresNothing()
    {
        Window w;
        buildDataset();
        w.open(1);
        // No rows means nothing to update, which is not an error: the log still starts.
        w.showCourses({});
        const QList<QStringList> before = storedSizes();
        w.generate();
        QCOMPARE(storedSizes(), before);
        QVERIFY(w.output().startsWith(startLine));
    }

    void preCheckOfEveryHoursValue()
    {
        Window w;
        // Opened on the empty database, so that no refresh repairs the
        // limits before the pre-check sees them.
        w.open(1);
        // Hours 2 is sound; hours 3 has one line for two elections of a student.
        DatasetBuilder dataset = buildDataset();
        HoursRow three;
        three.hours = 3;
        // One line cannot hold both Bio and Chem for Eva, who elects the two below. Hours 2 passes
        // its check, so the message proves that the check goes on to the second value.
        three.maxLines = 1;
        dataset.hours(three).maxCoursesPerLine(3);
        dataset.subject({"Bio", 3}).subject({"Chem", 3});
        dataset.course({"Bio", "Bio-1", "Darwin", 3, "R3"})
            .course({"Chem", "Chem-1", "Curie", 3, "R4"});
        dataset.election({"Lang", "Eva", "2009-01-02", "Bio", 3})
            .election({"Lang", "Eva", "2009-01-02", "Chem", 3});
        const QString seed = w.child<QLineEdit>("seedEdit")->text();
        ProgressWatch progress;
        w.generate();
        QVERIFY2(w.output().startsWith(startLine + "Impossible. Student Lang_Eva_2009-01-02"),
                 qPrintable(w.output()));
        QVERIFY(w.output().contains("2 times in the dataset, but there are only 1 lines."));
        QCOMPARE(w.child<QLineEdit>("seedEdit")->text(), seed);
        // Only the pre-check shows its dialog; a run would have brought up another.
        QCOMPARE(progress.dialogs().size(), 1);
        QCOMPARE(progress.dialogs()[0].label, QString("Please wait. Preparing data..."));
        QCOMPARE(progress.dialogs()[0].cancelText, QString("Abort"));
        // Two hours values give a maximum of 3, and datasetWithoutHoursStillRuns() gets 1 with
        // none, which fits one step per value plus one. The bar reaches its end even though an
        // hours value fails.
        QCOMPARE(progress.dialogs()[0].maximum, 3);
        QCOMPARE(progress.dialogs()[0].values, QList<int>({1, 2, 3}));
    }

    void buttonIsDisabledWhileItWorks()
    {
        Window w;
        buildDataset();
        w.open(1);
        auto* button = w.child<QPushButton>("generateButton");
        QList<bool> enabled;
        // The observer is called from within the click, the only time at which the disabled button
        // can be seen.
        Progress::setObserver([&](QProgressDialog& dialog) {
            enabled << button->isEnabled();
            // A failing check here leaves only the lambda; the test is marked as failed, but the
            // generation continues.
            QVERIFY(dialog.isModal() || dialog.windowModality() == Qt::WindowModal);
            QCOMPARE(dialog.parentWidget(), w.window.get());
        });
        w.generate();
        // The observer is shared state and captures local variables by reference, so it must be
        // removed before they go out of scope.
        Progress::setObserver({});
        // Without this, the next check would also pass if the observer had never been called.
        QVERIFY(!enabled.isEmpty());
        QVERIFY(!enabled.contains(true));
        QVERIFY(button->isEnabled());
    }

    void singleRun()
    {
        Window w;
        buildDataset();
        w.open(1);
        w.showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
        auto* seed = w.child<QLineEdit>("seedEdit");
        seed->setText("4711");
        w.generate();
        QVERIFY2(w.output().startsWith(startLine + "Seed: 4711"), qPrintable(w.output()));
        QVERIFY(!w.output().contains("Benchmark finished."));
        const QString next = seed->text();
        QVERIFY(next != "4711");
        QVERIFY(!next.isEmpty());
        QVERIFY(w.child<QPushButton>("generateButton")->isEnabled());

        // The seed reproduces the generation, and the one it returned goes on.
        const QString firstLog = w.output();
        seed->setText("4711");
        w.generate();
        // The complete logs can be equal because the clock does not advance between runs and each
        // click replaces the old log instead of appending to it.
        QCOMPARE(w.output(), firstLog);
        QCOMPARE(seed->text(), next);
        w.generate();
        QVERIFY(w.output().startsWith(startLine + "Seed: " + next));
    }

    void seedIsWrittenBackAlsoWithUpdateSeedOff()
    {
        Window w;
        buildDataset();
        w.open(1);
        w.showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
        w.child<QAction>("updateSeedAction")->trigger();
        auto* seed = w.child<QLineEdit>("seedEdit");
        QCOMPARE(seed->text(), QString("123"));
        // The end of the action rebuilds the tables, which shows the reminders.
        w.window->hiddenSubjects.insert("Art");
        w.generate();
        QVERIFY(seed->text() != "123");
        // isHidden() looks at the button's own flag and therefore works even if the window is not
        // on screen, where isVisible() would be false.
        QVERIFY(!w.child<QPushButton>("showHiddenSubjectsButton")->isHidden());
    }

    void exportsFollowTheExportMenu()
    {
        Window w;
        QTemporaryDir exports;
        w.openForExports(exports.path());
        w.child<QAction>("exportOrvoAction")->trigger(); // switched off
        w.generate();
        const QDir base(exports.path());
        QVERIFY(base.exists("Export-Kurs42/Q1/Blockplan.txt"));
        QVERIFY(base.exists("Export-Kurs42/Q1/Schueler.txt"));
        // Everything goes into a folder per format; no file lies directly in the chosen directory.
        QVERIFY(base.entryList(QDir::Files).isEmpty());
        QVERIFY(!base.exists("Export-Orvo"));
        // QDir::isEmpty() is also true for a missing folder, so this covers both that the folder
        // exists and that it has content.
        QVERIFY(!QDir(base.filePath("Export-Norvak (csv)/Q1")).isEmpty());
        QVERIFY(!QDir(base.filePath("Export-Norvak (text)/Q1")).isEmpty());
    }

    // A write that fails part-way during a generation keeps the earlier
    // export of that format byte for byte and says so in the output box;
    // the other formats are saved.
    void failingExportWriteKeepsTheEarlierFiles()
    {
        Window w;
        QTemporaryDir exports;
        w.openForExports(exports.path());
        // A complete first generation provides the files that the failed one must leave untouched.
        w.generate();
        const QString kurs42 = exports.path() + "/Export-Kurs42/Q1";
        const QString csv = exports.path() + "/Export-Norvak (csv)/Q1";
        const QMap<QString, QByteArray> earlierKurs42 = filesIn(kurs42);
        const QMap<QString, QByteArray> earlierCsv = filesIn(csv);
        // Guards the comparison below: two empty maps would be equal as well.
        QCOMPARE(earlierKurs42.size(), 6);

        // Changes the exported data, so a replaced file can be told from a kept one.
        DatabaseFixture::exec("UPDATE table_1_students SET lastName = 'Neu'");
        {
            // The count depends on Orvo being switched on and written first; another format or
            // file ahead of Blockplan.txt would move the failure elsewhere. The block ends the
            // writer's life before the folders are read again.
            FailingFileWriter writer(3, 5); // Orvo's two files, then Blockplan.txt
            w.generate();
        }
        QVERIFY2(w.output().contains("\nKurs42-Export not saved into " + kurs42 +
                                     ": its files could not be written.\n"),
                 qPrintable(w.output()));
        QVERIFY(w.output().contains("Writing " + kurs42 + "/Blockplan.txt gave error code 4."));
        QVERIFY(w.output().contains("\nNorvak-Export saved into " + csv + ".\n"));
        // Equality also rules out a partly written or temporary file left in the folder.
        QCOMPARE(filesIn(kurs42), earlierKurs42);
        QVERIFY(filesIn(csv)["/Students.csv"] != earlierCsv["/Students.csv"]);
        QVERIFY(filesIn(csv)["/Students.csv"].contains("\"Neu\""));
    }

    void benchmarkWritesNoExports()
    {
        Window w;
        QTemporaryDir exports;
        w.openForExports(exports.path());
        // A value above zero turns the click into a series. The same setup with a single run fills
        // the export folders, so the empty directory below is due to the series alone.
        w.child<QSpinBox>("benchmarkSpinBox")->setValue(10);
        w.generate();
        QVERIFY(w.output().endsWith("\nBenchmark finished."));
        QVERIFY(QDir(exports.path()).isEmpty());
    }

    void datasetWithoutHoursStillRuns()
    {
        Window w;
        // Creates the dataset without any hours, subjects or courses. The pre-check then has
        // nothing to object to, and the run still starts with the given seed.
        DatasetBuilder empty(1, "Q1");
        Q_UNUSED(empty)
        w.open(1);
        w.child<QLineEdit>("seedEdit")->setText("99");
        ProgressWatch progress;
        w.generate();
        QCOMPARE(progress.dialogs().size(), 1);
        QCOMPARE(progress.dialogs()[0].maximum, 1);
        QCOMPARE(progress.dialogs()[0].values, QList<int>({1}));
        QVERIFY2(w.output().startsWith(startLine + "Seed: 99"), qPrintable(w.output()));
    }

    void benchmarkSeries()
    {
        Window w;
        buildDataset();
        w.open(1);
        w.showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
        w.child<QLineEdit>("seedEdit")->setText("4711");
        w.child<QSpinBox>("benchmarkSpinBox")->setValue(20);
        w.generate();
        const QString output = w.output();
        QVERIFY(output.startsWith(startLine + "1 - "));
        qsizetype at = 0;
        for (int run = 1; run <= 20; ++run) {
            // The search continues behind the previous hit, so the runs must appear in rising
            // order. A missing run gives -1, which is less than any position and fails the check.
            // Run 1 could also match inside "11 - ", but the startsWith() check above has already
            // fixed its place.
            const qsizetype found = output.indexOf(QString("%1 - ").arg(run), at);
            QVERIFY2(found >= at, qPrintable(QString("run %1 missing").arg(run)));
            at = found + 1;
        }
        QVERIFY(!output.contains("21 - "));
        QVERIFY(!output.contains("Seed: "));
        QVERIFY(output.endsWith("\nBenchmark finished."));

        // Each run starts where the one before ended.
        QString log;
        QString seed = "4711";
        // Replays the series by direct calls, handing each returned seed to the next: 4711 gives
        // the seed of run 2, and so on up to the one returned by run 20. The field matches only if
        // the series passed its seeds on in the same way and used equivalent arguments.
        for (int run = 1; run <= 20; ++run)
            seed = runGenerator(1, seed, 0, 300, false, false, false, true, &log);
        QCOMPARE(w.child<QLineEdit>("seedEdit")->text(), seed);
    }

    void seriesLengthIsReadBeforeEveryRun()
    {
        Window w;
        buildDataset();
        w.open(1);
        w.showCourses({{"1", "0", "30"}, {"2", "0", "30"}});
        auto* benchmark = w.child<QSpinBox>("benchmarkSpinBox");
        benchmark->setValue(20);
        // Lowered while the first run places its courses.
        Progress::setObserver([&](QProgressDialog& dialog) {
            // The pre-check also shows a progress dialog, so its label is skipped; otherwise the
            // length would drop before the series had begun. Later calls set 3 again, which
            // changes nothing.
            if (dialog.labelText() != "Please wait. Preparing data...")
                benchmark->setValue(3);
        });
        w.generate();
        Progress::setObserver({});
        QVERIFY(w.output().contains("3 - "));
        // A length read once at the start would give 20 runs. With the value read again each time,
        // the series stops after run 3.
        QVERIFY(!w.output().contains("4 - "));
        QVERIFY(w.output().endsWith("\nBenchmark finished."));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its meta-object code has to be included
// at the end of the same file.
NORVAK_TEST_MAIN(GenerateTest)
#include "tst_generate.moc"
