#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

namespace {

// The files below a source root as units: folder/X.h and folder/X.cpp are one
// unit "folder/X", and unit X depends on unit Y when one of its files includes
// "Y.h" (a path below the root, as every file of the program writes it).
using Units = QMap<QString, QSet<QString>>;

Units readUnits(const QString& root)
{
    Units units;
    static const QRegularExpression include(QStringLiteral("^#include \"([^\"]+)\\.h\""));
    const QDir rootDir(root);
    QDirIterator files(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo info(files.next());
        const QString unit = rootDir.relativeFilePath(info.dir().filePath(info.completeBaseName()));
        QSet<QString>& uses = units[unit];
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch match =
                include.match(QString::fromUtf8(file.readLine()).trimmed());
            if (match.hasMatch() && match.captured(1) != unit)
                uses.insert(match.captured(1));
        }
    }
    return units;
}

// A chain of units that leads back to its start ("A -> B -> A"), or empty
// text when the includes form no cycle.
QString findCycle(const Units& units)
{
    enum class Mark { Open, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& unit) -> QString {
        if (const auto mark = marks.constFind(unit); mark != marks.constEnd()) {
            if (*mark == Mark::Done)
                return QString();
            return (path.mid(path.indexOf(unit)) << unit).join(QStringLiteral(" -> "));
        }
        marks.insert(unit, Mark::Open);
        path.append(unit);
        QStringList uses = units.value(unit).values();
        uses.sort();
        for (const QString& used : uses) {
            if (const QString cycle = visit(used); !cycle.isEmpty())
                return cycle;
        }
        path.removeLast();
        marks.insert(unit, Mark::Done);
        return QString();
    };
    for (auto it = units.begin(); it != units.end(); ++it) {
        if (const QString cycle = visit(it.key()); !cycle.isEmpty())
            return cycle;
    }
    return QString();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// No two files of the program include each other, directly or through a
// chain of others, in any folder or across folders.
class GeneratorIncludesTest : public QObject {
    Q_OBJECT

private slots:
    void findsChainsOfIncludes_data()
    {
        QTest::addColumn<QStringList>("files"); // "name: included unit, ..."
        QTest::addColumn<QString>("cycle");
        QTest::newRow("a header and its file are one unit")
            << QStringList{"A.h:", "A.cpp: A, B", "B.h:", "B.cpp:"} << QString();
        QTest::newRow("two units through their files")
            << QStringList{"A.h:", "A.cpp: B", "B.h:", "B.cpp: A"} << QStringLiteral("A -> B -> A");
        QTest::newRow("a chain of three")
            << QStringList{"A.cpp: B", "B.h: C", "C.cpp: A"} << QStringLiteral("A -> B -> C -> A");
        QTest::newRow("shared use without a way back")
            << QStringList{"A.cpp: B, C", "B.cpp: C", "C.h:"} << QString();
        QTest::newRow("a chain across folders")
            << QStringList{"A.cpp: store/B", "store/B.h:", "store/B.cpp: mainwindow/editors/C",
                           "mainwindow/editors/C.h: A"}
            << QStringLiteral("A -> store/B -> mainwindow/editors/C -> A");
        QTest::newRow("same names in two folders are two units")
            << QStringList{"A.cpp: store/A", "store/A.cpp:"} << QString();
    }
    void findsChainsOfIncludes()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, cycle);
        QTemporaryDir root;
        // A name without a folder is one of generation/.
        const auto placed = [](const QString& name) {
            return name.contains(QLatin1Char('/')) ? name : QStringLiteral("generation/") + name;
        };
        for (const QString& file : files) {
            const QString name = placed(file.section(QLatin1Char(':'), 0, 0));
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(name).path()));
            QByteArray text;
            for (const QString& used :
                 file.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                text += "#include \"" + placed(used.trimmed()).toUtf8() + ".h\"\n";
            writeFile(root.filePath(name), text);
        }
        QCOMPARE(findCycle(readUnits(root.path())).remove(QStringLiteral("generation/")), cycle);
    }

    void sourcesHaveNoCycle()
    {
        const Units units = readUnits(QStringLiteral(NORVAK_SOURCE_DIR "/src"));
        for (const char* unit : {"generation/GeneratorState", "store/DatasetTables",
                                 "mainwindow/editors/AddButtons", "import/CsvFileReader"})
            QVERIFY2(units.contains(QLatin1String(unit)), unit);
        QCOMPARE(findCycle(units), QString());
    }
};

NORVAK_TEST_MAIN(GeneratorIncludesTest)
#include "tst_generator_includes.moc"
