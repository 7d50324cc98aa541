/*
 * Refills the tags and elections tables from the current dataset. Both steps clear the cells,
 * write row by row while the table grows, then cut the row count to what was written, so without a
 * dataset they end with no rows. refreshSpecial also changes data: a desire that matches none of
 * the given course keys is erased in the database through repairDesire, with a note in the
 * context's log.
 */
#include "mainwindow/RefreshCells.h"
#include "mainwindow/RefreshContext.h"
#include "mainwindow/RefreshTable.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/TagsTab.h"
#include "store/DatasetKeys.h"
#include "store/DatasetTables.h"
#include "store/SqlFailure.h"

#include <QMainWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

using RefreshCells::item;
using RefreshCells::textValue;

TagRows TagsTab::refreshTags(RefreshContext& context)
{
    // Stays empty without a dataset; otherwise it collects the tag texts just shown, for the
    // caller to pass on.
    TagRows result;
    QTableWidget* tags = tagsTable;
    // Old cells must go, because a tag that does not force desires gets no item below and would
    // keep an earlier X.
    tags->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        QSqlQuery query;
        context.select(query, QStringLiteral("SELECT id, tag, forceDesires FROM %1; ")
                                  .arg(PerDataset::table(context.currentDataset, "tags")));
        while (query.next()) {
            const QString tag = textValue(query, "tag");
            result.tags.insert(tag);
            // The row must exist before setItem, which places an item only inside the table's
            // current size.
            RefreshTable::grow(tags, row);
            tags->setItem(row, TagsColumn::Id, item(query.value(QStringLiteral("id")).toInt()));
            tags->setItem(row, TagsColumn::Tag, item(tag));
            if (query.value(QStringLiteral("forceDesires")).toBool())
                tags->setItem(row, TagsColumn::ForceDesires, item(QStringLiteral("X")));
            ++row;
        }
    }
    // Drops rows left over from a longer earlier list: after 3 tags row is 3, and rows 0 to 2
    // remain.
    tags->setRowCount(row);
    RefreshTable::fit(tags);
    return result;
}

// The courses must already be read for this same dataset. With an empty key set each non-empty
// desire would count as unknown and be deleted from the database.
void TagsTab::refreshSpecial(RefreshContext& context, const CourseRows& courses,
                             const ReadRows& earlierElections)
{
    QTableWidget* elections = electionsTable;
    elections->clearContents();
    int row = 0;
    if (context.hasDataset()) {
        const ReadRows rows =
            ReadRows::reuse(context, earlierElections, ReadRows::electionsSelect(context));
        // Holds the column position of each field in rows, so the loop below reads cells by index.
        const ElectionFields fields(rows);
        for (int election = 0; election < rows.count(); ++election) {
            // Returns a reference into rows, which stays alive and unchanged for the whole loop.
            const auto field = [&](int column) -> const QVariant& {
                return rows.value(election, column);
            };
            const int id = field(fields.id).toInt();
            const QString lastName = field(fields.lastName).toString();
            const QString firstName = field(fields.firstName).toString();
            const QString subject = field(fields.subject).toString();
            RefreshTable::grow(elections, row);
            elections->setItem(row, ElectionsColumn::Id, item(id));
            elections->setItem(row, ElectionsColumn::LastName, item(lastName));
            elections->setItem(row, ElectionsColumn::FirstName, item(firstName));
            elections->setItem(row, ElectionsColumn::Birthday,
                               item(field(fields.birthday).toString()));
            elections->setItem(row, ElectionsColumn::Subject, item(subject));
            elections->setItem(row, ElectionsColumn::Hours, item(field(fields.hours).toInt()));
            elections->setItem(row, ElectionsColumn::Tag, item(field(fields.tag).toString()));
            QString desire = field(fields.desire).toString();
            // An empty desire means that no course is wished for, so there is nothing to check.
            if (!desire.isEmpty())
                desire = repairDesire(context, courses, id, lastName, firstName, subject,
                                      field(fields.hours).toString(), desire);
            elections->setItem(row, ElectionsColumn::Desire, item(desire));
            // Hidden elections keep their row and still get their desire checked. Setting the flag
            // both ways also brings back a row that an earlier refresh had hidden.
            elections->setRowHidden(row, context.hiddenSubjects.contains(subject));
            ++row;
        }
    }
    elections->setRowCount(row);
    RefreshTable::fit(elections);
}

// A desire must name a course of the election's subject and hours; any other
// desire is removed. Returns the desire as it stands afterwards.
QString TagsTab::repairDesire(RefreshContext& context, const CourseRows& courses, int electionId,
                              const QString& lastName, const QString& firstName,
                              const QString& subject, const QString& hours, const QString& desire)
{
    // Course keys are the subject key, an underscore and the course, so desire 2 is looked up as
    // the subject key followed by "_2".
    if (courses.keys.contains(DatasetKeys::subjectKey(subject, hours) + QLatin1Char('_') + desire))
        return desire;
    // The texts go into one arg call, so a "%1" inside a subject name is not taken for a
    // placeholder. The number before the student's names is the election's id.
    context.log += QMainWindow::tr("Desire %1 doesn't exist with subject %2 and hours %3.\nDesire "
                                   "for student %4 will be deleted.")
                       .arg(desire, subject, hours,
                            QStringLiteral("%1 %2 %3").arg(electionId).arg(lastName, firstName)) +
                   QStringLiteral("\n");
    // Kept in a variable because the log repeats it on failure. Only a table name and a number go
    // in, so no text needs quoting.
    const QString statement = QStringLiteral("UPDATE %1 SET desire = '' WHERE id = %2; ")
                                  .arg(PerDataset::table(context.currentDataset, "elections"))
                                  .arg(electionId);
    QSqlQuery update;
    // A failed update is logged with its statement, and the refresh goes on with the next
    // election.
    if (!context.change(update, statement)) {
        context.log += sqlErrorText("QMainWindow", update.lastError()) + QStringLiteral("\n");
        context.log += QMainWindow::tr("SQL-Query: %1").arg(statement) + QStringLiteral("\n\n");
    }
    return QString();
}
