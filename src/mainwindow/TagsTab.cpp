/*
 * Builds the two pages of TagsTab, each a row of controls above a table. The constructor runs both
 * builders, so the widget pointers are set before a slot or refresh step uses them. The tables get
 * only their headers here; refreshTags and refreshSpecial fill in the rows by the same column
 * numbers.
 */
#include "mainwindow/TagsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TabWidgets.h"
#include "mainwindow/TableColumns.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

using namespace TabWidgets;

// Only a reference to host is kept, so the TabHost must outlive the tab. Its window must be set by
// now, because both builders make it the parent of their page.
TagsTab::TagsTab(TabHost& host, QObject* parent) : QObject(parent), host(host)
{
    buildTagsPage();
    buildSpecialPage();
}

void TagsTab::buildTagsPage()
{
    addTagButton = createButton(QStringLiteral("addTagButton"), QMainWindow::tr("Add Tag"));
    // The word is real text and not a placeholder, so a click on the button without typing submits
    // it as the tag.
    tagEdit = createLineEdit(QStringLiteral("tagEdit"), QMainWindow::tr("Tag"));
    using namespace TagsColumn;
    tagsTable = createTable(
        QStringLiteral("tagsTable"),
        headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                        {Tag, QMainWindow::tr("Tag", "table head")},
                        {ForceDesires, QMainWindow::tr("Force Desires", "table head")}}));
    tagsPage = createPage(
        host.window, createRow({addTagButton, createColonLabel(), tagEdit, nullptr}), tagsTable);
}

void TagsTab::buildSpecialPage()
{
    specialShowHiddenSubjectsButton = createButton(
        QStringLiteral("specialShowHiddenSubjectsButton"),
        QMainWindow::tr("There are hidden subjects. Click here to show all subjects."));
    using namespace ElectionsColumn;
    // Tag is column 7 here but 1 in buildTagsPage, so each function brings in its own column
    // names. Column 4 has no entry and stays a spacer.
    electionsTable =
        createTable(QStringLiteral("electionsTable"),
                    headers(Count, {{Id, QMainWindow::tr("ID", "table head")},
                                    {LastName, QMainWindow::tr("Last Name", "table head")},
                                    {FirstName, QMainWindow::tr("First Name", "table head")},
                                    {Birthday, QMainWindow::tr("Birthday", "table head")},
                                    {Subject, QMainWindow::tr("Subject", "table head")},
                                    {Hours, QMainWindow::tr("Hours", "table head")},
                                    {Tag, QMainWindow::tr("Tag", "table head")},
                                    {Desire, QMainWindow::tr("Desired\nCourse", "table head")}}));
    specialPage =
        createPage(host.window, createRow({nullptr, specialShowHiddenSubjectsButton, nullptr}),
                   electionsTable);
}
