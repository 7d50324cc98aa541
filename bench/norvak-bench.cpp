// Loads the benchmark datasets into a fresh in-memory database through the
// program's own schema and dataset creation, then, per dataset:
//  - generates it in benchmark mode for a few fixed seeds with the Generate
//    tab's default restart limit, each generation capped through the
//    placement's Abort. One line per seed: wall time, placement runs,
//    activities placed of total, whether the result checks found nothing, the
//    returned seed, a checksum of the log without its elapsed-time line and of
//    the final placement (equal checksums in two processes mean equal output)
//    and the process's peak memory;
//  - rebuilds the main window's tables from it, offscreen, and prints the
//    time of the first full refresh and of a second one;
//  - imports the dataset's directory of Norvak csv files through the import
//    dialog into a further dataset and prints the time it took.
// When NORVAK_MYSQL_HOST and NORVAK_MYSQL_PORT name a MariaDB server (with
// NORVAK_MYSQL_USER, NORVAK_MYSQL_PASSWORD and NORVAK_MYSQL_DATABASE, as
// scripts/mariadb-test-server.sh writes them), the import and the first
// seed's generation run there too, in a database "<database>_bench" made for
// the run and dropped after it, and a table sets both back ends side by side.
//
// Usage: see usageText below (also printed by --help).

#include "generation/GenerationRun.h"
#include "generation/GeneratorState.h"
#include "import/ImportNorvakDialog.h"
#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "seams/Progress.h"
#include "seams/SqlDialect.h"
#include "settings/AppSettings.h"
#include "settings/DatabaseConnection.h"
#include "support/BenchDatasets.h"
#include "support/Capture.h"
#include "support/RunLog.h"
#include "views/ViewFixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/resource.h>

#include <cstdio>

namespace {

// The Generate tab's default restart limit.
constexpr int restartSeconds = 5 * 60;

const QStringList defaultDatasets{"small", "medium", "large", "features"};
const QStringList defaultSeeds{"1", "12345", "987654321"};

const char usageText[] =
    "Usage: norvak-bench [--dir DIRECTORY] [--seed SEED] [--cap SECONDS] [--log] [--no-generate]\n"
    "                    [--no-refresh] [--no-import] [DATASET ...]\n"
    "Generates, refreshes and imports the benchmark datasets and prints their figures.\n"
    "  --dir DIRECTORY  where DATASET.sql and the csv directory DATASET are (default: the\n"
    "                   project's shared bench directory)\n"
    "  --seed SEED      generates only with that seed (default: 1, 12345 and 987654321)\n"
    "  --cap SECONDS    presses Abort once a generation has run that long (default: 120)\n"
    "  --log            prints each generation's log\n"
    "  --no-generate    leaves out the generation, so the peak memory is that of the rest\n"
    "  --no-refresh     leaves out the refresh of the main window's tables\n"
    "  --no-import      leaves out the import of the csv directory\n"
    "  --help           prints this text\n"
    "  DATASET          small, medium, large, features (default: all four)\n"
    "With NORVAK_MYSQL_HOST, NORVAK_MYSQL_PORT, NORVAK_MYSQL_USER, NORVAK_MYSQL_PASSWORD and\n"
    "NORVAK_MYSQL_DATABASE set (scripts/mariadb-test-server.sh writes them), the import and\n"
    "the first seed's generation also run on that MariaDB server, side by side with SQLite.\n";

struct Options {
    bool help = false;
    bool wrong = false; // an unknown option or one without its value
    QString directory;
    QStringList seeds = defaultSeeds;
    double capSeconds = 120;
    bool printLog = false;
    bool refresh = true;
    bool import = true;
    QStringList datasets = defaultDatasets;
};

Options parseOptions(const QStringList& arguments)
{
    Options options;
    options.directory = BenchDatasets::directory();
    QStringList named;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--dir") && i + 1 < arguments.size())
            options.directory = arguments.at(++i);
        else if (argument == QLatin1String("--seed") && i + 1 < arguments.size())
            options.seeds = {arguments.at(++i)};
        else if (argument == QLatin1String("--cap") && i + 1 < arguments.size())
            options.capSeconds = arguments.at(++i).toDouble();
        else if (argument == QLatin1String("--log"))
            options.printLog = true;
        else if (argument == QLatin1String("--no-generate"))
            options.seeds.clear();
        else if (argument == QLatin1String("--no-refresh"))
            options.refresh = false;
        else if (argument == QLatin1String("--no-import"))
            options.import = false;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else if (argument.startsWith(QLatin1Char('-')))
            options.wrong = true;
        else
            named.append(argument);
    }
    if (!named.isEmpty())
        options.datasets = named;
    return options;
}

// Answers every dialog with Cancel and counts them; a refresh of a sound
// dataset shows none.
class CountingDialogs : public DialogRunner {
public:
    CountingDialogs() { DialogRunner::install(this); }
    ~CountingDialogs() override { DialogRunner::install(nullptr); }
    int exec(QDialog&) override
    {
        ++shown;
        return QDialog::Rejected;
    }
    int shown = 0;
};

bool openDatabase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QString error;
    if (db.open() && createDatabase(&error))
        return true;
    std::fprintf(stderr, "No database: %s\n", qPrintable(error));
    return false;
}

QString serverVariable(const char* name)
{
    return qEnvironmentVariable(name);
}

bool serverGiven()
{
    return !serverVariable("NORVAK_MYSQL_HOST").isEmpty() &&
           !serverVariable("NORVAK_MYSQL_PORT").isEmpty();
}

QString benchDatabaseName()
{
    return serverVariable("NORVAK_MYSQL_DATABASE") + QStringLiteral("_bench");
}

// Replaces the default connection by one to a fresh database on the server,
// set up as the program sets up its sessions.
bool openServerDatabase()
{
    QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
    db.setHostName(serverVariable("NORVAK_MYSQL_HOST"));
    db.setPort(serverVariable("NORVAK_MYSQL_PORT").toInt());
    db.setUserName(serverVariable("NORVAK_MYSQL_USER"));
    db.setPassword(serverVariable("NORVAK_MYSQL_PASSWORD"));
    QString error;
    if (db.open()) {
        QSqlQuery query;
        const QString name = benchDatabaseName();
        if (query.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name) &&
            query.exec(QStringLiteral("CREATE DATABASE ") + name) &&
            query.exec(QStringLiteral("USE ") + name)) {
            error = SqlDialect::setUpSession(db);
            if (error.isEmpty() && createDatabase(&error))
                return true;
        } else {
            error = query.lastError().text();
        }
    } else {
        error = db.lastError().text();
    }
    std::fprintf(stderr, "No server database: %s\n", qPrintable(error));
    return false;
}

void dropServerDatabase()
{
    QSqlQuery(QStringLiteral("DROP DATABASE IF EXISTS ") + benchDatabaseName());
}

QString resultChecksum(const QString& log)
{
    QString placement;
    const GeneratorState& g = generatorState;
    for (int a = 0; a < g.model.size(); ++a)
        placement += QStringLiteral("%1/%2 ").arg(g.activityLine[a]).arg(g.activityCourse[a]);
    const QByteArray text = (withoutElapsedTime(log) + placement).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().left(12));
}

long peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Presses the placement's Abort once the generation has run for the cap: the
// placement notices it at the start of its next step, as a user's click.
class GenerationCap {
public:
    explicit GenerationCap(double seconds)
        : m_start(Clock::instance().monotonicMs()), m_capMs(qint64(seconds * 1000))
    {
        Progress::setObserver([this](QProgressDialog& dialog) {
            if (!m_capped && Clock::instance().monotonicMs() - m_start > m_capMs) {
                m_capped = true;
                dialog.cancel();
            }
        });
    }
    ~GenerationCap() { Progress::setObserver({}); }
    bool capped() const { return m_capped; }

private:
    qint64 m_start;
    qint64 m_capMs;
    bool m_capped = false;
};

struct Generation {
    double seconds = 0;
    QString log;
    QString next;
    bool capped = false;
};

Generation timedGeneration(int id, const QString& seed, const Options& options)
{
    QElapsedTimer timer;
    timer.start();
    Generation run;
    {
        GenerationCap cap(options.capSeconds);
        // The model's debug lines on standard output are no part of the figures.
        StdoutCapture modelOutput;
        run.next = runGenerator(id, seed, 0, restartSeconds, true, true, true, true, &run.log);
        run.capped = cap.capped();
    }
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    return run;
}

// The figures of one generation; its checksum.
QString generate(const QString& name, int id, const QString& seed, const Options& options)
{
    const Generation run = timedGeneration(id, seed, options);
    const double seconds = run.seconds;
    const bool capped = run.capped;
    const QString& next = run.next;
    const QString& log = run.log;
    const RunSummary& summary = lastRunSummary();
    const bool complete = summary.finished && summary.placed == summary.activities && !capped;
    std::printf("%-9s seed %-10s %7.3f s  runs %5d  placed %4d/%-4d %-10s %-6s checks %-6s "
                "next seed %-10s log %s  peak %ld MB\n",
                qPrintable(name), qPrintable(seed), seconds, summary.placementRuns, summary.placed,
                summary.activities, complete ? "complete" : "incomplete", capped ? "capped" : "",
                summary.checksEmpty ? "empty" : "FAILED", qPrintable(next),
                qPrintable(resultChecksum(log)), peakMemoryMb());
    if (options.printLog)
        std::printf("%s\n", qPrintable(log));
    std::fflush(stdout);
    return resultChecksum(log);
}

double refreshSeconds(ViewFixture& view)
{
    QElapsedTimer timer;
    timer.start();
    view.refresh();
    return double(timer.nsecsElapsed()) / 1e9;
}

void refresh(const QString& name, int id)
{
    CountingDialogs dialogs;
    ViewFixture view;
    view.currentDataset = id;
    const double first = refreshSeconds(view);
    const double second = refreshSeconds(view);
    std::printf("%-9s refresh %6.3f s, again %6.3f s  (%d students, %d courses, %d dialogs)  "
                "peak %ld MB\n",
                qPrintable(name), first, second, view.students.rowCount(), view.courses.rowCount(),
                dialogs.shown, peakMemoryMb());
    std::fflush(stdout);
}

int rowCount(int id, const char* table)
{
    QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM table_%1_%2").arg(id).arg(table));
    return query.next() ? query.value(0).toInt() : -1;
}

int newestDataset()
{
    QSqlQuery query(QStringLiteral("SELECT MAX(id) FROM indexTableOfContent"));
    return query.next() ? query.value(0).toInt() : -1;
}

// The import as the user runs it: the dialog's directory, then its import;
// the seconds it took, -1 without a directory.
double import(const QString& name, const QString& directory)
{
    if (!QDir(directory).exists())
        return -1;
    CountingDialogs dialogs;
    ImportNorvakDialog dialog;
    dialog.pathEdit->setText(directory);
    QElapsedTimer timer;
    timer.start();
    dialog.importData();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const int id = newestDataset();
    // A dataset without a year name would make the next refresh ask for one.
    BenchDatasets::setYearName(id, name + QStringLiteral(" imported"));
    std::printf("%-9s import  %6.3f s  (%d students, %d courses, %d elections, %d dialogs)  "
                "peak %ld MB\n",
                qPrintable(name), seconds, rowCount(id, "students"), rowCount(id, "courses"),
                rowCount(id, "elections"), dialogs.shown, peakMemoryMb());
    std::fflush(stdout);
    return seconds;
}

// The import and the first seed's generation of one dataset on one back end.
struct BackEndFigures {
    double importSeconds = -1;
    double generationSeconds = -1;
    QString checksum;
};

void printSideBySide(const QStringList& datasets, const QList<BackEndFigures>& sqlite,
                     const QList<BackEndFigures>& server)
{
    std::printf("\n%s beside SQLite (import, and generation of the first seed):\n",
                qPrintable(SqlDialect::engineVersion()));
    std::printf("%-9s %14s %14s %16s %16s  same log\n", "dataset", "import SQLite",
                "import MariaDB", "generate SQLite", "generate MariaDB");
    for (int i = 0; i < datasets.size(); ++i)
        std::printf("%-9s %12.3f s %12.3f s %14.2f s %14.2f s  %s\n", qPrintable(datasets[i]),
                    sqlite[i].importSeconds, server[i].importSeconds, sqlite[i].generationSeconds,
                    server[i].generationSeconds,
                    sqlite[i].checksum == server[i].checksum ? "yes" : "NO");
    std::fflush(stdout);
}

// The server's column: the same datasets loaded, generated with the first
// seed and imported there.
bool runOnServer(const Options& options, QList<BackEndFigures>& figures)
{
    if (!openServerDatabase())
        return false;
    for (const QString& name : options.datasets) {
        const int id = BenchDatasets::load(
            options.directory + QLatin1Char('/') + name + QStringLiteral(".sql"), name);
        if (id < 0)
            return false;
        BackEndFigures row;
        if (!options.seeds.isEmpty()) {
            const Generation run = timedGeneration(id, options.seeds.first(), options);
            row.generationSeconds = run.seconds;
            row.checksum = resultChecksum(run.log);
        }
        if (options.import) {
            StdoutCapture importLine;
            row.importSeconds = import(name, options.directory + QLatin1Char('/') + name);
        }
        figures.append(row);
    }
    dropServerDatabase();
    return true;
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
    // The placement writes debug text at every run; keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const Options options = parseOptions(app.arguments());
    if (options.help || options.wrong) {
        std::fputs(usageText, options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    if (options.directory.isEmpty() || !openDatabase()) {
        std::fprintf(stderr, "No benchmark directory or database.\n");
        return 1;
    }
    QList<BackEndFigures> sqlite;
    for (const QString& name : options.datasets) {
        const int id = BenchDatasets::load(
            options.directory + QLatin1Char('/') + name + QStringLiteral(".sql"), name);
        if (id < 0)
            return 1;
        BackEndFigures row;
        for (const QString& seed : options.seeds) {
            QElapsedTimer timer;
            timer.start();
            const QString checksum = generate(name, id, seed, options);
            if (row.checksum.isEmpty()) {
                row.checksum = checksum;
                row.generationSeconds = double(timer.nsecsElapsed()) / 1e9;
            }
        }
        if (options.refresh)
            refresh(name, id);
        if (options.import)
            row.importSeconds = import(name, options.directory + QLatin1Char('/') + name);
        sqlite.append(row);
    }
    if (!serverGiven())
        return 0;
    QList<BackEndFigures> server;
    if (!runOnServer(options, server))
        return 1;
    printSideBySide(options.datasets, sqlite, server);
    return 0;
}
