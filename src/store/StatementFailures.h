#pragma once

#include <QString>

#include <functional>

class QSqlError;

// The failures of one run of many statements. The first is shown as the run
// shows a failure (its box, or its log when it has no box); every later one
// goes only into the run's log, and the log then says how many statements
// failed, so that a run over thousands of rows opens one box, not thousands.
// A lost connection ends the run: no further statement can reach the
// database, and the run shows one message about it when it has ended.
// Texts are translated in the caller's context.
class StatementFailures {
public:
    using Show = std::function<void(const QString& entry)>;

    // The entries name the statement labelled ("SQL-Query: ...") or bare.
    // Without showFirst, the first failure goes into the log like the others.
    StatementFailures(const char* context, bool labelStatement, QString& log, Show showFirst = {});

    // Takes one failure; false when the run must end at once.
    bool add(const QSqlError& error, const QString& statement);

    int count() const { return m_count; }
    bool connectionLost() const { return !m_lostEntry.isEmpty(); }
    // The entry of the failure that lost the connection; empty without one.
    const QString& lostEntry() const { return m_lostEntry; }

    // "Failed statements: %1", when more than the one shown failed; empty
    // otherwise.
    QString countLine() const;
    // Appends the count line and a line break to the log, when there is one.
    void closeLog();
    // The one message of a lost connection: what the run left (for example
    // "Nothing was imported."), an empty line and the failure's entry, which
    // says that the connection was lost and how to get it back.
    QString lostConnectionText(const QString& outcome) const;

private:
    const char* m_context;
    bool m_labelStatement;
    QString& m_log;
    Show m_showFirst;
    int m_count = 0;
    QString m_lostEntry;
};
