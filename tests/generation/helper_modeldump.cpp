// Loads one hours group of a dataset from an SQLite file and prints the
// model and the load log, so that a test can compare the models that two
// processes build from the same data.
//
// Usage: generation_helper_modeldump <database file> <dataset id> <hours,...>

#include "generation/GenerationData.h"
#include "support/ModelLoad.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: generation_helper_modeldump <database file> <dataset id> <hours,...>\n",
                   stderr);
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(arguments.at(1));
    if (!db.open()) {
        std::fputs("cannot open the database\n", stderr);
        return 1;
    }

    ModelOptions options;
    options.datasetId = arguments.at(2).toInt();
    options.hours = arguments.at(3).split(QLatin1Char(','));
    options.maxLines = 8;
    options.careTeachers = true;
    options.careRooms = true;
    options.careDesired = true;
    options.maxSubjectConflicts = 1;
    options.lineCount = 9;
    GenerationData model;
    const ModelLoad load = loadModel(model, options);

    const QByteArray dump =
        (dumpModel(model) + QStringLiteral("error %1\nlog\n").arg(load.error) + load.log).toUtf8();
    std::fwrite(dump.constData(), 1, dump.size(), stdout);
    return 0;
}
