#include "mainwindow/PlanningTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/CourseCreationPlan.h"
#include "mainwindow/editors/EditorSupport.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatasetTables.h"
#include "store/SqlTransaction.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTableWidget>

using EditorSupport::cellText;

namespace {

// The texts course creation reads, before any change, as the tables show them.
CourseCreationInput readShownTables(int datasetId, const QTableWidget& hours,
                                    const QTableWidget& courses, const QTableWidget& planning)
{
    CourseCreationInput input;
    input.datasetId = datasetId;
    for (int row = 0; row < hours.rowCount(); ++row)
        input.hoursRows << CourseNamingRow{cellText(hours, row, HoursColumn::Hours),
                                           cellText(hours, row, HoursColumn::Prefix),
                                           cellText(hours, row, HoursColumn::Suffix)};
    for (int row = 0; row < courses.rowCount(); ++row)
        input.courses << ShownCourseRow{cellText(courses, row, CoursesColumn::Id),
                                        cellText(courses, row, CoursesColumn::Subject),
                                        cellText(courses, row, CoursesColumn::Hours),
                                        cellText(courses, row, CoursesColumn::Course)};
    for (int row = 0; row < planning.rowCount(); ++row)
        input.planning << PlanningTargetRow{cellText(planning, row, PlanningColumn::Subject),
                                            cellText(planning, row, PlanningColumn::Hours),
                                            cellText(planning, row, PlanningColumn::TargetCourses),
                                            cellText(planning, row, PlanningColumn::ActualCourses)};
    return input;
}

// Runs the statements one by one under the progress dialog; false when the
// user pressed Abort before the last one. A failing statement is shown at
// once and the run goes on.
bool runStatements(QWidget* window, const QStringList& statements, Progress& progress)
{
    const int count = int(statements.size());
    int processed = 0;
    for (const QString& statement : statements) {
        if (progress.wasCanceled()) {
            progress.setValue(count);
            return false;
        }
        EditorSupport::execBare(window, statement);
        progress.setValue(++processed);
    }
    return true;
}

// One warning for all the rows the plan left alone, each by its value.
void warnAboutSkippedRows(QWidget* window, const QStringList& skipped)
{
    if (skipped.isEmpty())
        return;
    QStringList lines;
    for (const QString& value : skipped)
        lines << EditorSupport::rowLeftAloneText(value);
    EditorSupport::warn(window, lines.join(QLatin1Char('\n')));
}

// Each count picks its own singular or plural, so the summary is two counted
// parts in one frame.
QString coursesAddedAndDeleted(const CourseCreationPlan& plan)
{
    return QMainWindow::tr("%1 and %2.", "courses added, courses deleted")
        .arg(QMainWindow::tr("%n courses added", nullptr, plan.added),
             QMainWindow::tr("%n courses deleted", nullptr, plan.deleted));
}

} // namespace

void PlanningTab::createCourses()
{
    if (host.currentDataset < 0) {
        EditorSupport::noDatasetSelected(host.window);
        return;
    }
    const CourseCreationPlan plan = planCourseCreation(
        readShownTables(host.currentDataset, *hoursTable, *coursesTable, *planningTable));
    warnAboutSkippedRows(host.window, plan.skipped);
    QString log;
    SqlTransaction transaction(log, nullptr);
    if (!transaction.isOpen()) {
        EditorSupport::warn(host.window, log);
        return;
    }
    // Window-modal over the main window: no second click starts it again.
    Progress progress(QMainWindow::tr("Updating Courses..."), QMainWindow::tr("Please wait..."),
                      QMainWindow::tr("Abort"), int(plan.statements.size()));
    if (!runStatements(host.window, plan.statements, progress)) {
        // Abort takes back the whole run, so that the database holds no
        // course the tables do not show.
        transaction.rollback();
        return;
    }
    if (!transaction.commit()) {
        EditorSupport::warn(host.window, log);
        host.refreshTables();
        return;
    }
    progress.setValue(int(plan.statements.size()));
    host.refreshTables();
    Dialogs::information(host.window, QObject::tr("Norvak"), coursesAddedAndDeleted(plan));
}

void PlanningTab::deleteCourses()
{
    if (host.currentDataset < 0) {
        EditorSupport::noDatasetSelected(host.window);
        return;
    }
    if (EditorSupport::confirm(host.window, QMainWindow::tr("Do you want to delete all courses?")))
        EditorSupport::execBare(
            host.window,
            QStringLiteral("DELETE FROM ") +
                DatasetTables::tableName(host.currentDataset, QStringLiteral("courses")) +
                QStringLiteral("; "));
    host.refreshTables();
}
