// One program instance on a database of the MariaDB test server: creates the
// given number of datasets one after the other, writes its name into the tags
// table of each one it got, and prints "created <id>" or "failed <log>" per
// attempt, so that a test can run two of them at the same moment.
#include "store/DatabaseTools.h"
#include "store/DatasetTables.h"
#include "support/DatabaseFixture.h"

#include <QApplication>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString database = arguments.value(1);
    const int attempts = arguments.value(2).toInt();
    const QString instance = arguments.value(3);
    DatabaseFixture::connectToServer(QString::fromLatin1(QSqlDatabase::defaultConnection),
                                     database);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QString log;
        bool error = false;
        const int id = DatabaseTools::createDataset(log, &error);
        if (id < 0) {
            std::printf("failed %s\n", qPrintable(QString(log).replace('\n', ' ')));
            continue;
        }
        QSqlQuery(QStringLiteral("INSERT INTO %1 (tag, forceDesires) VALUES ('%2', 0)")
                      .arg(DatasetTables::tableName(id, QStringLiteral("tags")), instance));
        std::printf("created %d\n", id);
    }
    return 0;
}
