#include "mainwindow/PlanningTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/CourseCreationPlan.h"
#include "mainwindow/editors/EditorSupport.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "store/DatasetTables.h"
#include "store/SqlTransaction.h"
#include "store/StatementFailures.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QSqlQuery>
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
// user pressed Abort before the last one. The first failing statement is
// shown at once, later ones only counted; a lost connection ends the run.
bool runStatements(const QStringList& statements, StatementFailures& failures, Progress& progress)
{
    const int count = int(statements.size());
    int processed = 0;
    for (const QString& statement : statements) {
        if (progress.wasCanceled()) {
            progress.setValue(count);
            return false;
        }
        QSqlQuery query;
        if (!query.exec(statement) && !failures.add(query.lastError(), statement))
            break;
        progress.setValue(++processed);
    }
    progress.setValue(count);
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
    QString failureLog;
    StatementFailures failures("QMainWindow", false, failureLog, [this](const QString& entry) {
        EditorSupport::warn(host.window, entry);
    });
    if (!runStatements(plan.statements, failures, progress)) {
        // Abort takes back the whole run, so that the database holds no
        // course the tables do not show.
        transaction.rollback();
        return;
    }
    if (failures.connectionLost()) {
        // The server undoes the open transaction of a lost session; the
        // tables could not be read again.
        transaction.rollback();
        progress.dialog().hide();
        EditorSupport::warn(host.window,
                            failures.lostConnectionText(QMainWindow::tr("Nothing was changed.")));
        return;
    }
    if (!transaction.commit()) {
        EditorSupport::warn(host.window, log);
        host.refreshTables();
        return;
    }
    host.refreshTables();
    QString summary = coursesAddedAndDeleted(plan);
    if (failures.count() > 1)
        summary += QStringLiteral("\n") + failures.countLine();
    Dialogs::information(host.window, QObject::tr("Norvak"), summary);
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
