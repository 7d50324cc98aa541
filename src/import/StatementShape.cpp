#include "import/StatementShape.h"

#include <array>
#include <string_view>

namespace {

// The statements whose literals are only ever values.
constexpr std::array<const char*, 4> dataCommands{"INSERT", "UPDATE", "DELETE", "REPLACE"};
// Words after which an integer may be a column's position or a count, not a
// value, and queries whose result columns would take a literal's text as name.
constexpr std::array<const char*, 4> refusedWords{"SELECT", "ORDER", "GROUP", "LIMIT"};
// The longest integer literal that is taken apart: any such number fits a
// 64-bit integer, with its sign, so SQLite reads it as the same integer.
constexpr qsizetype maxDigits = 18;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || isDigit(c);
}

// Characters that stand for themselves in the shape.
bool isOperator(QChar c)
{
    constexpr std::u16string_view operators = u"(),=*.<>!+|%&~/-";
    return operators.find(c.unicode()) != std::u16string_view::npos;
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

template <std::size_t N> bool isOneOf(QStringView word, const std::array<const char*, N>& words)
{
    for (const char* candidate : words) {
        const QLatin1String name(candidate);
        if (word.size() == name.size() && word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

class Splitter {
public:
    explicit Splitter(const QString& text) : m_text(text) {}

    StatementShape split()
    {
        StatementShape result;
        result.shape.reserve(m_text.size());
        m_result = &result;
        if (!readAll())
            return {};
        result.shape += QStringView(m_text).mid(m_copiedTo);
        result.split = true;
        return result;
    }

private:
    bool readAll()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (isSpace(c)) {
                ++m_at;
                continue;
            }
            // Only white space may follow the statement's end.
            if (m_ended || (!m_commandSeen && !isNameStart(c)))
                return false;
            if (!readToken(c))
                return false;
        }
        return m_commandSeen;
    }

    bool readToken(QChar c)
    {
        if (c == QLatin1Char('\''))
            return readText();
        if (isDigit(c))
            return readInteger();
        if (isNameStart(c))
            return readName();
        if (c == QLatin1Char('"'))
            return skipQuotedName();
        if (c == QLatin1Char(';')) {
            m_ended = true;
            ++m_at;
            return true;
        }
        // "--" and "/*" open comments.
        const QChar next = m_at + 1 < m_text.size() ? m_text.at(m_at + 1) : QChar();
        if ((c == QLatin1Char('-') && next == QLatin1Char('-')) ||
            (c == QLatin1Char('/') && next == QLatin1Char('*')))
            return false;
        ++m_at;
        return isOperator(c);
    }

    // 'text' with '' for a quote; a letter or digit just before it makes it
    // a literal of another kind (x'..' is a blob).
    bool readText()
    {
        if (m_at > 0 && isNameChar(m_text.at(m_at - 1)))
            return false;
        const qsizetype start = m_at;
        // '' is an empty text, not NULL, and a null QString would be bound as NULL.
        QString value = QStringLiteral("");
        qsizetype from = m_at + 1;
        for (;;) {
            const qsizetype quote = m_text.indexOf(QLatin1Char('\''), from);
            if (quote < 0)
                return false;
            value += QStringView(m_text).mid(from, quote - from);
            if (quote + 1 < m_text.size() && m_text.at(quote + 1) == QLatin1Char('\'')) {
                value += QLatin1Char('\'');
                from = quote + 2;
                continue;
            }
            m_at = quote + 1;
            break;
        }
        replace(start, value);
        return true;
    }

    // Decimal digits only; a point, an exponent, a hexadecimal mark or a
    // letter make another kind of number.
    bool readInteger()
    {
        qsizetype start = m_at;
        qsizetype end = m_at;
        while (end < m_text.size() && isDigit(m_text.at(end)))
            ++end;
        if (end - start > maxDigits || (start > 0 && m_text.at(start - 1) == QLatin1Char('.')) ||
            (end < m_text.size() &&
             (isNameChar(m_text.at(end)) || m_text.at(end) == QLatin1Char('.'))))
            return false;
        qlonglong value = QStringView(m_text).mid(start, end - start).toLongLong();
        if (signedHere(start)) {
            --start;
            value = -value;
        }
        m_at = end;
        replace(start, value);
        return true;
    }

    // A minus just before the digits, after "(", "," or "=", is a sign.
    bool signedHere(qsizetype digits) const
    {
        if (digits == 0 || m_text.at(digits - 1) != QLatin1Char('-'))
            return false;
        qsizetype before = digits - 2;
        while (before >= 0 && isSpace(m_text.at(before)))
            --before;
        if (before < 0)
            return false;
        return std::u16string_view(u"(,=").find(m_text.at(before).unicode()) !=
               std::u16string_view::npos;
    }

    bool readName()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isNameChar(m_text.at(m_at)))
            ++m_at;
        const QStringView word = QStringView(m_text).mid(start, m_at - start);
        if (!m_commandSeen) {
            if (!isOneOf(word, dataCommands))
                return false;
            m_commandSeen = true;
        }
        return !isOneOf(word, refusedWords);
    }

    // "name" with "" for a quote, kept as it stands.
    bool skipQuotedName()
    {
        qsizetype from = m_at + 1;
        for (;;) {
            const qsizetype quote = m_text.indexOf(QLatin1Char('"'), from);
            if (quote < 0)
                return false;
            if (quote + 1 < m_text.size() && m_text.at(quote + 1) == QLatin1Char('"')) {
                from = quote + 2;
                continue;
            }
            m_at = quote + 1;
            return true;
        }
    }

    // The literal from start to the reading position becomes "?" and value.
    void replace(qsizetype start, const QVariant& value)
    {
        m_result->shape += QStringView(m_text).mid(m_copiedTo, start - m_copiedTo);
        m_result->shape += QLatin1Char('?');
        m_result->values.append(value);
        m_copiedTo = m_at;
    }

    const QString& m_text;
    StatementShape* m_result = nullptr;
    qsizetype m_at = 0;
    qsizetype m_copiedTo = 0;
    bool m_commandSeen = false;
    bool m_ended = false;
};

} // namespace

StatementShape StatementShape::of(const QString& text)
{
    return Splitter(text).split();
}
