#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class RefreshContext;

// The rows of one SELECT of a refresh run as read, so that a later step can
// look at them again instead of reading the table once more. They stand
// for the table only while the run has written nothing since they were read.
class ReadRows {
public:
    // Runs the statement; a failure goes into the log when logged is set.
    static ReadRows select(RefreshContext& context, const QString& statement, bool logged);
    // The earlier rows while they are current, else the step's own statement.
    static ReadRows reuse(RefreshContext& context, const ReadRows& earlier,
                          const QString& statement);
    // The students, as the Students tab and the electives matrix select them.
    static QString studentsSelect(const RefreshContext& context);
    // The elections with every field that a step of the run looks at, as the
    // Special tab selects them.
    static QString electionsSelect(const RefreshContext& context);

    bool read() const { return m_read; }
    // Whether the rows still are what the statement would read now.
    bool current(const RefreshContext& context) const;
    int count() const { return m_columns ? int(m_values.size() / m_columns) : 0; }
    // The position of a selected field.
    int column(const char* name) const { return int(m_names.indexOf(QLatin1String(name))); }
    const QVariant& value(int row, int column) const { return m_values[row * m_columns + column]; }

private:
    bool m_read = false;
    int m_writes = 0;
    qsizetype m_columns = 0;
    QStringList m_names;
    QList<QVariant> m_values;
};

// Where the fields of an elections row are among the read ones (-1 for a
// field not selected).
struct ElectionFields {
    explicit ElectionFields(const ReadRows& rows)
        : id(rows.column("id")), lastName(rows.column("lastName")),
          firstName(rows.column("firstName")), birthday(rows.column("birthday")),
          subject(rows.column("subject")), hours(rows.column("hours")), tag(rows.column("tag")),
          desire(rows.column("desire"))
    {
    }
    int id, lastName, firstName, birthday, subject, hours, tag, desire;
};
