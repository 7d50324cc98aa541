/*
 * Deletes students and edits their names, birthday and sex. Other tables refer to a student by
 * last name, first name and birthday instead of by id, so a change to one of these must also reach
 * his elections and not-together pairs. Each operation reads the student's row into a RecordEdit,
 * asks the user, and builds its statements from the old values kept there. The three name edits
 * differ only in column and texts and share editName.
 */
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"

#include "store/RecordEdit.h"

namespace {

// The three columns that name a student everywhere, in label order.
const QStringList nameColumns{QStringLiteral("lastName"), QStringLiteral("firstName"),
                              QStringLiteral("birthday")};

QString readNames(const RecordEdit& edit, bool oneRow)
{
    return edit.select(nameColumns.join(QStringLiteral(", ")), oneRow);
}

QString label(const QStringList& names)
{
    return names.join(QLatin1Char(' '));
}

// The condition that finds the rows naming the student by his old values;
// side is "" for elections, "1" or "2" for the sides of a not-together pair.
QString namedBy(const RecordEdit& edit, const QString& side)
{
    // For side "1" the columns are lastName1, firstName1 and birthday1, each compared with the old
    // value at the same index. The record must have been read before, with its columns in the
    // order of nameColumns.
    QStringList comparisons;
    for (int column = 0; column < nameColumns.size(); ++column)
        comparisons << nameColumns.at(column) + side + QStringLiteral(" = ") +
                           sqlText(edit.old(column));
    return QStringLiteral("(") + comparisons.join(QStringLiteral(" AND ")) + QStringLiteral(")");
}

// The student row, his elections and both sides of his not-together pairs
// take the new value, so that every reference still finds him.
QList<SqlStatement> renameStatements(const RecordEdit& edit, int column, const QString& value)
{
    // All conditions use the old values, so the later statements still find their rows after the
    // student row has changed. The two sides of a pair need separate statements, as the student
    // may stand on either; changing the columns of side 1 leaves the condition for side 2
    // untouched.
    const QString name = nameColumns.at(column);
    const QString pairs = PerDataset::table(edit.datasetId(), "students_not_together");
    return {
        {edit.updateRecord(setText(name, value))},
        {updateWhere(PerDataset::table(edit.datasetId(), "elections"), setText(name, value),
                     namedBy(edit, QString()))},
        {updateWhere(pairs, setText(name + QStringLiteral("1"), value),
                     namedBy(edit, QStringLiteral("1")))},
        {updateWhere(pairs, setText(name + QStringLiteral("2"), value),
                     namedBy(edit, QStringLiteral("2")))},
    };
}

// The texts of one of the three name edits.
struct NameEdit {
    // Index into nameColumns and into the old values: 0 is the last name, 1 the first name, 2 the
    // birthday.
    int column;
    QString title;
    // Still holds %1, which editName fills with the student's current label.
    QString label;
    QString progressTitle;
};

void editName(int datasetId, int studentId, const NameEdit& texts)
{
    RecordEdit edit(datasetId, "students", studentId);
    // The labels of the existing students, built from the same columns in the same order as
    // label() uses, as the two are compared below.
    const QSet<QString> labels = edit.readLabels(readNames(edit, false));
    QString value;
    if (edit.readRecord(readNames(edit, true)) &&
        RecordEdit::askText(texts.title, texts.label.arg(label(edit.old())), edit.old(texts.column),
                            value)) {
        // The full name as it would be after the edit: "Berg Anna 2008-01-05" with column 1 set to
        // "Eva" is looked up as "Berg Eva 2008-01-05". The test for emptiness joins without
        // blanks, since the label of three empty fields would still hold two blanks. A single
        // field may thus become empty as long as another is filled.
        QStringList changed = edit.old();
        changed[texts.column] = value;
        if (labels.contains(label(changed)))
            edit.refuse(QT_TRANSLATE_NOOP(
                "QObject", "Impossible. There is already a student with that name and birthday."));
        else if (changed.join(QString()).isEmpty())
            edit.refuse(QT_TRANSLATE_NOOP("QObject", "Impossible. Empty names are not allowed."));
        else
            edit.run(renameStatements(edit, texts.column, value), texts.progressTitle);
    }
    edit.finish();
}

} // namespace

void DatabaseTools::deleteStudent(int datasetId, int studentId)
{
    RecordEdit edit(datasetId, "students", studentId);
    // The question and the conditions below are made from the old values, so nothing is asked or
    // deleted unless the row was read.
    if (edit.readRecord(readNames(edit, true))) {
        const QString question =
            tr("Please check that nobody currently use this dataset, because his work will fail "
               "if the student will be deleted.\nDo you want to delete student %1 (ID=%2) now?")
                .arg(label(edit.old()), edit.rowId());
        if (!RecordEdit::confirm(tr("Delete Student"), question))
            return;
        // His not-together pairs go with him: they would name nobody.
        edit.run({{edit.deleteRecord()},
                  {deleteWhere(PerDataset::table(edit.datasetId(), "elections"),
                               namedBy(edit, QString()))},
                  {deleteWhere(PerDataset::table(edit.datasetId(), "students_not_together"),
                               namedBy(edit, QStringLiteral("1")) + QStringLiteral(" OR ") +
                                   namedBy(edit, QStringLiteral("2")))}},
                 tr("Deleting students..."));
    }
    edit.finish();
}

void DatabaseTools::renameStudentLastName(int datasetId, int studentId)
{
    editName(
        datasetId, studentId,
        {0, tr("Last Name"), tr("Rename last name of student %1:"), tr("Renaming last name...")});
}

void DatabaseTools::renameStudentFirstName(int datasetId, int studentId)
{
    editName(datasetId, studentId,
             {1, tr("First Name"), tr("Rename first name of student %1:"),
              tr("Renaming first name...")});
}

void DatabaseTools::correctStudentBirthday(int datasetId, int studentId)
{
    editName(
        datasetId, studentId,
        {2, tr("Birthday"), tr("Correct birthday of student %1:"), tr("Correcting birthday...")});
}

void DatabaseTools::correctStudentSex(int datasetId, int studentId)
{
    RecordEdit edit(datasetId, "students", studentId);
    QString value;
    // Sex is read as a fourth column, index 3, and mid(0, 3) keeps it out of the label. It is not
    // part of what identifies a student in the other tables, so updating his own row is enough and
    // no duplicate can arise.
    if (edit.readRecord(edit.select(QStringLiteral("lastName, firstName, birthday, sex"), true)) &&
        RecordEdit::askText(tr("Sex"),
                            tr("Correct sex of student %1:").arg(label(edit.old().mid(0, 3))),
                            edit.old(3), value))
        edit.run({{edit.updateRecord(setText(QStringLiteral("sex"), value))}},
                 tr("Correction sex..."));
    edit.finish();
}
