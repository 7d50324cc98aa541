/*
 * Reads and replaces the pairs of one student in a dataset's table of students not together. A
 * pair is one row with two sides, and the student may stand on either, so both reading and
 * deleting go over side 1 and side 2. Saving deletes all pairs of the student and inserts the new
 * ones within one transaction, so a failure keeps the old pairs. Failures are appended to the log
 * text the caller passes in.
 */
#include "mainwindow/editors/NotTogetherPairs.h"

#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "store/RecordEdit.h"
#include "store/SqlFailure.h"
#include "store/SqlTransaction.h"

#include <QDialog>
#include <QSqlError>
#include <QSqlQuery>

namespace NotTogetherPairs {

namespace {

QString pairsTable(int datasetId)
{
    return DatasetTables::tableName(datasetId, QStringLiteral("students_not_together"));
}

// "lastName<side> = '...' AND firstName<side> = '...' AND birthday<side> =
// '...'": the pairs with the student on that side.
QString onSide(const StudentName& student, const char* side)
{
    // The side, "1" or "2", becomes the ending of the column names; the student's own values go in
    // as quoted texts through sqlText.
    const QString number = QLatin1String(side);
    return QStringLiteral("lastName") + number + QStringLiteral(" = ") + sqlText(student.lastName) +
           QStringLiteral(" AND firstName") + number + QStringLiteral(" = ") +
           sqlText(student.firstName) + QStringLiteral(" AND birthday") + number +
           QStringLiteral(" = ") + sqlText(student.birthday);
}

// The other side of the student's pairs on one side.
void readPartners(int datasetId, const StudentName& student, const char* side, const char* other,
                  QSet<StudentName>& partners, QString& log)
{
    const QString number = QLatin1String(other);
    const QString select = QStringLiteral("SELECT lastName") + number +
                           QStringLiteral(", firstName") + number + QStringLiteral(", birthday") +
                           number + QStringLiteral(" FROM ") + pairsTable(datasetId) +
                           QStringLiteral(" WHERE ") + onSide(student, side) + QStringLiteral("; ");
    QSqlQuery query;
    // A failed SELECT adds its entry to the log and leaves the partners found so far in place.
    if (!query.exec(select)) {
        log += sqlFailureEntry("QDialog", query.lastError(), select, true);
        return;
    }
    while (query.next())
        partners.insert(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
}

// The student goes on side 1 and the partner on side 2, whichever sides they had before.
QString insertPair(int datasetId, const StudentName& student, const Partner& partner)
{
    return QStringLiteral("INSERT INTO ") + pairsTable(datasetId) +
           QStringLiteral(" (lastName1, firstName1, birthday1, sex1, lastName2, firstName2, "
                          "birthday2, sex2) VALUES (") +
           QStringList{sqlText(student.lastName),      sqlText(student.firstName),
                       sqlText(student.birthday),      sqlText(QString()),
                       sqlText(partner.name.lastName), sqlText(partner.name.firstName),
                       sqlText(partner.name.birthday), sqlText(partner.sex)}
               .join(QStringLiteral(", ")) +
           QStringLiteral("); ");
}

} // namespace

// Since the result is a set, a partner stored in both directions appears once. An empty set can
// also follow from failed reads, which only the log reveals.
QSet<StudentName> partnersOf(int datasetId, const StudentName& student, QString& log)
{
    QSet<StudentName> partners;
    readPartners(datasetId, student, "1", "2", partners, log);
    readPartners(datasetId, student, "2", "1", partners, log);
    return partners;
}

bool replacePartners(int datasetId, const StudentName& student, const QList<Partner>& partners,
                     QString& log)
{
    // The deletions must precede the insertions, or they would take the new rows too. Two partners
    // give four statements; an empty list only deletes.
    QList<SqlStatement> statements{{deleteWhere(pairsTable(datasetId), onSide(student, "1"))},
                                   {deleteWhere(pairsTable(datasetId), onSide(student, "2"))}};
    for (const Partner& partner : partners)
        statements.append({insertPair(datasetId, student, partner)});
    SqlTransaction transaction(log, nullptr);
    bool failed = !transaction.isOpen();
    if (!failed) {
        const bool completed = DatabaseTools::runStatements(
            statements, QDialog::tr("Saving students not together..."), log, &failed, true);
        // The commit is reached only if no statement failed and the run completed; a commit that
        // fails counts as a failure as well.
        failed = failed || !completed || !transaction.commit();
    }
    if (failed) {
        transaction.rollback();
        log += QDialog::tr("Nothing was saved: the students not together stay as they were.") +
               QStringLiteral("\n");
    }
    return !failed;
}

} // namespace NotTogetherPairs
