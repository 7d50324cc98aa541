/*
 * Lays out the generator's options and runs it from one action. generate first writes the size
 * limits from the courses table to the database, then tries out the data setup of each hours
 * value, and starts the generator only if neither stage raised the shared error flag. One log
 * string passes through these stages and becomes the text of the output field. The seed field is
 * both input and output, because a run puts the seed it returns back into it.
 */
#include "mainwindow/GenerateTab.h"

#include "generation/GenerationData.h"
#include "generation/GenerationRun.h"
#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"
#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Line breaks in a header become spaces, so that the name fits into a log sentence. The column
// must have a header item.
QString headerText(const QTableWidget* table, int column)
{
    return table->horizontalHeaderItem(column)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Takes texts instead of numbers because it serves two uses: the statement to execute, built from
// parsed numbers, and the one shown in the log, built from the raw cells.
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
    log += sqlFailureEntry(context, query.lastError(), statement, true);
    error = true;
}

} // namespace

using namespace TabWidgets;

// inputs is copied, but it holds pointers, so the widgets themselves must stay alive as long as
// the tab uses them.
GenerateTab::GenerateTab(TabHost& host, const GenerateInputs& inputs, QObject* parent)
    : QObject(parent), host(host), inputs(inputs)
{
    buildPage();
}

void GenerateTab::buildPage()
{
    seedEdit = new QLineEdit;
    seedEdit->setObjectName(QStringLiteral("seedEdit"));
    // Accepts up to ten digits without a leading zero. Ten digits can exceed a 32-bit int; the
    // seed is passed on as text.
    seedEdit->setInputMask(QStringLiteral("D999999999"));
    seedEdit->setText(QStringLiteral("1"));
    careTeachersCheckBox = createCheckBox(QStringLiteral("careTeachersCheckBox"),
                                          QStringLiteral("Care about Teachers"));
    careRoomsCheckBox =
        createCheckBox(QStringLiteral("careRoomsCheckBox"), QStringLiteral("Care about Rooms"));
    careDesiredCoursesCheckBox = createCheckBox(QStringLiteral("careDesiredCoursesCheckBox"),
                                                QStringLiteral("Care about Desired Courses"));
    restartTimeLimitSpinBox = createSpinBox(QStringLiteral("restartTimeLimitSpinBox"), 1, 9999, 5,
                                            1, QMainWindow::tr("Restart timelimit in minutes: "));
    generateButton = createButton(QStringLiteral("generateButton"), QMainWindow::tr("Generate"));
    benchmarkSpinBox =
        createSpinBox(QStringLiteral("benchmarkSpinBox"), 0, 100, 0, 10,
                      QMainWindow::tr("Benchmark: "), QMainWindow::tr("No Benchmark"));
    outputEdit = new QTextEdit;
    outputEdit->setObjectName(QStringLiteral("outputEdit"));
    outputEdit->setReadOnly(true);
    // Has to follow setReadOnly, which sets interaction flags of its own that would let the text
    // be selected.
    outputEdit->setTextInteractionFlags(Qt::NoTextInteraction);

    page = new QWidget(host.window);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(createRow({nullptr, new QLabel(QStringLiteral("Seed:")), seedEdit}));
    layout->addLayout(createRow(
        {careTeachersCheckBox, nullptr, careRoomsCheckBox, nullptr, careDesiredCoursesCheckBox}));
    layout->addLayout(
        createRow({restartTimeLimitSpinBox, nullptr, generateButton, nullptr, benchmarkSpinBox}));
    layout->addWidget(outputEdit);
}

void GenerateTab::generate()
{
    int& currentDataset = host.currentDataset;
    DatabaseTools::checkDataset(currentDataset);
    if (currentDataset < 0) {
        Dialogs::information(host.window, QObject::tr("Norvak"),
                             QMainWindow::tr("No dataset selected."));
        return;
    }
    // The false argument keeps Qt from reopening a closed connection, so this tests its real
    // state; qFatal ends the program.
    if (!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen())
        qFatal("The database connection closed while the program was running.");

    // Keeps the button from starting a second run during this one. The stages below report through
    // error and there is no early return after this point, so the button is enabled again at the
    // end.
    generateButton->setEnabled(false);
    QString sizeLog;
    bool error = false;
    storeCourseSizes(sizeLog, error);

    const QString startLine = QMainWindow::tr("Started generating at %1")
                                  .arg(Clock::instance().now().toString(QStringLiteral("hh:mm"))) +
                              QStringLiteral("\n\n");
    outputEdit->clear();
    outputEdit->setPlainText(startLine);
    QString log = startLine + sizeLog;

    // Runs even after storeCourseSizes failed, so one report lists the problems of both stages.
    // The flag set there stays set and still blocks the generation.
    preCheckHours(log, error);
    if (error)
        outputEdit->setPlainText(log);
    else
        runGeneration(log);

    host.refreshTables();
    generateButton->setEnabled(true);
}

void GenerateTab::storeCourseSizes(QString& log, bool& error)
{
    // All sizes or none: a cell without a number leaves every course as it was.
    SqlTransaction transaction(log, &error);
    if (!transaction.isOpen())
        return;
    const QString table = DatasetTables::tableName(host.currentDataset, QStringLiteral("courses"));
    const QTableWidget* coursesTable = inputs.coursesTable;
    QSqlQuery query;
    // A bad row does not end the loop: the remaining rows are still checked and executed, so that
    // the log lists their problems too. The rollback undoes what was written.
    for (int row = 0; row < coursesTable->rowCount(); ++row) {
        QStringList texts;
        QStringList numbers;
        QStringList problems;
        // The order fixes the indexes used below: 0 is the id, 1 the minimum, 2 the maximum. Cells
        // "7", "" and "20" give three texts, the numbers 7 and 20, and one problem for the minimum
        // column.
        for (int column :
             {CoursesColumn::Id, CoursesColumn::MinStudents, CoursesColumn::MaxStudents}) {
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
            continue;
        }
        // Reached only when all three cells parsed, so the indexes are in range. Writing the
        // parsed value back as text turns "007" into 7.
        const QString statement = courseSizeStatement(table, numbers[1], numbers[2], numbers[0]);
        if (!query.exec(statement))
            logFailure(log, error, "QMainWindow", query, statement);
    }
    // error belongs to the caller, so a flag already set on entry would also cause the rollback;
    // generate passes it in as false.
    if (error)
        transaction.rollback();
    else
        transaction.commit();
}

// Calls initData once per hours value just for the messages and the error flag it leaves behind;
// the data itself is thrown away.
void GenerateTab::preCheckHours(QString& log, bool& error)
{
    const QString table = DatasetTables::tableName(host.currentDataset, QStringLiteral("hours"));
    QSqlQuery query;
    // Counted in a first pass because the progress needs its maximum before the checks start. If
    // this query fails, the second one is still tried.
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
                      QStringLiteral("Abort"), hoursRows + 1, host.window);
    const QString statement =
        QStringLiteral("SELECT hours, maxLines, maxSubjectConflicts, maxCourseConflicts FROM %1; ")
            .arg(table);
    if (!query.exec(statement))
        logFailure(log, error, "QObject", query, statement);
    int checked = 0;
    while (query.isActive() && query.next()) {
        progress.setValue(++checked);
        // Each hours value on its own, with its own number of lines.
        GenerationData data;
        data.initData(host.currentDataset, {query.value(QStringLiteral("hours")).toString()},
                      inputs.maxSameSubjectsSpinBox->value(),
                      query.value(QStringLiteral("maxLines")).toInt(),
                      careTeachersCheckBox->isChecked(), careRoomsCheckBox->isChecked(),
                      careDesiredCoursesCheckBox->isChecked(), -1, -1, &log, &error);
        data.clear();
    }
    // With 3 rows the maximum is 4: the loop reports 1 to 3 and this call reaches 4.
    progress.setValue(checked + 1);
}

void GenerateTab::runGeneration(QString& log)
{
    // The widgets are read anew for every run, and each run goes on from the
    // random state where the one before ended.
    const auto run = [this, &log](bool benchmark) {
        // The returned seed replaces the one in the field, where the next run picks it up. The
        // time limit goes from minutes to seconds, so 5 becomes 300.
        seedEdit->setText(runGenerator(
            host.currentDataset, seedEdit->text(), inputs.maxSameSubjectsSpinBox->value(),
            restartTimeLimitSpinBox->value() * 60, careTeachersCheckBox->isChecked(),
            careRoomsCheckBox->isChecked(), careDesiredCoursesCheckBox->isChecked(), benchmark,
            &log, host.window));
        outputEdit->setPlainText(log);
    };
    if (benchmarkSpinBox->value() == 0) {
        run(false);
        return;
    }
    // A value of 20 gives runs numbered 1 to 20. The spin box is read again before each run, so
    // changing it meanwhile changes the number of runs.
    for (int number = 1; number - 1 < benchmarkSpinBox->value(); ++number) {
        log += QString::number(number) + QStringLiteral(" - ");
        run(true);
    }
    log += QStringLiteral("\n") + QMainWindow::tr("Benchmark finished.");
    outputEdit->setPlainText(log);
}
