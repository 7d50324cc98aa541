// Example datasets of many random requests and random sources, written into
// the database as the dialog writes them, and checked from the database
// alone against what the request asks for.
#include "examples/ExampleGenerator.h"
#include "import/ImportTransaction.h"
#include "seams/RandomSource.h"
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>

namespace {

// The fixed seed makes the sequence repeatable, so a dataset that fails under one seed can be
// produced again from that seed.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}
    quint32 generate() override { return m_generator.generate(); }

private:
    QRandomGenerator m_generator;
};

// The lines of a shipped name list, read here on their own.
QSet<QString> shippedNames(const QString& path)
{
    QSet<QString> names;
    QFile file(path);
    // An unreadable list gives an empty set rather than a failure here; the minimum sizes demanded
    // in verifyStudents then fail the test.
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty())
            names.insert(line);
    }
    return names;
}

// A request the dialog lets through: every count within its pool and the
// sum of the counts at most 20.
ExampleRequest randomRequest(QRandomGenerator& random)
{
    ExampleRequest r;
    // The upper limit of bounded is excluded, so this gives 20 to 400 students in steps of 20.
    r.students = 20 * random.bounded(1, 21);
    int left = 20;
    // Draws from 0 to the smaller of the given limit and what is left of 20, then takes the draw
    // off. The limits 4, 10, 6 and 5 add up to 25, so the remainder matters: after 4, 10 and 6
    // nothing is left, and the extra count becomes bounded(1), which is 0.
    auto count = [&](int most) {
        const int value = random.bounded(std::min(most, left) + 1);
        left -= value;
        return value;
    };
    r.compulsory = count(4);
    r.strictSelected = count(10);
    // Adding a surplus to the selected count keeps the pool large enough. With at most 10 selected
    // the surplus is 0 to 39, so there can be up to 49 strict subjects.
    r.strictAvailable = r.strictSelected + random.bounded(std::min(40, 99 - r.strictSelected));
    r.looseMaximum = count(6);
    // The + 1 lets the minimum equal the maximum and keeps the bound positive when the maximum is
    // 0.
    r.looseMinimum = random.bounded(r.looseMaximum + 1);
    r.looseAvailable = r.looseMaximum + random.bounded(8);
    r.extraSelected = count(5);
    r.extraAvailable = r.extraSelected + random.bounded(30);
    r.strictPopularity = random.bounded(2) == 1;
    r.loosePopularity = random.bounded(2) == 1;
    r.extraPopularity = random.bounded(2) == 1;
    return r;
}

// Here size is how many subjects the pool offers, while fewest and most limit how many of them one
// student may elect.
struct Pool {
    QString letter;
    int hours;
    int size;
    int fewest;
    int most;
};

// Lists the pools in the order in which their subject rows are expected. A pool with a selected
// count of 0 is left out even if its available count is positive, so indexes shift: without
// compulsory subjects the strict pool has index 0.
QList<Pool> poolsOf(const ExampleRequest& r)
{
    QList<Pool> pools;
    if (r.compulsory > 0)
        pools.append({"A", 4, r.compulsory, r.compulsory, r.compulsory});
    if (r.strictSelected > 0)
        pools.append({"B", 3, r.strictAvailable, r.strictSelected, r.strictSelected});
    if (r.looseMaximum > 0)
        pools.append({"C", 3, r.looseAvailable, r.looseMinimum, r.looseMaximum});
    if (r.extraSelected > 0)
        pools.append({"D", 2, r.extraAvailable, 0, r.extraSelected});
    return pools;
}

// The pool a subject name belongs to; -1 for none.
int poolIndex(const QList<Pool>& pools, const QString& subject, int hours)
{
    // The second character counts the subjects from code 65, end excluded, and large pools run
    // past Z: in a pool of 49 the last subject has code 65 + 48 = 113, the letter q.
    for (int k = 0; k < pools.size(); ++k)
        if (subject.size() == 2 && subject.startsWith(pools[k].letter) && pools[k].hours == hours &&
            subject.at(1).unicode() >= 65 && subject.at(1).unicode() < 65 + pools[k].size)
            return k;
    return -1;
}

QString tableOf(int id, const char* suffix)
{
    return QStringLiteral("table_%1_%2").arg(id).arg(QLatin1String(suffix));
}

void verifySubjects(int id, const QList<Pool>& pools)
{
    // Three compulsory subjects, for example, expect the rows AA, AB and AC with 4 hours.
    // Comparing whole lists ordered by id also catches missing, surplus and misplaced rows.
    QList<QStringList> expected;
    for (const Pool& pool : pools)
        for (int k = 0; k < pool.size; ++k)
            expected.append({pool.letter + QChar(65 + k), QString::number(pool.hours), "0", "0",
                             "0", "-1", "-1", "-1", "-1"});
    QCOMPARE(SqlRows::query("SELECT subject, hours, maxPerLine, allocateTwoLines, forceDesires, "
                            "minStudents, maxStudents, maxLower, maxHigher FROM " +
                            tableOf(id, "subjects") + " ORDER BY id"),
             expected);
}

void verifyStudents(int id, const ExampleRequest& r)
{
    static const QSet<QString> lastNames = shippedNames(":/names/last_names.csv");
    static const QSet<QString> firstNames = shippedNames(":/names/female_first_names.csv") +
                                            shippedNames(":/names/male_first_names.csv");
    // The largest request has 400 students, and each needs a last name of their own.
    QVERIFY(lastNames.size() >= 400 && firstNames.size() >= 200);
    const QList<QStringList> students =
        SqlRows::query("SELECT lastName, firstName, birthday, sex FROM " + tableOf(id, "students"));
    QCOMPARE(students.size(), r.students);
    QSet<QString> seen;
    for (const QStringList& s : students) {
        QVERIFY2(lastNames.contains(s[0]), qPrintable(s[0]));
        QVERIFY2(firstNames.contains(s[1]), qPrintable(s[1]));
        QVERIFY(s[2].isEmpty() && s[3].isEmpty());
        seen.insert(s[0]);
    }
    // Last names must be unique within the dataset, because verifyElections identifies a student
    // by last name.
    QCOMPARE(seen.size(), r.students);
}

void verifyElections(int id, const QList<Pool>& pools)
{
    QMap<QString, QString> firstNameOf;
    QStringList studentOrder;
    for (const QStringList& s : SqlRows::query("SELECT lastName, firstName FROM " +
                                               tableOf(id, "students") + " ORDER BY id")) {
        firstNameOf.insert(s[0], s[1]);
        studentOrder << s[0];
    }
    QMap<QString, QList<QSet<QString>>> chosen; // per student, per pool
    QStringList electionOrder;
    const QList<QStringList> elections =
        SqlRows::query("SELECT lastName, firstName, birthday, subject, hours, tag, desire FROM " +
                       tableOf(id, "elections") + " ORDER BY id");
    for (const QStringList& e : elections) {
        QVERIFY2(firstNameOf.contains(e[0]) && firstNameOf.value(e[0]) == e[1], qPrintable(e[0]));
        QVERIFY(e[2].isEmpty() && e[5].isEmpty() && e[6].isEmpty());
        const int pool = poolIndex(pools, e[3], e[4].toInt());
        QVERIFY2(pool >= 0, qPrintable(e[3] + " " + e[4]));
        // The entry is created at a student's first election; the resize gives it one empty set
        // per pool and changes nothing on later rows.
        QList<QSet<QString>>& sets = chosen[e[0]];
        sets.resize(pools.size());
        // Checked before the insert, since a set would silently absorb the second election.
        QVERIFY2(!sets[pool].contains(e[3]), qPrintable("twice: " + e[0] + " " + e[3]));
        sets[pool].insert(e[3]);
        // A name is noted when it differs from the one before. If a student's rows were split, as
        // in X, Y, X, the name would be listed twice and the comparison with expectedOrder would
        // fail.
        if (electionOrder.isEmpty() || electionOrder.last() != e[0])
            electionOrder << e[0];
    }
    // Each student's elections follow the students' order, in one run.
    QStringList expectedOrder;
    for (const QString& student : studentOrder)
        if (chosen.contains(student))
            expectedOrder << student;
    QCOMPARE(electionOrder, expectedOrder);
    // Goes through the students rather than the keys of chosen, so that one without elections is
    // measured too: the resize fills the empty list with empty sets, which fail wherever fewest is
    // above 0.
    for (const QString& student : studentOrder) {
        QList<QSet<QString>> sets = chosen.value(student);
        sets.resize(pools.size());
        for (int k = 0; k < pools.size(); ++k)
            QVERIFY2(sets[k].size() >= pools[k].fewest && sets[k].size() <= pools[k].most,
                     qPrintable(QStringLiteral("%1 elects %2 of pool %3")
                                    .arg(student)
                                    .arg(sets[k].size())
                                    .arg(pools[k].letter)));
    }
    if (pools.isEmpty())
        QVERIFY(elections.isEmpty());
}

void verifyHoursAndIndex(int id, const ExampleRequest& r)
{
    QList<QStringList> expected;
    auto row = [&](int hours, int lines, const QString& exportText) {
        expected.append({QString::number(hours), QString::number(hours), QString::number(lines),
                         "0", "999", "10", "35", "15", "15", "", "", exportText,
                         QString::number(hours)});
    };
    if (r.compulsory > 0)
        row(4, r.compulsory, "2+1+1");
    // Strict and loose subjects both have 3 hours and share one row, so their lines add up: 8
    // strict and at most 2 loose give 10.
    if (r.strictSelected > 0 || r.looseMaximum > 0)
        row(3, r.strictSelected + r.looseMaximum, "2+1");
    if (r.extraSelected > 0)
        row(2, r.extraSelected, "2");
    QCOMPARE(SqlRows::query("SELECT hours, placeInto, maxLines, maxSubjectConflicts, "
                            "maxCourseConflicts, minStudents, maxStudents, maxLower, maxHigher, "
                            "prefix, suffix, export, export2 FROM " +
                            tableOf(id, "hours") + " ORDER BY id"),
             expected);
    const QString comment = QStringLiteral("%1 compulsory, %2 strict, %3 loose, %4 extra")
                                .arg(r.compulsory)
                                .arg(r.strictSelected)
                                .arg(r.looseMaximum)
                                .arg(r.extraSelected);
    const QList<QStringList> index{{"Example", comment}};
    QCOMPARE(SqlRows::query(
                 QStringLiteral("SELECT yearName, comment FROM indexTableOfContent WHERE id = %1")
                     .arg(id)),
             index);
}

} // namespace

class ExampleVerifierTest : public QObject {
    Q_OBJECT

private slots:
    void datasetsOfManySeeds_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void datasetsOfManySeeds()
    {
        QFETCH(quint32, seed);
        DatabaseFixture db;
        // No statement may fail and the dataset check must find nothing: a
        // box of either would meet an empty script.
        ScriptedDialogs noBox;
        // The request and the dataset draw from separate generators, so a change in how many
        // numbers randomRequest uses leaves the generator's own random sequence as it was.
        QRandomGenerator requests(seed * 7919u);
        const ExampleRequest request = randomRequest(requests);
        QVERIFY(request.subjectSum() <= 20);
        SeededRandom random(seed);
        QString log;
        {
            // The inner block ends the transaction's lifetime before the checks below read the
            // database.
            ImportTransaction transaction(log);
            QCOMPARE(transaction.datasetId(), 1);
            const QStringList statements = ExampleGenerator(1, request, random).statements(log);
            QCOMPARE(transaction.run(nullptr, statements, "ExampleGeneratorDialog", log),
                     ImportTransaction::Result::Committed);
        }
        QVERIFY2(log.isEmpty(), qPrintable(log));

        const QList<Pool> pools = poolsOf(request);
        verifySubjects(1, pools);
        verifyStudents(1, request);
        verifyElections(1, pools);
        verifyHoursAndIndex(1, request);
        // Must come before the look at the prompts, so that a box raised by this check is counted
        // as well.
        DatabaseTools::checkDataset(1);
        QVERIFY(noBox.prompts().isEmpty());
    }
};

NORVAK_TEST_MAIN(ExampleVerifierTest)
#include "tst_verifier.moc"
