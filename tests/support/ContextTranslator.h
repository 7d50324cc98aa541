#pragma once

#include <QSet>
#include <QString>
#include <QTranslator>

// While it lives, translates the given source texts into the text followed
// by the context it was looked up in ("Norvak [QObject]"), so that a test
// sees in which context the program translates them. Other texts stay as
// they are.
class ContextTranslator : public QTranslator {
public:
    explicit ContextTranslator(const QStringList& sources);
    ~ContextTranslator() override;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // What the translator makes of a text looked up in a context.
    static QString marked(const QString& text, const QString& context);

private:
    QSet<QString> m_sources;
};
