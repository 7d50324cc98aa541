#include "support/BenchDatasets.h"

#include "store/DatabaseTools.h"
#include "store/SqlTransaction.h"

#include <QDir>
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
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            statements.append(
                {QString(line).replace(QStringLiteral("__ID__"), QString::number(id))});
    }
    return statements;
}

} // namespace

QString directory(const QString& sourceDir)
{
    for (const QString& candidate : {sourceDir + QStringLiteral("/../shared/bench"),
                                     sourceDir + QStringLiteral("/../../shared/bench")}) {
        if (QDir(candidate).exists())
            return QDir(candidate).canonicalPath();
    }
    return QString();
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
        if (!error && transaction.commit())
            setYearName(id, yearName);
    }
    if (id < 0 || error) {
        std::fprintf(stderr, "Loading %s failed: %s\n", qPrintable(yearName), qPrintable(log));
        return -1;
    }
    return id;
}

} // namespace BenchDatasets
