#include "mainwindow/RefreshRun.h"

#include "app/DialogRunner.h"
#include "mainwindow/RefreshCells.h"
#include "store/DatabaseTools.h"
#include "store/SqlFailure.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <climits>

using RefreshCells::item;

namespace {

// A refresh asked for from outside runs at most this many nested runs.
constexpr int maxRerunDepth = 3;

QList<QTableWidget*> sortableTables(const ViewWidgets& w)
{
    return {w.studentsTable, w.coursesTable, w.electivesTable, w.subjectsTable,
            w.planningTable, w.tagsTable,    w.electionsTable};
}

} // namespace

RefreshRun::RefreshRun(const ViewWidgets& widgets, int& currentDataset,
                       const QSet<QString>& hiddenSubjects, int depth)
    : w(widgets), currentDataset(currentDataset), hiddenSubjects(hiddenSubjects), depth(depth)
{
}

void RefreshRun::refresh(const ViewWidgets& widgets, int& currentDataset,
                         const QSet<QString>& hiddenSubjects)
{
    for (int depth = 0;; ++depth) {
        RefreshRun run(widgets, currentDataset, hiddenSubjects, depth);
        if (!run.execute())
            return;
    }
}

bool RefreshRun::execute()
{
    startFrame();
    fillDatasets();
    fillStudents();
    fillSubjects();
    fillElectives();
    fillHours();
    fillMaxCoursesPerLine();
    fillCourses();
    fillPlanning();
    checkCourseSizes();
    fillTags();
    fillSpecial();
    return closeRun();
}

QString RefreshRun::table(const char* suffix) const
{
    return QStringLiteral("table_%1_%2").arg(currentDataset).arg(QLatin1String(suffix));
}

bool RefreshRun::select(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    log += sqlFailureEntry("QMainWindow", query.lastError(), statement, true);
    return false;
}

void RefreshRun::startFrame()
{
    // Tables are filled and read unsorted; the last run of a chain sorts again.
    for (QTableWidget* sortable : sortableTables(w))
        sortable->setSortingEnabled(false);
    const bool hidden = !hiddenSubjects.isEmpty();
    w.showHiddenSubjectsButton->setVisible(hidden);
    w.specialShowHiddenSubjectsButton->setVisible(hidden);
    log.clear();
}

void RefreshRun::fillDatasets()
{
    QSqlQuery query;
    select(query,
           QStringLiteral(
               "SELECT id, importDate, importTime, yearName, comment FROM indexTableOfContent; "));
    QTableWidget* datasets = w.datasetsTable;
    datasets->clearContents();
    int selectedRow = -1;
    int row = 0;
    while (query.next()) {
        datasets->setRowCount(row + 1);
        const int id = query.value(0).toInt();
        datasets->setItem(row, 0, item(id));
        if (currentDataset == -1)
            currentDataset = id;
        if (currentDataset == id)
            selectedRow = row;
        datasets->setItem(row, 1, item(query.value(1).toString()));
        datasets->setItem(row, 2, item(query.value(2).toString()));
        QString yearName = query.value(3).toString();
        if (yearName.isEmpty())
            yearName = yearNamePrompt(id);
        datasets->setItem(row, 3, item(yearName));
        datasets->setItem(row, 4, item(query.value(4).toString()));
        ++row;
    }
    if (selectedRow != -1)
        datasets->selectRow(selectedRow);
    datasets->setRowCount(row);
    datasets->resizeRowsToContents();
    datasets->resizeColumnsToContents();
}

QString RefreshRun::yearNamePrompt(int datasetId)
{
    bool ok = false;
    QString yearName = Dialogs::getText(
        w.window, QMainWindow::tr("Year Name"),
        QMainWindow::tr("Please enter the year name (form). It is needed for the Orvo export."),
        QMainWindow::tr("unkown"), &ok);
    if (!ok || yearName.isEmpty())
        yearName = QMainWindow::tr("unknown");
    const QString statement = QStringLiteral("UPDATE indexTableOfContent SET yearName = '") +
                              DatabaseTools::escapeSql(yearName) +
                              QStringLiteral("' WHERE id = %1; ").arg(datasetId);
    QSqlQuery update;
    if (!update.exec(statement))
        Dialogs::warning(w.window, QMainWindow::tr("Norvak"),
                         QMainWindow::tr("SQL-Error: %1").arg(update.lastError().text()) +
                             QStringLiteral("\n") +
                             QMainWindow::tr("SQL-Query: %1").arg(statement));
    return yearName;
}

QString RefreshRun::hoursSplit(int hours)
{
    if (hours == 1)
        return QStringLiteral("1");
    QStringList lessons;
    for (int i = 0; i < hours / 2; ++i)
        lessons << QStringLiteral("2");
    QString split = lessons.join(QLatin1Char('+'));
    if (hours % 2 == 1)
        split += QStringLiteral("+1");
    return split;
}

bool RefreshRun::closeRun()
{
    // Hours values that cannot be split into lessons are named before the
    // log is shown; they still get their rows, with the number as its split.
    if (depth < maxRerunDepth && currentDataset != -1) {
        QStringList values = seenHours.values();
        std::sort(values.begin(), values.end());
        for (const QString& value : std::as_const(values)) {
            const int hours = value.toInt();
            if (hours > 99 && !hoursRowHours.contains(value))
                log += QMainWindow::tr("Hours value %1 is too large to be split into lessons; its "
                                       "Orvo export text is the number itself.")
                           .arg(hours) +
                       QStringLiteral("\n");
        }
    }
    if (!log.isEmpty())
        DatabaseTools::informationDefault(w.window, QMainWindow::tr("Norvak"), log);
    if (depth < maxRerunDepth &&
        (insertMissingHours() || insertMissingMaxCourses() || insertMissingTags()))
        return true;
    for (QTableWidget* sortable : sortableTables(w))
        sortable->setSortingEnabled(true);
    return false;
}

namespace {

// The whole numbers among the texts (at least minimum) that are not in
// present, ascending.
QList<int> missingNumbers(const QSet<QString>& seen, const QSet<QString>& present, int minimum)
{
    QList<int> missing;
    for (const QString& text : seen) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok && value >= minimum && !present.contains(text))
            missing << value;
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

} // namespace

bool RefreshRun::insertMissingHours()
{
    const QList<int> missing = missingNumbers(seenHours, hoursRowHours, 1);
    for (const int hours : missing) {
        const QString split = hours <= 99 ? hoursSplit(hours) : QString::number(hours);
        QSqlQuery insert;
        insert.exec(QStringLiteral("INSERT INTO %1 (hours, placeInto, maxLines, "
                                   "maxSubjectConflicts, maxCourseConflicts, minStudents, "
                                   "maxStudents, maxLower, maxHigher, prefix, suffix, export, "
                                   "export2) VALUES (%2, %2, 1, 0, 999, 10, 35, 15, 15, '', '-', "
                                   "'%3', +'%2'); ")
                        .arg(table("hours"))
                        .arg(hours)
                        .arg(split));
    }
    return !missing.isEmpty();
}

bool RefreshRun::insertMissingMaxCourses()
{
    const QList<int> missing = missingNumbers(seenHours, maxCoursesRowHours, INT_MIN);
    QString lastError;
    for (const int hours : missing) {
        QSqlQuery insert;
        const bool ok =
            insert.exec(QStringLiteral("INSERT INTO %1 (hours, %2) VALUES (%3%4); ")
                            .arg(table("hours_max_courses_per_line"), RefreshCells::lineColumns())
                            .arg(hours)
                            .arg(QStringLiteral(", -1").repeated(25)));
        lastError = ok ? QString() : insert.lastError().text();
    }
    if (!lastError.isEmpty())
        Dialogs::warning(w.window, QObject::tr("Norvak"),
                         QMainWindow::tr("SQL-Error: %1").arg(lastError));
    return !missing.isEmpty();
}

bool RefreshRun::insertMissingTags()
{
    QStringList missing = (electionTags - tagRowTags).values();
    std::sort(missing.begin(), missing.end());
    for (const QString& tag : std::as_const(missing)) {
        QSqlQuery insert;
        insert.exec(QStringLiteral("INSERT INTO %1 (tag, forceDesires) VALUES ('%2', 0); ")
                        .arg(table("tags"), DatabaseTools::escapeSql(tag)));
    }
    return !missing.isEmpty();
}
