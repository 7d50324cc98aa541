#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// The sizes the user asks for in the example generator dialog.
struct ExampleRequest {
    int students = 100;
    int compulsory = 2;
    int strictSelected = 8;
    int strictAvailable = 15;
    bool strictPopularity = false;
    int looseMinimum = 0;
    int looseMaximum = 0;
    int looseAvailable = 20;
    bool loosePopularity = false;
    int extraSelected = 1;
    int extraAvailable = 10;
    bool extraPopularity = false;

    // The loose pool counts with its maximum.
    int subjectSum() const { return compulsory + strictSelected + looseMaximum + extraSelected; }
};

// The three name lists, read in this order.
struct ExampleNameLists {
    QString lastNames = QStringLiteral(":/names/last_names.csv");
    QString femaleFirstNames = QStringLiteral(":/names/female_first_names.csv");
    QString maleFirstNames = QStringLiteral(":/names/male_first_names.csv");
};

// Builds the statements that fill a new dataset with a random example:
// subjects of four pools, students named from the name lists with their
// elections, the year name and comment, and one hours row per pool hours.
class ExampleGenerator {
public:
    ExampleGenerator(int datasetId, const ExampleRequest& request, RandomSource& random,
                     const ExampleNameLists& names = ExampleNameLists());

    // The statement list; problems (unreadable lists, bad names) go to the log.
    QStringList statements(QString& log);

    // The names of one list, one a line, in the file's order without repeats.
    static QStringList readNames(const QString& path, QString& log);

private:
    // One pool of subjects with the popularity weight of each.
    struct Pool {
        QStringList names;
        QList<int> weights;
        int hours = 0;
    };

    void readAllNames(QString& log);
    void topUpLastNames();
    Pool makePool(const char* nameTemplate, int size, int hours, bool popularity, bool exists);
    void addSubjects(const Pool& pool);
    void addStudent();
    QStringList pick(const Pool& pool, int wanted);
    void addElections(const QString& lastName, const QString& firstName, const Pool& pool,
                      const QStringList& subjects);
    void addHoursRow(int hours, int maxLines, const QString& exportText);

    int m_datasetId;
    ExampleRequest m_request;
    RandomSource& m_random;
    ExampleNameLists m_nameFiles;
    QStringList m_lastNames;
    QStringList m_femaleFirstNames;
    QStringList m_maleFirstNames;
    Pool m_compulsory;
    Pool m_strict;
    Pool m_loose;
    Pool m_extra;
    QStringList m_statements;
};
