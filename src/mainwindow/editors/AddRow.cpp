#include "mainwindow/editors/AddRow.h"

#include "mainwindow/editors/EditorSupport.h"
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/StorableText.h"

#include <QMainWindow>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A dataset for the new row when none is shown; false when none could be
// created (the log then says why).
bool ensureDataset(QWidget* window, int& currentDataset, EditorSupport::EditLog& log)
{
    if (currentDataset >= 0)
        return true;
    QString creationLog;
    bool error = false;
    const int created = DatabaseTools::createDataset(creationLog, &error);
    log.add(creationLog);
    if (created < 0)
        return false;
    currentDataset = created;
    EditorSupport::warn(window,
                        QMainWindow::tr("There is no dataset. Norvak will create a new one now."));
    return true;
}

// The stored identity keys, each as its fields; false when the query fails
// (logged), since then a duplicate cannot be ruled out.
bool readKeys(const QString& statement, EditorSupport::EditLog& log, QSet<QStringList>& keys)
{
    QSqlQuery query;
    if (!log.exec(query, statement))
        return false;
    while (query.next()) {
        QStringList key;
        for (int field = 0; field < query.record().count(); ++field)
            key << query.value(field).toString();
        keys.insert(key);
    }
    return true;
}

// The duplicate test comes before the emptiness test.
void insertUnlessRefused(QWidget* window, const QString& table, const NewRow& row,
                         EditorSupport::EditLog& log)
{
    QSet<QStringList> keys;
    // Without the stored keys nothing is inserted that may duplicate one.
    if (!readKeys(QStringLiteral("SELECT ") + row.keyColumns + QStringLiteral(" FROM ") + table +
                      QStringLiteral("; "),
                  log, keys))
        return;
    if (keys.contains(row.key)) {
        EditorSupport::warn(window, QMainWindow::tr(row.duplicateWarning));
        return;
    }
    if (row.empty) {
        EditorSupport::warn(window, QMainWindow::tr(row.emptyWarning));
        return;
    }
    log.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + row.columns +
             QStringLiteral(") VALUES (") + row.values + QStringLiteral("); "));
}

} // namespace

void addRow(QWidget* window, int& currentDataset, const NewRow& row)
{
    for (const TypedText& typed : row.typed)
        if (!StorableText::isStorable(typed.text)) {
            EditorSupport::warn(window, StorableText::refusal(typed.field));
            return;
        }
    EditorSupport::EditLog log(window);
    if (ensureDataset(window, currentDataset, log))
        insertUnlessRefused(
            window, DatasetTables::tableName(currentDataset, QLatin1String(row.suffix)), row, log);
    log.show();
}
