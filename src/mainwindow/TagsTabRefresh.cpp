#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/TagsTab.h"
#include "store/DatasetKeys.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;
using RefreshCells::textValue;

TagRows TagsTab::refreshTags(RefreshContext& context)
{
    TagRows result;
    QTableWidget* tags = tagsTable;
    tags->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(
            query,
            QStringLiteral("SELECT id, tag, forceDesires FROM %1; ").arg(context.table("tags")));
        while (query.next()) {
            const QString tag = textValue(query, "tag");
            result.tags.insert(tag);
            tags->setRowCount(row + 1);
            tags->setItem(row, TagsColumn::Id, item(query.value(QStringLiteral("id")).toInt()));
            tags->setItem(row, TagsColumn::Tag, item(tag));
            if (query.value(QStringLiteral("forceDesires")).toBool())
                tags->setItem(row, TagsColumn::ForceDesires, item(QStringLiteral("X")));
            ++row;
        }
    }
    tags->setRowCount(row);
    tags->resizeRowsToContents();
    tags->resizeColumnsToContents();
    return result;
}

void TagsTab::refreshSpecial(RefreshContext& context, const CourseRows& courses)
{
    QTableWidget* elections = electionsTable;
    elections->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(query, QStringLiteral("SELECT id, lastName, firstName, birthday, subject, "
                                             "hours, tag, desire FROM %1; ")
                                  .arg(context.table("elections")));
        while (query.next()) {
            const int id = query.value(QStringLiteral("id")).toInt();
            const QString lastName = textValue(query, "lastName");
            const QString firstName = textValue(query, "firstName");
            const QString subject = textValue(query, "subject");
            elections->setRowCount(row + 1);
            elections->setItem(row, ElectionsColumn::Id, item(id));
            elections->setItem(row, ElectionsColumn::LastName, item(lastName));
            elections->setItem(row, ElectionsColumn::FirstName, item(firstName));
            elections->setItem(row, ElectionsColumn::Birthday, item(textValue(query, "birthday")));
            elections->setItem(row, ElectionsColumn::Subject, item(subject));
            elections->setItem(row, ElectionsColumn::Hours,
                               item(query.value(QStringLiteral("hours")).toInt()));
            elections->setItem(row, ElectionsColumn::Tag, item(textValue(query, "tag")));
            QString desire = textValue(query, "desire");
            if (!desire.isEmpty())
                desire = repairDesire(context, courses, id, lastName, firstName, subject,
                                      textValue(query, "hours"), desire);
            elections->setItem(row, ElectionsColumn::Desire, item(desire));
            elections->setRowHidden(row, context.hiddenSubjects.contains(subject));
            ++row;
        }
    }
    elections->setRowCount(row);
    elections->resizeRowsToContents();
    elections->resizeColumnsToContents();
}

// A desire must name a course of the election's subject and hours; any other
// desire is removed. Returns the desire as it stands afterwards.
QString TagsTab::repairDesire(RefreshContext& context, const CourseRows& courses, int electionId,
                              const QString& lastName, const QString& firstName,
                              const QString& subject, const QString& hours, const QString& desire)
{
    if (courses.keys.contains(DatasetKeys::subjectKey(subject, hours) + QLatin1Char('_') + desire))
        return desire;
    context.log += QMainWindow::tr("Desire %1 doesn't exist with subject %2 and hours %3.\nDesire "
                                   "for student %4 will be deleted.")
                       .arg(desire, subject, hours,
                            QStringLiteral("%1 %2 %3").arg(electionId).arg(lastName, firstName)) +
                   QStringLiteral("\n");
    const QString statement = QStringLiteral("UPDATE %1 SET desire = '' WHERE id = %2; ")
                                  .arg(context.table("elections"))
                                  .arg(electionId);
    QSqlQuery update;
    if (!update.exec(statement)) {
        context.log +=
            QMainWindow::tr("SQL-Error: %1").arg(update.lastError().text()) + QStringLiteral("\n");
        context.log += QMainWindow::tr("SQL-Query: %1").arg(statement) + QStringLiteral("\n\n");
    }
    return QString();
}
