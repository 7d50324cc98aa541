#include "import/PreparedStatements.h"

#include "import/StatementShape.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// The connection's own SQLite handle; the driver shares the system's SQLite
// library with this program, so the handle is valid here.
sqlite3* sqliteHandle(const QSqlDatabase& database)
{
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Texts are bound as UTF-8: SQLite takes a UTF-16 text's first character
// U+FEFF or U+FFFE for a byte-order mark and drops or obeys it, while a
// UTF-8 text is stored exactly as it stands.
bool bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QByteArray text = static_cast<const QString*>(value.constData())->toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
}

// Binds every value; false when one does not bind (then the text runs instead).
bool bindAll(sqlite3_stmt* statement, const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!bind(statement, int(i + 1), values.at(i)))
            return false;
    return true;
}

} // namespace

PreparedStatements::PreparedStatements() : m_database(sqliteHandle(QSqlDatabase::database())) {}

PreparedStatements::~PreparedStatements()
{
    for (const auto& [shape, statement] : m_statements)
        sqlite3_finalize(statement);
}

sqlite3_stmt* PreparedStatements::prepared(const QString& shape)
{
    auto found = m_statements.find(shape);
    if (found != m_statements.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    const int result =
        sqlite3_prepare16_v2(m_database, shape.utf16(), int(shape.size() * 2), &statement, &tail);
    // More than white space after the statement is a second one, which the
    // driver refuses; the text then runs and is refused as before.
    const QString rest =
        QString(static_cast<const QChar*>(tail),
                shape.constData() + shape.size() - static_cast<const QChar*>(tail));
    if (result != SQLITE_OK || !statement || !rest.trimmed().isEmpty() ||
        sqlite3_bind_parameter_count(statement) != shape.count(QLatin1Char('?'))) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    m_statements.emplace(shape, statement);
    return statement;
}

bool PreparedStatements::runText(const QString& text)
{
    QSqlQuery query;
    if (query.exec(text))
        return true;
    m_lastError = query.lastError();
    return false;
}

bool PreparedStatements::run(const QString& text)
{
    if (!m_database)
        return runText(text);
    const StatementShape shape = StatementShape::of(text);
    sqlite3_stmt* statement = shape.split ? prepared(shape.shape) : nullptr;
    if (!statement || !bindAll(statement, shape.values))
        return runText(text);
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (result == SQLITE_DONE || result == SQLITE_ROW)
        return true;
    // A failed statement changes nothing, so running its text once more
    // fails alike and reports the failure in the driver's own words.
    return runText(text);
}
