#include "mainwindow/TagsTab.h"

#include "mainwindow/TabHost.h"
#include "mainwindow/TableColumns.h"
#include "mainwindow/editors/EditorSupport.h"
#include "seams/DialogRunner.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"
#include "store/StorableText.h"

#include <QMainWindow>
#include <QSqlQuery>
#include <QTableWidget>

using EditorSupport::cellText;
using EditorSupport::EditLog;

namespace {

using namespace ElectionsColumn;

// An election as its row shows it, read before anything is written.
struct ElectionOfRow {
    QString id;
    QString subject;
    QString hours;
    QString tag;
    QString desire;
};

// The first column of every row of a query, in the order it gives them; a
// failing query is logged and gives none.
QStringList readList(EditLog& log, const QString& select)
{
    QStringList values;
    QSqlQuery query;
    if (log.exec(query, select))
        while (query.next())
            values << query.value(0).toString();
    return values;
}

class ElectionEditor {
public:
    ElectionEditor(QWidget* window, int datasetId, const ElectionOfRow& election)
        : window(window), datasetId(datasetId), election(election), log(window)
    {
    }

    // Any text may be chosen or typed, also one that is no tag yet: the
    // rebuild adds it to the tags.
    void editTag()
    {
        const QStringList tags =
            readList(log, QStringLiteral("SELECT tag FROM ") +
                              PerDataset::table(datasetId, "tags") + QStringLiteral("; "));
        bool ok = false;
        const QString tag =
            Dialogs::getItem(window, QMainWindow::tr("Tag"), QMainWindow::tr("Set tag:"), tags,
                             std::max(0, int(tags.indexOf(election.tag))), true, &ok);
        if (!ok)
            return;
        // The list is editable, so the tag may be a typed one.
        if (!StorableText::isStorable(tag)) {
            EditorSupport::warn(window, StorableText::refusal(QMainWindow::tr("Tag")));
            return;
        }
        if (const std::optional<int> id = EditorSupport::wholeNumber(election.id))
            EditorSupport::execWarned(window, update(QStringLiteral("tag"), tag, *id));
        else
            EditorSupport::warn(window, EditorSupport::notANumberText(election.id));
    }

    // The courses of the election's subject and an empty entry, which
    // clears the desire. The present desire is preselected, or the empty
    // entry when there is none, so that OK alone changes nothing.
    void editDesire()
    {
        QStringList courses = readList(
            log, QStringLiteral("SELECT course FROM ") + PerDataset::table(datasetId, "courses") +
                     QStringLiteral(" WHERE (subject = ") + sqlText(election.subject) +
                     QStringLiteral(" AND hours = ") + sqlText(election.hours) +
                     QStringLiteral("); "));
        const int present = int(courses.indexOf(election.desire));
        courses << QString();
        bool ok = false;
        const QString desire =
            Dialogs::getItem(window, QMainWindow::tr("Desire"), QMainWindow::tr("Select desire:"),
                             courses, present >= 0 ? present : int(courses.size()) - 1, false, &ok);
        if (!ok)
            return;
        if (const std::optional<int> id = EditorSupport::wholeNumber(election.id))
            log.exec(update(QStringLiteral("desire"), desire, *id));
        else
            log.notANumber(election.id);
    }

    void showLog() const { log.show(); }

private:
    QString update(const QString& column, const QString& text, int id) const
    {
        return updateWhere(PerDataset::table(datasetId, "elections"),
                           EditorSupport::setTextClause(column, text),
                           QStringLiteral("id = ") + QString::number(id));
    }

    QWidget* window;
    const int datasetId;
    const ElectionOfRow election;
    EditLog log;
};

} // namespace

void TagsTab::editElection(int row, int column)
{
    // Every activation ends with a rebuild, also one without an editor.
    if (host.currentDataset >= 0 && (column == Tag || column == Desire)) {
        const QTableWidget& elections = *electionsTable;
        ElectionEditor editor(host.window, host.currentDataset,
                              {cellText(elections, row, Id), cellText(elections, row, Subject),
                               cellText(elections, row, Hours), cellText(elections, row, Tag),
                               cellText(elections, row, Desire)});
        if (column == Tag)
            editor.editTag();
        else
            editor.editDesire();
        editor.showLog();
    }
    host.refreshTables();
}
