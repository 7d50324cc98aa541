/*
 * Builds a page with a label above two tables, one for the rules of each hours value and one for
 * the course limits per line. Only the widgets and their headers are created here; the refresh
 * methods fill in the rows and replace the label's text.
 */
#include "mainwindow/HoursTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"

#include <QLabel>
#include <QMainWindow>
#include <QTableWidget>

using namespace TabWidgets;

// The host is kept by reference and has to outlive the tab.
HoursTab::HoursTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildPage();
}

void HoursTab::buildPage()
{
    hoursSumLabel = new QLabel(QMainWindow::tr("Hours"));
    hoursSumLabel->setObjectName(QStringLiteral("hoursSumLabel"));
    using namespace HoursColumn;
    // Headers are paired with the HoursColumn indexes that the refresh also uses to place its
    // cells. Min Lines is calculated and has no stored field.
    hoursTable = createTable(
        QStringLiteral("hoursTable"),
        headers(Count,
                {{Id, QMainWindow::tr("ID", "table head")},
                 {Hours, QMainWindow::tr("Hours", "table head")},
                 {PlaceInto, QMainWindow::tr("Place\nInto", "table head")},
                 {MinLines, QMainWindow::tr("Min\nLines", "table head")},
                 {MaxLines, QMainWindow::tr("Max\nLines", "table head")},
                 {MaxSubjectConflicts, QMainWindow::tr("Max\nSubject\nConflicts", "table head")},
                 {MaxCourseConflicts, QMainWindow::tr("Max\nCourse\nConflicts", "table head")},
                 {MinStudents, QMainWindow::tr("Min\nStudents\n(Absolute)", "table head")},
                 {MaxStudents, QMainWindow::tr("Max\nStudents\n(Absolute)", "table head")},
                 {MaxLower, QMainWindow::tr("Max\nLower\nThan Average", "table head")},
                 {MaxHigher, QMainWindow::tr("Max\nHigher\nThan Average", "table head")},
                 {Prefix, QMainWindow::tr("Prefix", "table head")},
                 {Suffix, QMainWindow::tr("Suffix", "table head")},
                 {Export, QMainWindow::tr("Export\n(Orvo)", "table head")},
                 {Export2, QMainWindow::tr("Export\n(Kurs42)", "table head")}}));

    QList<std::pair<int, QString>> lineHeaders{
        {MaxCoursesColumn::Id, QMainWindow::tr("ID", "table head")},
        {MaxCoursesColumn::Hours, QMainWindow::tr("Hours", "table head")}};
    // Lines are numbered from 1 up to and including MaxCoursesColumn::lines, and ofLine turns a
    // line number into its column. The loop that fills the rows in refreshMaxCoursesPerLine has to
    // cover the same range.
    for (int line = 1; line <= MaxCoursesColumn::lines; ++line)
        lineHeaders.append({MaxCoursesColumn::ofLine(line),
                            QMainWindow::tr("Max\nCourses\nin Line %1", "table head").arg(line)});
    maxCoursesPerLineTable = createTable(QStringLiteral("maxCoursesPerLineTable"),
                                         headers(MaxCoursesColumn::Count, lineHeaders));

    page = createColumn(host.window, {hoursSumLabel, hoursTable, maxCoursesPerLineTable});
}
