/*
 * Finds the bench dataset files and loads one into a newly created dataset, treating each line as
 * one SQL statement and replacing __ID__ with the new dataset's id. loadSql executes the lines one
 * by one through the test fixture, while load hands the whole list to the program's statement
 * runner inside a transaction.
 */
#include "support/BenchDatasets.h"

#include "store/DatabaseTools.h"
#include "store/SqlTransaction.h"
#include "support/DatabaseFixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace BenchDatasets {

namespace {

// The statements of a dataset file, with the placeholder replaced by the id.
QList<SqlStatement> datasetStatements(QFile& file, int id)
{
    QList<SqlStatement> statements;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // A statement cannot span lines here; blank lines are dropped. For id 7, table___ID___courses
    // would become table_7_courses.
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            statements.append(
                {QString(line).replace(QStringLiteral("__ID__"), QString::number(id))});
    }
    return statements;
}

} // namespace

QStringList names()
{
    return {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
            QStringLiteral("features")};
}

QString directory()
{
    // The environment variable comes first and so wins over the source tree. When unset it yields
    // an empty candidate, which the loop skips; otherwise /small.sql in the root folder would be
    // tested.
    QStringList candidates{QString::fromLocal8Bit(qgetenv("NORVAK_BENCH_DIR"))};
    candidates << QStringLiteral(NORVAK_SOURCE_DIR "/../shared/bench")
               << QStringLiteral(NORVAK_SOURCE_DIR "/../../shared/bench");
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFile::exists(candidate + "/small.sql"))
            return candidate;
    return QString();
}

int loadSql(const QString& path)
{
    QString log;
    const int id = DatabaseTools::createDataset(log, nullptr);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        DatabaseFixture::exec(QString(line).replace("__ID__", QString::number(id)));
    return id;
}

void setYearName(int id, const QString& yearName)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE indexTableOfContent SET yearName = ? WHERE id = ?"));
    query.addBindValue(yearName);
    query.addBindValue(id);
    query.exec();
}

int load(const QString& path, const QString& yearName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
        return -1;
    }
    QString log;
    bool error = false;
    const int id = DatabaseTools::createDataset(log, &error);
    if (id >= 0 && !error) {
        SqlTransaction transaction(log, &error);
        DatabaseTools::runStatements(datasetStatements(file, id), yearName, log, &error, true);
        // The year name is written only once the statements are committed.
        if (!error && transaction.commit())
            setYearName(id, yearName);
    }
    // The same log went through creation, transaction and statements, so whatever they added is
    // printed here.
    if (id < 0 || error) {
        std::fprintf(stderr, "Loading %s failed: %s\n", qPrintable(yearName), qPrintable(log));
        return -1;
    }
    return id;
}

} // namespace BenchDatasets
