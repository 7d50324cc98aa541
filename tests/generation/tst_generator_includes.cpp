/*
 * Reads the include lines of a folder into a graph of units and searches that graph depth first
 * for a cycle. The table-driven test writes small folders to disk and sends them through readUnits
 * and findCycle. The last test runs the same pair on the real generation sources.
 */
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

namespace {

// The files of a folder as units: X.h and X.cpp are one unit X, and unit X
// depends on unit Y when one of its files includes "<folder>/Y.h".
using Units = QMap<QString, QSet<QString>>;

Units readUnits(const QString& directory, const QString& folder)
{
    Units units;
    // The pattern must match from the start of the trimmed line, so a commented-out include does
    // not count. The captured name holds no slash, which leaves out headers in subfolders.
    const QRegularExpression include(QStringLiteral("^#include \"") +
                                     QRegularExpression::escape(folder) +
                                     QStringLiteral("/([^\"/]+)\\.h\""));
    const QDir dir(directory);
    for (const QString& name : dir.entryList({"*.h", "*.cpp"}, QDir::Files)) {
        const QString unit = QFileInfo(name).completeBaseName();
        // The lookup creates the entry, so a unit without includes is still listed. X.h and X.cpp
        // add to the same set.
        QSet<QString>& uses = units[unit];
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch match =
                include.match(QString::fromUtf8(file.readLine()).trimmed());
            // A.cpp including A.h would otherwise be reported as the cycle "A -> A".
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
    // Open units are on the current path. Done units were searched completely without finding a
    // cycle, so meeting one again ends that branch at once.
    enum class Mark { Open, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& unit) -> QString {
        if (const auto mark = marks.constFind(unit); mark != marks.constEnd()) {
            if (*mark == Mark::Done)
                return QString();
            // The part of the path before the repeated unit is not in the cycle and is cut off:
            // path X, A, B meeting A gives "A -> B -> A".
            return (path.mid(path.indexOf(unit)) << unit).join(QStringLiteral(" -> "));
        }
        marks.insert(unit, Mark::Open);
        path.append(unit);
        QStringList uses = units.value(unit).values();
        // QSet has no fixed order; sorting makes the reported cycle the same in every run.
        uses.sort();
        for (const QString& used : uses) {
            if (const QString cycle = visit(used); !cycle.isEmpty())
                return cycle;
        }
        path.removeLast();
        marks.insert(unit, Mark::Done);
        return QString();
    };
    // One start may not reach every unit, so each serves as a start, in key order.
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

// No two files of the line generator include each other, directly or
// through a chain of others.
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
        // C is reached through B first and is Done when A comes to it, which must not count as a
        // cycle.
        QTest::newRow("shared use without a way back")
            << QStringList{"A.cpp: B, C", "B.cpp: C", "C.h:"} << QString();
    }
    void findsChainsOfIncludes()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, cycle);
        QTemporaryDir dir;
        for (const QString& file : files) {
            const QString name = file.section(QLatin1Char(':'), 0, 0);
            QByteArray text;
            // "A.cpp: B, C" becomes a file with two include lines, "A.h:" an empty file.
            for (const QString& used :
                 file.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                text += "#include \"generation/" + used.trimmed().toUtf8() + ".h\"\n";
            writeFile(dir.filePath(name), text);
        }
        QCOMPARE(findCycle(readUnits(dir.path(), QStringLiteral("generation"))), cycle);
    }

    void generatorHasNoCycle()
    {
        const Units units = readUnits(QStringLiteral(NORVAK_SOURCE_DIR "/src/generation"),
                                      QStringLiteral("generation"));
        // A wrong or empty folder would have no cycle either, so a known unit must be found first.
        QVERIFY(units.contains(QStringLiteral("GeneratorState")));
        QCOMPARE(findCycle(units), QString());
    }
};

NORVAK_TEST_MAIN(GeneratorIncludesTest)
#include "tst_generator_includes.moc"
