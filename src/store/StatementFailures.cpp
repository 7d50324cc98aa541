/*
 * Collects the failures of one run of statements and sends each to a box, the log or a separate
 * text for a lost connection. The caller reports failures through add(), whose result says whether
 * further statements can still run, and closes the log after the last one.
 */
#include "store/StatementFailures.h"

#include "store/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// The count is translated in its caller's context, which the translation
// tools cannot follow: it is named here for every caller's context.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("QMainWindow", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Failed statements: %1"),
    QT_TRANSLATE_NOOP("ExampleGeneratorDialog", "Failed statements: %1"),
};

} // namespace

// The log is held by reference and the context as a bare pointer, so both must outlive this
// object.
StatementFailures::StatementFailures(const char* context, bool labelStatement, QString& log,
                                     Show showFirst)
    : m_context(context), m_labelStatement(labelStatement), m_log(log),
      m_showFirst(std::move(showFirst))
{
}

bool StatementFailures::add(const QSqlError& error, const QString& statement)
{
    ++m_count;
    const QString entry = sqlFailureEntry(m_context, error, statement, m_labelStatement);
    if (isConnectionLost(error)) {
        // Shown once, after the run, where no box stands before Abort.
        m_lostEntry = entry;
        return false;
    }
    // With three failures and a box, the first goes to the box, the other two to the log, and
    // countLine() gives 3. Without a box all three are logged.
    if (m_count == 1 && m_showFirst)
        m_showFirst(entry);
    else
        m_log += entry;
    return true;
}

QString StatementFailures::countLine() const
{
    // A single failure needs no count, as its own entry already tells it.
    if (m_count < 2)
        return {};
    return QCoreApplication::translate(m_context, "Failed statements: %1").arg(m_count);
}

void StatementFailures::closeLog()
{
    if (m_count > 1)
        m_log += countLine() + QStringLiteral("\n");
}

// The entry is empty until add() has returned false.
QString StatementFailures::lostConnectionText(const QString& outcome) const
{
    return outcome + QStringLiteral("\n\n") + m_lostEntry;
}
