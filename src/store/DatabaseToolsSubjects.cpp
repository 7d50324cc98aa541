/*
 * Deletes and edits the subjects and tags of a dataset and carries each change over to the rows
 * that refer to them. Courses and elections name a subject by its text and hours, and elections
 * name a tag by its text, so these rows are found by the old values. Each operation reads the
 * record into a RecordEdit, asks the user, then either refuses the input or runs one list of
 * statements that starts with the record itself. Deleting a subject removes its courses and
 * elections, while deleting a tag only clears it in the elections.
 */
#include "store/DatabaseTools.h"

#include "store/RecordEdit.h"

namespace {

// The order matters: oldSubject reads the name at index 0 and the hours at index 1.
const QString subjectColumns = QStringLiteral("subject, hours");
const QString tagColumn = QStringLiteral("tag");

struct Subject {
    QString name;
    int hours;
    // Compared with the entries of readLabels, so it must keep the order of subjectColumns and the
    // single blank: "Maths" with 4 hours gives "Maths 4".
    QString label() const { return name + QLatin1Char(' ') + QString::number(hours); }
};

Subject oldSubject(const RecordEdit& edit)
{
    // Valid only after readRecord has succeeded. Hours that are not a number become 0.
    return {edit.old(0), edit.old(1).toInt()};
}

QString ofSubject(const Subject& subject)
{
    return subjectCondition(subject.name, subject.hours);
}

// The subject row first, then its courses, then its elections.
QList<SqlStatement> subjectStatements(const RecordEdit& edit, const QString& setClause)
{
    // One SET clause serves all three tables, because the columns subject and hours have the same
    // names in each. The condition is fixed from the old values first, so courses and elections
    // are still found once the subject row has changed.
    const QString condition = ofSubject(oldSubject(edit));
    return {{edit.updateRecord(setClause)},
            {updateWhere(edit.table("courses"), setClause, condition)},
            {updateWhere(edit.table("elections"), setClause, condition)}};
}

QString electionsTagged(const QString& tag)
{
    return QStringLiteral("tag = ") + sqlText(tag);
}

QString setTag(const QString& tag)
{
    // The leading blank separates the clause from the table name before it. An empty tag is a
    // valid argument: deleteTag uses it to clear the column.
    return QStringLiteral(" SET tag = ") + sqlText(tag);
}

const char* const duplicateSubject = QT_TRANSLATE_NOOP(
    "QObject", "Impossible. There is already a subject with that name and hours.");
const char* const emptyName =
    QT_TRANSLATE_NOOP("QObject", "Impossible. Empty names are not allowed.");

} // namespace

void DatabaseTools::deleteSubject(int datasetId, int subjectId)
{
    RecordEdit edit(datasetId, "subjects", subjectId);
    if (edit.readRecord(edit.select(subjectColumns, true))) {
        // Name and hours together pick the rows to delete, so courses of a subject with the same
        // name but other hours stay.
        const Subject subject = oldSubject(edit);
        const QString question =
            tr("Please check that nobody currently use this dataset, because his work will fail "
               "if the subject will be deleted.\nDo you want to delete subject %1 with hours %2 "
               "(ID=%3) now?")
                .arg(subject.name, QString::number(subject.hours), edit.rowId());
        if (!RecordEdit::confirm(tr("Delete Subject"), question))
            return;
        edit.run({{edit.deleteRecord()},
                  {deleteWhere(edit.table("courses"), ofSubject(subject))},
                  {deleteWhere(edit.table("elections"), ofSubject(subject))}},
                 tr("Deleting subjects..."));
    }
    edit.finish();
}

void DatabaseTools::renameSubject(int datasetId, int subjectId)
{
    RecordEdit edit(datasetId, "subjects", subjectId);
    const QSet<QString> labels = edit.readLabels(edit.select(subjectColumns, false));
    QString name;
    if (edit.readRecord(edit.select(subjectColumns, true)) &&
        RecordEdit::askText(tr("Subject"), tr("Rename subject %1:").arg(oldSubject(edit).label()),
                            oldSubject(edit).name, name)) {
        // The new name is checked together with the unchanged hours: renaming "Maths 4" to
        // "Physics" is refused if "Physics 4" exists, but not because of "Physics 3". Emptiness is
        // tested on the name alone, since the label always contains the hours.
        if (labels.contains(Subject{name, oldSubject(edit).hours}.label()))
            edit.refuse(duplicateSubject);
        else if (name.isEmpty())
            edit.refuse(emptyName);
        else
            edit.run(subjectStatements(edit, setText(QStringLiteral("subject"), name)),
                     tr("Renaming subjects..."));
    }
    edit.finish();
}

void DatabaseTools::changeSubjectHours(int datasetId, int subjectId)
{
    RecordEdit edit(datasetId, "subjects", subjectId);
    const QSet<QString> labels = edit.readLabels(edit.select(subjectColumns, false));
    // Filled by askNumber, which is given 1 and 99 as limits and the old hours as the starting
    // value.
    int hours = 0;
    if (edit.readRecord(edit.select(subjectColumns, true)) &&
        RecordEdit::askNumber(
            tr("Number of hours"),
            tr("Select number of hours for subject %1:").arg(oldSubject(edit).label()),
            oldSubject(edit).hours, 1, 99, hours)) {
        // Here the name stays and the hours vary, so the clash to look for is the old name with
        // the new number. The name is not edited, hence no test for an empty one.
        if (labels.contains(Subject{oldSubject(edit).name, hours}.label()))
            edit.refuse(duplicateSubject);
        else
            edit.run(subjectStatements(edit, setNumber(QStringLiteral("hours"), hours)),
                     tr("Correcting number of hours..."));
    }
    edit.finish();
}

void DatabaseTools::deleteTag(int datasetId, int tagId)
{
    RecordEdit edit(datasetId, "tags", tagId);
    if (edit.readRecord(edit.select(tagColumn, true))) {
        // The tag's text, not its id, is what the elections hold, so it is needed for their
        // condition as well as for the question.
        const QString tag = edit.old(0);
        const QString question =
            tr("Please check that nobody currently use this dataset, because his work will fail "
               "if the tag will be deleted.\nDo you want to delete tag %1 now?")
                .arg(tag);
        if (!RecordEdit::confirm(tr("Delete Tag"), question))
            return;
        // The elections themselves stay; those with this tag get an empty one, so that none names
        // a tag that is gone.
        edit.run({{edit.deleteRecord()},
                  {updateWhere(edit.table("elections"), setTag(QString()), electionsTagged(tag))}},
                 tr("Deleting tags..."));
    }
    edit.finish();
}

void DatabaseTools::renameTag(int datasetId, int tagId)
{
    RecordEdit edit(datasetId, "tags", tagId);
    // With a single column selected, each label is compared directly with the tag the user enters.
    const QSet<QString> tags = edit.readLabels(edit.select(tagColumn, false));
    QString tag;
    if (edit.readRecord(edit.select(tagColumn, true)) &&
        RecordEdit::askText(tr("Tag"), tr("Rename tag %1:").arg(edit.old(0)), edit.old(0), tag)) {
        if (tags.contains(tag))
            edit.refuse(
                QT_TRANSLATE_NOOP("QObject", "Impossible. There is already a tag with that name."));
        else if (tag.isEmpty())
            edit.refuse(emptyName);
        else
            edit.run(
                {{edit.updateRecord(setText(tagColumn, tag))},
                 {updateWhere(edit.table("elections"), setTag(tag), electionsTagged(edit.old(0)))}},
                tr("Renaming tag..."));
    }
    edit.finish();
}
