// Loads the benchmark datasets into a fresh in-memory database through the
// program's own dataset creation and generates each of them in benchmark mode
// for a few fixed seeds. One line per dataset and seed: wall time, placement
// runs, activities placed of total, whether the result checks found nothing,
// the returned seed, a checksum of the log without its elapsed-time line and of
// the final placement (equal checksums in two processes mean equal output) and
// the process's peak memory.
//
// Usage: norvak-bench [benchmark directory] [dataset ...]

#include "app/AppSettings.h"
#include "app/Clock.h"
#include "app/Progress.h"
#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "store/DatabaseTools.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>

namespace
{

// The Generate tab's default restart limit, and the cap of one generation.
constexpr int restartSeconds = 5 * 60;
constexpr qint64 capMs = 120 * 1000;
const QStringList defaultDatasets{"small", "medium", "large", "features"};
const QStringList seeds{"1", "12345", "987654321"};

QString findBenchDirectory(const QStringList& arguments)
{
    if (arguments.size() > 1)
        return arguments.at(1);
    for (const QString& candidate : {QStringLiteral(NORVAK_SOURCE_DIR "/../shared/bench"),
                                     QStringLiteral(NORVAK_SOURCE_DIR "/../../shared/bench")}) {
        if (QDir(candidate).exists())
            return QDir(candidate).canonicalPath();
    }
    return QString();
}

bool exec(const QString& statement)
{
    QSqlQuery query;
    if (query.exec(statement))
        return true;
    std::fprintf(stderr, "SQL failed: %s\n%s\n", qPrintable(query.lastError().text()),
                 qPrintable(statement));
    return false;
}

bool openDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    return db.open() &&
           exec(QStringLiteral("CREATE TABLE Norvak (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "version INTEGER NOT NULL); ")) &&
           exec(QStringLiteral("INSERT INTO Norvak (version) VALUES (7); ")) &&
           exec(QStringLiteral("CREATE TABLE indexTableOfContent (id INTEGER PRIMARY KEY "
                               "AUTOINCREMENT, importDate VARCHAR(10) NOT NULL, importTime "
                               "VARCHAR(8) NOT NULL, yearName VARCHAR(100) NOT NULL, comment "
                               "VARCHAR(100) NOT NULL); "));
}

// Creates a dataset and fills it from the file; -1 on failure.
int loadDataset(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
        return -1;
    }
    QString log;
    bool error = false;
    const int id = DatabaseTools::createDataset(log, &error);
    if (id < 0 || error) {
        std::fprintf(stderr, "Dataset creation failed: %s\n", qPrintable(log));
        return -1;
    }
    const QString idText = QString::number(id);
    QSqlDatabase::database().transaction();
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !exec(QString(line).replace(QStringLiteral("__ID__"), idText)))
            return -1;
    }
    QSqlDatabase::database().commit();
    exec(QStringLiteral("UPDATE indexTableOfContent SET yearName = '") +
         QFileInfo(path).completeBaseName() + QStringLiteral("' WHERE id = ") + idText);
    return id;
}

// The log without its elapsed-time line, and the placement the last hours
// group ended with: equal in two processes when the generation is the same.
QString resultChecksum(const QString& log)
{
    QStringList lines = log.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(
                    lines.begin(), lines.end(),
                    [](const QString& line) { return line.startsWith(QStringLiteral("Elapsed")); }),
                lines.end());
    QString placement;
    const GeneratorState& g = generatorState;
    for (int a = 0; a < g.model.size(); ++a)
        placement += QStringLiteral("%1/%2 ").arg(g.activityLine[a]).arg(g.activityCourse[a]);
    const QByteArray text = (lines.join(QLatin1Char('\n')) + placement).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().left(12));
}

long peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void generate(const QString& name, int id, const QString& seed)
{
    const Clock& clock = Clock::instance();
    const qint64 start = clock.monotonicMs();
    bool capped = false;
    Progress::setObserver([&](QProgressDialog& dialog) {
        if (clock.monotonicMs() - start > capMs) {
            capped = true;
            dialog.cancel();
        }
    });
    QString log;
    const QString next = runGenerator(id, seed, 0, restartSeconds, true, true, true, true, &log);
    Progress::setObserver({});
    const double seconds = double(clock.monotonicMs() - start) / 1000.0;
    const RunSummary& summary = lastRunSummary();
    const bool complete = summary.finished && summary.placed == summary.activities && !capped;
    std::printf("%-9s seed %-10s %8.2f s  runs %4d  placed %5d/%-5d %-10s checks %-5s next seed "
                "%-10s result %s  peak %ld MB\n",
                qPrintable(name), qPrintable(seed), seconds, summary.placementRuns, summary.placed,
                summary.activities, complete ? "complete" : "incomplete",
                summary.checksEmpty ? "empty" : "FAILED", qPrintable(next),
                qPrintable(resultChecksum(log)), peakMemoryMb());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSettings settings;
    settings.exportOrvo = false;
    settings.exportKurs42 = false;
    settings.exportNorvakCsv = false;
    settings.exportNorvakText = false;
    currentSettings = &settings;
    // The placement writes a line of debug text per run; keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QStringList arguments = app.arguments();
    const QString directory = findBenchDirectory(arguments);
    if (directory.isEmpty() || !openDatabase()) {
        std::fprintf(stderr, "No benchmark directory or database.\n");
        return 1;
    }
    const QStringList datasets = arguments.size() > 2 ? arguments.mid(2) : defaultDatasets;
    for (const QString& name : datasets) {
        const int id = loadDataset(directory + QLatin1Char('/') + name + QStringLiteral(".sql"));
        if (id < 0)
            return 1;
        for (const QString& seed : seeds)
            generate(name, id, seed);
    }
    return 0;
}
