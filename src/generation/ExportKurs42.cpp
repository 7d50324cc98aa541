/*
 * Turns a run's line plan and the stored dataset into semicolon-separated text files. The line
 * plan half works in two steps: gatherKurs42LinePlanRows reads the global generatorState and the
 * run's lookup maps and appends finished rows to run.exports, and kurs42LinePlanFiles then only
 * sets headers above them, so the gathering has to come first. The dataset half queries the tables
 * of the given dataset id itself, one file after another, and gives up at the first statement that
 * fails.
 */
#include "generation/ExportKurs42.h"

#include "generation/ExportFields.h"
#include "generation/GeneratorSql.h"
#include "generation/GeneratorState.h"
#include "generation/ResultReport.h"
#include "generation/RunContext.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString separator = QStringLiteral(";");

// A database NULL reads as an empty string, so it becomes "--" as well.
QString dashWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

// The hours are translated through hoursExport2Map by their stored text, and hours without an
// entry give an empty field. After a failed statement the returned text is of no use; the caller
// has to go by the error flag.
QString kurseText(int datasetId, const QMap<QString, QString>& hoursExport2Map, QString& log,
                  bool* error)
{
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT id, subject, course, teacher, hours, room, tag "
                              "FROM table_%1_courses; ")
                   .arg(datasetId),
               &log, error);
    QStringList rows;
    while (query.next()) {
        const QString teacher = dashWhenEmpty(query.value(QStringLiteral("teacher")).toString());
        const QString room = dashWhenEmpty(query.value(QStringLiteral("room")).toString());
        const QString tag = dashWhenEmpty(query.value(QStringLiteral("tag")).toString());
        // The eight fields must keep the order of the labels in the header below; the closing 0
        // fills Schulnummer in each row.
        rows << QStringList{ExportFields::bare(query.value(QStringLiteral("id")).toString()),
                            ExportFields::quoted(query.value(QStringLiteral("subject")).toString()),
                            ExportFields::quoted(query.value(QStringLiteral("course")).toString()),
                            ExportFields::quoted(teacher),
                            ExportFields::bare(hoursExport2Map.value(
                                query.value(QStringLiteral("hours")).toString())),
                            ExportFields::quoted(room),
                            ExportFields::quoted(tag),
                            QStringLiteral("0")}
                    .join(separator);
    }
    return ExportFields::fileText(ExportFields::header({"KursId", "Fach", "Name", "Lehrer", "Std",
                                                        "Raum", "Kursart", "Schulnummer"},
                                                       separator),
                                  rows);
}

QString fachwahlenText(int datasetId, const QMap<QString, QString>& studentSexMap, QString& log,
                       bool* error)
{
    QSqlQuery query;
    execLogged(query,
               QStringLiteral("SELECT lastName, firstName, birthday, subject, tag FROM "
                              "table_%1_elections; ")
                   .arg(datasetId),
               &log, error);
    QStringList rows;
    while (query.next()) {
        const QString lastName = query.value(QStringLiteral("lastName")).toString();
        const QString firstName = query.value(QStringLiteral("firstName")).toString();
        const QString birthday = query.value(QStringLiteral("birthday")).toString();
        // The key is last name, first name and birthday joined by single spaces, so studentSexMap
        // must be keyed in exactly this form. A student without an entry gets an empty sex field.
        const QString sex = studentSexMap.value(lastName + QLatin1Char(' ') + firstName +
                                                QLatin1Char(' ') + birthday);
        // Nine fields in label order: Note is an empty pair of quotes, FehlStd and UFehlStd are
        // fixed at 0.
        rows << QStringList{ExportFields::quoted(lastName),
                            ExportFields::quoted(firstName),
                            ExportFields::quoted(birthday),
                            ExportFields::bare(sex),
                            ExportFields::quoted(query.value(QStringLiteral("subject")).toString()),
                            ExportFields::quoted(query.value(QStringLiteral("tag")).toString()),
                            ExportFields::quoted(QString()),
                            QStringLiteral("0"),
                            QStringLiteral("0")}
                    .join(separator);
    }
    return ExportFields::fileText(
        ExportFields::header({"Name", "Vorname", "GebDat", "Geschlecht", "Fachkrz", "Kursart",
                              "Note", "FehlStd", "UFehlStd"},
                             separator),
        rows);
}

// Read afresh for the student file; unlike the run's year name, an empty one
// stays empty here.
QString storedYearName(int datasetId, QString& log, bool* error)
{
    QSqlQuery query;
    execLogged(
        query,
        QStringLiteral("SELECT yearName FROM indexTableOfContent WHERE id = %1; ").arg(datasetId),
        &log, error);
    // An id without a row gives the same empty string as an empty year name; only the error flag
    // tells a failed statement apart.
    return query.next() ? query.value(QStringLiteral("yearName")).toString() : QString();
}

// The flag must be false on entry, because it is tested after the first of the two statements and
// a leftover true would end the method there.
QString schuelerText(int datasetId, QString& log, bool* error)
{
    const QString year = ExportFields::quoted(storedYearName(datasetId, log, error));
    // Stops before the student query, so that a failed year name does not lead to rows with an
    // empty year.
    if (*error)
        return QString();
    QSqlQuery query;
    execLogged(
        query,
        QStringLiteral("SELECT id, lastName, firstName, birthday, sex FROM table_%1_students; ")
            .arg(datasetId),
        &log, error);
    QStringList rows;
    while (query.next()) {
        // The first nine of fifteen fields, IdNr to GebDat; the year name fills both Jahrgang and
        // Klasse. The five empty fields and the last 0 added below bring the row to the header's
        // length.
        QStringList fields{
            ExportFields::bare(query.value(QStringLiteral("id")).toString()),
            QStringLiteral("2"),
            ExportFields::bare(query.value(QStringLiteral("sex")).toString()),
            year,
            year,
            ExportFields::quoted(query.value(QStringLiteral("lastName")).toString()),
            ExportFields::quoted(query.value(QStringLiteral("firstName")).toString()),
            QStringLiteral("-1"),
            ExportFields::quoted(query.value(QStringLiteral("birthday")).toString())};
        // SchulNr, DB_IdNr, Tutor, PruefOrd and EMail stay empty.
        for (int i = 0; i < 5; ++i)
            fields << QString();
        fields << QStringLiteral("0");
        rows << fields.join(separator);
    }
    return ExportFields::fileText(
        ExportFields::header({"IdNr", "Status", "Geschlecht", "Jahrgang", "Klasse", "Name",
                              "Vorname", "CollCount", "GebDat", "SchulNr", "DB_IdNr", "Tutor",
                              "PruefOrd", "EMail", "KoopDBIdNr"},
                             separator),
        rows);
}

QString lineNumber(int lineOffset, int line)
{
    return QString::number(lineOffset + line - 1);
}

} // namespace

// Rows are appended to whatever run.exports already holds, and each sort covers the whole list,
// not just the rows added by this call.
void gatherKurs42LinePlanRows(RunContext& run)
{
    const GeneratorState& group = generatorState;
    const LookupMaps& maps = run.maps;
    ExportRows& rows = run.exports;
    const QList<activity>& activities = group.model.activities;
    // A negative line means the activity has none; the conflict line is a real index but no part
    // of the exported plan, so both cases are left out.
    auto inRegularLine = [&](int a) {
        return group.activityLine[a] >= 0 && group.activityLine[a] != group.conflictLine;
    };
    // Takes an index into activities, while the name map is keyed by the activity's id, hence the
    // step through activities[course].id.
    auto courseName = [&](int course) {
        return ExportFields::quoted(maps.courseName.value(activities[course].id));
    };
    for (int a = 0; a < activities.size(); ++a)
        if (activities[a].isCourse && inRegularLine(a))
            rows.kurs42Blockplan << lineNumber(run.lineOffset, group.activityLine[a]) + separator +
                                        courseName(a) + separator + QStringLiteral("1");
    sortTextList(rows.kurs42Blockplan);

    for (int a = 0; a < activities.size(); ++a) {
        if (activities[a].isCourse || !inRegularLine(a))
            continue;
        const int id = activities[a].id;
        // The name map leaves the birthday's closing quote to the row.
        const QString sex = maps.studentSex.value(maps.electionStudentName.value(id));
        // The text from electionStudentCsv covers the first three of the five columns (Name,
        // Vorname, GebDat) in one piece; sex and course name follow as the fourth and fifth.
        rows.kurs42Kursbelegung << maps.electionStudentCsv.value(id) + QLatin1Char('"') +
                                       separator + ExportFields::bare(sex) + separator +
                                       courseName(group.activityCourse[a]);
    }
    sortTextList(rows.kurs42Kursbelegung);

    for (int line = 0; line < group.lineCount; ++line)
        if (line != group.conflictLine)
            rows.kurs42Schienen << lineNumber(run.lineOffset, line) + separator +
                                       QStringLiteral("Schiene") +
                                       QString::number(run.lineOffset + line) + separator;
}

// The labels here and the fields joined in gatherKurs42LinePlanRows must be changed together, as
// nothing compares their number or order.
QList<TextFile> kurs42LinePlanFiles(const ExportRows& rows)
{
    return {{QStringLiteral("Blockplan.txt"),
             ExportFields::fileText(
                 ExportFields::header({"Schiene", "Kursbezeichnung", "Fixiert"}, separator),
                 rows.kurs42Blockplan)},
            {QStringLiteral("Kursbelegung.txt"),
             ExportFields::fileText(
                 ExportFields::header(
                     {"Name", "Vorname", "GebDat", "Geschlecht", "Kursbezeichnung"}, separator),
                 rows.kurs42Kursbelegung)},
            {QStringLiteral("Schienen.txt"),
             ExportFields::fileText(
                 ExportFields::header({"Id", "Bezeichnung", "KopplungsId"}, separator),
                 rows.kurs42Schienen)}};
}

QList<TextFile> kurs42DatasetFiles(int datasetId, const QMap<QString, QString>& hoursExport2Map,
                                   const QMap<QString, QString>& studentSexMap, QString& log,
                                   bool* error)
{
    // A flag of its own, so that the steps below react only to failures of this call. The caller's
    // flag is raised on failure but never cleared, which keeps an earlier failure visible.
    bool failed = false;
    QList<TextFile> files{
        {QStringLiteral("Kurse.txt"), kurseText(datasetId, hoursExport2Map, log, &failed)}};
    if (!failed)
        files.append({QStringLiteral("Fachwahlen.txt"),
                      fachwahlenText(datasetId, studentSexMap, log, &failed)});
    if (!failed)
        files.append({QStringLiteral("Schueler.txt"), schuelerText(datasetId, log, &failed)});
    // The file whose statement failed is already in the list at this point, so the whole list is
    // dropped rather than returned in part.
    if (!failed)
        return files;
    *error = true;
    return {};
}
