// Generates a fixed random dataset with the seed given as the first argument
// and prints the log (without the time it took), the returned seed and the
// final placement, so that a test can compare two separate processes.

#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/RandomDataset.h"
#include "support/RunLog.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    AppSettings settings;
    settings.exportOrvo = settings.exportKurs42 = false;
    settings.exportNorvakCsv = settings.exportNorvakText = false;
    currentSettings = &settings;
    DatabaseFixture db;
    DatasetBuilder builder;
    RandomDatasetOptions options;
    options.seed = 5;
    options.twoLineSubject = true;
    options.notTogetherPairs = 5;
    options.desires = 20;
    options.maxSubjectConflicts = 2;
    options.maxCourseConflicts = 3;
    addRandomGroup(builder, options);
    QString log;
    const QString seed = app.arguments().value(1);
    const QString next = runGenerator(builder.id(), seed, 0, 300, true, true, true, false, &log);
    QString placement;
    const GeneratorState& g = generatorState;
    for (int a = 0; a < g.model.size(); ++a)
        placement +=
            QStringLiteral("%1:%2/%3 ").arg(a).arg(g.activityLine[a]).arg(g.activityCourse[a]);
    std::printf("log %s\nseed %s\nplacement %s\n", qPrintable(withoutElapsedTime(log)),
                qPrintable(next), qPrintable(placement));
    return 0;
}
