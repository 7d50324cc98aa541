/*
 * Acts as an installed translator while it lives and marks the chosen source texts with their
 * context: Save looked up in Dialog becomes Save [Dialog].
 */
#include "support/ContextTranslator.h"

#include <QCoreApplication>

ContextTranslator::ContextTranslator(const QStringList& sources)
    : m_sources(sources.begin(), sources.end())
{
    QCoreApplication::installTranslator(this);
}

ContextTranslator::~ContextTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString ContextTranslator::translate(const char* context, const char* sourceText,
                                     const char* /*disambiguation*/, int /*n*/) const
{
    const QString source = QString::fromUtf8(sourceText);
    // A null string tells Qt that this translator has no translation for the text.
    if (!m_sources.contains(source))
        return QString();
    return marked(source, QString::fromUtf8(context));
}

QString ContextTranslator::marked(const QString& text, const QString& context)
{
    return text + QStringLiteral(" [") + context + QStringLiteral("]");
}
