/*
 * Runs the generation for the current dataset, from the button press to the finished log.
 * generate() saves the course sizes shown in the table, has preCheckHours() test every hours
 * value, and calls runGeneration() only if no error was flagged. One log text and one error flag
 * pass through these steps, so the problems of all of them are shown together. The output field
 * receives the log when a step ends.
 */
#include "mainwindow/MainWindow.h"

#include "app/AppSettings.h"
#include "app/Clock.h"
#include "app/DialogRunner.h"
#include "app/Progress.h"
#include "generation/GenerationData.h"
#include "generation/GenerationRun.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>

namespace
{

// The Courses table's columns that the generation takes the sizes from.
constexpr int idColumn = 0;
// Positions in the Courses table, counted from 0. They must follow any change of its column order,
// or the wrong cells would be written to the database as sizes.
constexpr int minStudentsColumn = 7;
constexpr int maxStudentsColumn = 8;

// A cell without an item gives an empty text, which fails the number parsing in storeCourseSizes()
// and is reported like any other bad entry.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Line breaks in the header are turned into spaces to keep the column name on one line of the log.
// The column must have a header item.
QString headerText(const QTableWidget* table, int column)
{
    return table->horizontalHeaderItem(column)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Used both for the statement that is executed and for the one that is only logged. With 5, 20 and
// id 3 it sets minStudentsInternal = 5 and maxStudentsInternal = 20 where id = 3. The single arg()
// call fills all places at once, so a percent sign in a cell text is not taken for another place.
QString courseSizeStatement(const QString& table, const QString& minimum, const QString& maximum,
                            const QString& id)
{
    return QStringLiteral("UPDATE %1 SET minStudentsInternal = %2, maxStudentsInternal = %3 WHERE "
                          "id = %4; ")
        .arg(table, minimum, maximum, id);
}

// Appends a failed statement to the log and flags the failure.
void logFailure(QString& log, bool& error, const char* context, const QSqlQuery& query,
                const QString& statement)
{
    // Reads the query's last error, so it must be called before the query object executes anything
    // else.
    log += sqlFailureEntry(context, query.lastError(), statement, true);
    error = true;
}

} // namespace

void MainWindow::generate()
{
    // The export choices are taken over before the dataset is tested, so they hold even if the
    // generation does not start.
    currentSettings->exportNorvakCsv = exportNorvakCsvAction->isChecked();
    currentSettings->exportNorvakText = exportNorvakTextAction->isChecked();
    currentSettings->exportOrvo = exportOrvoAction->isChecked();
    currentSettings->exportKurs42 = exportKurs42Action->isChecked();
    DatabaseTools::checkDataset(currentDataset);
    if (currentDataset < 0) {
        Dialogs::information(this, QObject::tr("Norvak"), QMainWindow::tr("No dataset selected."));
        return;
    }
    // The argument false keeps Qt from reopening a closed connection, so a lost one is noticed
    // here; qFatal() then ends the program.
    if (!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen())
        qFatal("The database connection closed while the program was running.");

    // Keeps a second generation from being started while this one runs. No return may be added
    // between here and the line that enables the button again.
    generateButton->setEnabled(false);
    QString sizeLog;
    bool error = false;
    // Collects into its own text because the start line has to come first in the final log.
    storeCourseSizes(sizeLog, error);

    const QString startLine = QMainWindow::tr("Started generating at %1")
                                  .arg(Clock::instance().now().toString(QStringLiteral("hh:mm"))) +
                              QStringLiteral("\n\n");
    outputEdit->clear();
    outputEdit->setPlainText(startLine);
    QString log = startLine + sizeLog;

    // Runs even if storing the sizes failed, so the user sees the problems of both steps at once;
    // the flag set earlier still prevents the generation.
    preCheckHours(log, error);
    if (error)
        outputEdit->setPlainText(log);
    else
        runGeneration(log);

    refreshTables();
    generateButton->setEnabled(true);
}

void MainWindow::storeCourseSizes(QString& log, bool& error)
{
    // All sizes or none: a cell without a number leaves every course as it was.
    SqlTransaction transaction(log, &error);
    if (!transaction.isOpen())
        return;
    const QString table = DatasetTables::tableName(currentDataset, QStringLiteral("courses"));
    QSqlQuery query;
    for (int row = 0; row < coursesTable->rowCount(); ++row) {
        QStringList texts;
        QStringList numbers;
        QStringList problems;
        // The order id, minimum, maximum fixes the indexes 0, 1 and 2 used below. For the cells
        // "12", "5" and "x", numbers holds only 12 and 5, so numbers[2] would not exist; the test
        // of problems has to skip such a row first.
        for (int column : {idColumn, minStudentsColumn, maxStudentsColumn}) {
            const QString text = cellText(coursesTable, row, column);
            bool ok = false;
            const int number = text.toInt(&ok);
            texts << text;
            if (ok)
                numbers << QString::number(number);
            else
                problems << QMainWindow::tr("column \"%1\" (\"%2\")")
                                .arg(headerText(coursesTable, column), text);
        }
        if (!problems.isEmpty()) {
            // Only parsed numbers may reach the statement; the log shows the
            // statement as the cells would have made it.
            const QSqlError notAnInteger(QMainWindow::tr("Course ID %1: no integer in %2.")
                                             .arg(texts[0], problems.join(QStringLiteral(", "))));
            log += sqlFailureEntry("QMainWindow", notAnInteger,
                                   courseSizeStatement(table, texts[1], texts[2], texts[0]), true);
            error = true;
            // Goes on to the next row so that the log names every bad course, although nothing
            // will be committed any more.
            continue;
        }
        const QString statement = courseSizeStatement(table, numbers[1], numbers[2], numbers[0]);
        if (!query.exec(statement))
            logFailure(log, error, "QMainWindow", query, statement);
    }
    // The flag comes in as false from generate(), so one failure in any row undoes the updates of
    // all rows.
    if (error)
        transaction.rollback();
    else
        transaction.commit();
}

void MainWindow::preCheckHours(QString& log, bool& error)
{
    const QString table = DatasetTables::tableName(currentDataset, QStringLiteral("hours"));
    QSqlQuery query;
    // The rows are counted by stepping through them, because not every database driver can report
    // the size of a result.
    const QString countStatement = QStringLiteral("SELECT hours FROM %1; ").arg(table);
    int hoursRows = 0;
    if (query.exec(countStatement)) {
        while (query.next())
            ++hoursRows;
    } else {
        logFailure(log, error, "QObject", query, countStatement);
    }

    // Never polled for Abort: the check of each hours value is short.
    Progress progress(QStringLiteral("Norvak"), QStringLiteral("Please wait. Preparing data..."),
                      QStringLiteral("Abort"), hoursRows + 1, this);
    const QString statement =
        QStringLiteral("SELECT hours, maxLines, maxSubjectConflicts, maxCourseConflicts FROM %1; ")
            .arg(table);
    if (!query.exec(statement))
        logFailure(log, error, "QObject", query, statement);
    int checked = 0;
    // After a failed statement the query is not active and the loop is skipped. With three rows
    // the bar has a maximum of 4: the loop sets 1 to 3 and the last call below sets 4.
    while (query.isActive() && query.next()) {
        progress.setValue(++checked);
        // Each hours value on its own, with its own number of lines.
        GenerationData data;
        // Called for what it adds to the log and the error flag; the data built is cleared at
        // once, and runGeneration() does not receive it.
        data.initData(currentDataset, {query.value(0).toString()}, maxSameSubjectsSpinBox->value(),
                      query.value(1).toInt(), careTeachersCheckBox->isChecked(),
                      careRoomsCheckBox->isChecked(), careDesiredCoursesCheckBox->isChecked(), -1,
                      -1, &log, &error);
        data.clear();
    }
    progress.setValue(checked + 1);
}

void MainWindow::runGeneration(QString& log)
{
    // The widgets are read anew for every run, and each run goes on from the
    // random state where the one before ended.
    const auto run = [this, &log](bool benchmark) {
        // The seed text is read as an argument before the call and replaced by the returned text
        // afterwards, which links one run to the next. The time limit is multiplied by 60, so 5 in
        // the spin box is passed as 300.
        seedEdit->setText(
            runGenerator(currentDataset, seedEdit->text(), maxSameSubjectsSpinBox->value(),
                         restartTimeLimitSpinBox->value() * 60, careTeachersCheckBox->isChecked(),
                         careRoomsCheckBox->isChecked(), careDesiredCoursesCheckBox->isChecked(),
                         benchmark, &log, this));
        outputEdit->setPlainText(log);
    };
    // Zero stands for one ordinary run without a number in the log and without the closing
    // benchmark line.
    if (benchmarkSpinBox->value() == 0) {
        run(false);
        return;
    }
    // For a value of 3 the runs are numbered 1, 2 and 3, and number 4 fails the test because 3 < 3
    // is false. The spin box is read before each run, so a change made meanwhile alters how many
    // follow.
    for (int number = 1; number - 1 < benchmarkSpinBox->value(); ++number) {
        log += QString::number(number) + QStringLiteral(" - ");
        run(true);
    }
    log += QStringLiteral("\n") + QMainWindow::tr("Benchmark finished.");
    outputEdit->setPlainText(log);
}
