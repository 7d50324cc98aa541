#include "mainwindow/MainWindow.h"

#include "app/DialogRunner.h"
#include "app/Progress.h"
#include "mainwindow/MainWindowText.h"
#include "mainwindow/editors/CourseCreationPlan.h"
#include "mainwindow/editors/EditorSupport.h"
#include "store/DatasetTables.h"
#include "store/SqlTransaction.h"

#include <QCoreApplication>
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
        input.hoursRows << CourseNamingRow{cellText(hours, row, 1), cellText(hours, row, 15),
                                           cellText(hours, row, 16)};
    for (int row = 0; row < courses.rowCount(); ++row)
        input.courses << ShownCourseRow{cellText(courses, row, 0), cellText(courses, row, 1),
                                        cellText(courses, row, 2), cellText(courses, row, 3)};
    for (int row = 0; row < planning.rowCount(); ++row)
        input.planning << PlanningTargetRow{cellText(planning, row, 1), cellText(planning, row, 2),
                                            cellText(planning, row, 5), cellText(planning, row, 8)};
    return input;
}

} // namespace

void MainWindow::createCourses()
{
    if (currentDataset < 0) {
        EditorSupport::noDatasetSelected(this);
        return;
    }
    const CourseCreationPlan plan = planCourseCreation(
        readShownTables(currentDataset, *hoursTable, *coursesTable, *planningTable));
    QString log;
    SqlTransaction transaction(log, nullptr);
    if (!transaction.isOpen()) {
        EditorSupport::warn(this, log);
        return;
    }
    const int count = int(plan.statements.size());
    // Window-modal over this window: no second click starts it again.
    Progress progress(mainWindowText("Updating Courses..."), mainWindowText("Please wait..."),
                      mainWindowText("Abort"), count);
    int processed = 0;
    for (const QString& statement : plan.statements) {
        if (progress.wasCanceled()) {
            // Abort takes back the whole run, so that the database holds no
            // course the tables do not show.
            progress.setValue(count);
            transaction.rollback();
            return;
        }
        // A failing statement is shown and the run goes on; the summary
        // still counts it.
        EditorSupport::execBare(this, statement);
        progress.setValue(++processed);
    }
    if (!transaction.commit()) {
        EditorSupport::warn(this, log);
        refreshTables();
        return;
    }
    progress.setValue(count);
    refreshTables();
    Dialogs::information(this, QCoreApplication::translate("QObject", "Norvak"),
                         mainWindowText("%1 courses added and %2 courses deleted.")
                             .arg(plan.added)
                             .arg(plan.deleted));
}

void MainWindow::deleteCourses()
{
    if (currentDataset < 0) {
        EditorSupport::noDatasetSelected(this);
        return;
    }
    if (EditorSupport::confirm(this, mainWindowText("Do you want to delete all courses?")))
        EditorSupport::execBare(
            this, QStringLiteral("DELETE FROM ") +
                      DatasetTables::tableName(currentDataset, QStringLiteral("courses")) +
                      QStringLiteral("; "));
    refreshTables();
}
