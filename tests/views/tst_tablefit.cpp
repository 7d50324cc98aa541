/*
 * Fills the view's ten tables through a refresh, then sizes each table twice, once with its own
 * fit methods and once with Qt's resize calls, and compares the numbers. One test builds a small
 * dataset by hand, the other loads a stored one for each data row, and both end in the same
 * comparison. The settings and the dataset must be in place before the refresh, because the
 * comparison works on whatever cells the refresh left. It also overwrites row heights and column
 * widths as it goes, so it comes last.
 */
#include "ViewFixture.h"
#include "mainwindow/RefreshTable.h"
#include "settings/AppSettings.h"
#include "support/BenchDatasets.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/TestMain.h"

#include <QHeaderView>

// The tables fit their rows and columns by measuring each distinct text once;
// the sizes must be those of the toolkit's own resize to contents, from the
// same column widths, whatever the texts are.
class TableFitTest : public QObject {
    Q_OBJECT

    AppSettings settings;

    // The pointers refer to members of the fixture, so the list is usable only as long as the view
    // lives.
    static QList<QTableWidget*> tables(ViewFixture& view)
    {
        return {&view.datasets,   &view.students, &view.subjects, &view.electives, &view.hours,
                &view.maxCourses, &view.planning, &view.courses,  &view.tags,      &view.elections};
    }

    static QList<int> rowHeights(const QTableWidget& table)
    {
        QList<int> heights;
        for (int row = 0; row < table.rowCount(); ++row)
            heights << table.rowHeight(row);
        return heights;
    }

    static QList<int> columnWidths(const QTableWidget& table)
    {
        QList<int> widths;
        for (int column = 0; column < table.columnCount(); ++column)
            widths << table.columnWidth(column);
        return widths;
    }

    static void setColumnWidths(QTableWidget& table, int width)
    {
        for (int column = 0; column < table.columnCount(); ++column)
            table.setColumnWidth(column, width);
    }

    static void setRowHeights(QTableWidget& table, int height)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            table.setRowHeight(row, height);
    }

    // From each start of column widths (as the refresh left them, narrow
    // enough to wrap names, the default), both ways give the same sizes.
    static void compareWithTheToolkit(ViewFixture& view)
    {
        for (QTableWidget* table : tables(view)) {
            // Every table in the list must be a RefreshTable, since the result of the cast is
            // dereferenced directly.
            auto& own = *qobject_cast<RefreshTable*>(table);
            // 0 stands for leaving the widths alone and has to come first: the passes with 30 and
            // 100 overwrite what the refresh set.
            for (const int start : {0, 30, 100}) {
                if (start > 0)
                    setColumnWidths(own, start);
                // Read back from the table rather than taken from the start value, which says
                // nothing about the widths in the pass with 0.
                const QList<int> widths = columnWidths(own);
                // Both ways begin from the same arbitrary height, so a visible row that only one
                // of them skips shows up as a difference.
                setRowHeights(own, 7);
                own.fitRowsToContents();
                const QList<int> measured = rowHeights(own);
                // Without this second reset, a row the toolkit left alone would still hold the
                // measured height and compare as equal.
                setRowHeights(own, 7);
                own.resizeRowsToContents();
                QCOMPARE(measured, rowHeights(own));
                // Wrapped text takes its height from the column width, so fitting rows must not
                // move any column.
                QCOMPARE(columnWidths(own), widths);
            }
            // Columns come after the row passes because fitting them replaces the widths those
            // passes depend on.
            setColumnWidths(own, 5);
            own.fitColumnsToContents();
            const QList<int> measured = columnWidths(own);
            setColumnWidths(own, 5);
            own.resizeColumnsToContents();
            QVERIFY2(measured == columnWidths(own), qPrintable(table->objectName()));
        }
    }

private slots:
    void init()
    {
        // Runs before each test function and each data row, so no run sees settings changed by an
        // earlier one.
        settings = AppSettings();
        currentSettings = &settings;
    }

    // Names that wrap, break lines, need other fonts or repeat, numbers of
    // every length, empty and hidden cells.
    void awkwardTexts()
    {
        DatabaseFixture db;
        DatasetBuilder dataset(1, "Q1");
        const QList<StudentRow> students{
            {"Anna Maria Theresia von Hohenberg", "Lisa-Marie", "2008-07-01", "f"},
            {"Line\nbreak", "Zoë", "2009-06-30", "m"},
            {"山田", "太郎", "2008-12-24", "m"},
            {"Ørsted", "ŁukaszŻółć", "", "m"},
            {"محمد", "😀 Smile", "2009-01-01", "f"},
            {"D'Balsen", "Jean Paul", "2008/02/29", "m"},
            {"Strauß", "Ünal", "2009-03-03", ""}};
        for (const StudentRow& student : students)
            dataset.student(student);
        dataset.subject({.subject = "Mathematics and more", .hours = 3})
            .subject({.subject = "Kunst", .hours = 3, .allocateTwoLines = true})
            .subject({.subject = "Hidden", .hours = 5, .maxPerLine = 2})
            .hours({.hours = 3, .maxLines = 10, .export2 = "3"})
            .hours({.hours = 5, .maxLines = 10, .export2 = "5"})
            .maxCoursesPerLine(3, {3, 0, 12})
            .maxCoursesPerLine(5)
            .tag("Bili Plus")
            .tag("Abi", true)
            .course({.subject = "Mathematics and more",
                     .course = "M GK 1",
                     .teacher = "Dr. Wu",
                     .hours = 3,
                     .room = "A 101"})
            .course({.subject = "Kunst", .course = "KU1", .hours = 3, .minStudents = 4});
        // Each student gets three elections in a fixed order, 7 * 3 = 21 in all. Counted from 0,
        // the first student's election of the hidden subject is number 2, the row checked below.
        for (const StudentRow& student : students) {
            dataset.election({student.lastName, student.firstName, student.birthday,
                              "Mathematics and more", 3, "Bili Plus", "M GK 1"});
            dataset.election(
                {student.lastName, student.firstName, student.birthday, "Kunst", 3, "Abi", ""});
            dataset.election(
                {student.lastName, student.firstName, student.birthday, "Hidden", 5, "", ""});
        }
        ViewFixture view;
        // Must be set before the refresh. Hidden rows stay in the table, so the row count is still
        // 21.
        view.hiddenSubjects = {"Hidden"};
        view.refresh();
        QCOMPARE(view.elections.rowCount(), 21);
        QVERIFY(view.elections.isRowHidden(2));
        compareWithTheToolkit(view);
    }

    // Tables of many rows: the column fit looks at a part of them only.
    void benchDatasets_data()
    {
        QTest::addColumn<QString>("dataset");
        for (const QString& name : BenchDatasets::names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void benchDatasets()
    {
        QFETCH(QString, dataset);
        const QString directory = BenchDatasets::directory();
        // Without the datasets each data row is skipped rather than failed, before a database is
        // set up.
        if (directory.isEmpty())
            QSKIP("No benchmark datasets beside the source tree.");
        DatabaseFixture db;
        const int id = BenchDatasets::load(
            directory + QLatin1Char('/') + dataset + QStringLiteral(".sql"), dataset);
        QVERIFY(id >= 0);
        ViewFixture view;
        view.currentDataset = id;
        view.refresh();
        // Qt's column fit starts at the rows in view and looks at a limited number of them, so in
        // a long table the scroll position decides which texts count. At the bottom, a fit that
        // always measured from the first row could give other widths.
        view.elections.scrollToBottom();
        compareWithTheToolkit(view);
    }
};

NORVAK_TEST_MAIN(TableFitTest)
#include "tst_tablefit.moc"
