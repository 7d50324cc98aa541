#include "support/BenchDatasets.h"

#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"

#include <QFile>

namespace BenchDatasets {

QStringList names()
{
    return {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
            QStringLiteral("features")};
}

QString directory()
{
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

} // namespace BenchDatasets
