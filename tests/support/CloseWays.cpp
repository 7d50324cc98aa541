/*
 * Maps the names of the ways to close a dialog to scripted actions, so that a data-driven test
 * runs once per way.
 */
#include "support/CloseWays.h"

#include <QTest>

namespace CloseWays {

QStringList names()
{
    return {QStringLiteral("Close button"), QStringLiteral("Escape"), QStringLiteral("close box")};
}

void addRows()
{
    QTest::addColumn<QString>("way");
    for (const QString& way : names())
        QTest::newRow(qPrintable(way)) << way;
}

ScriptedDialogs::Action close(const QString& way)
{
    if (way == QLatin1String("Escape"))
        return ScriptedDialogs::pressEscape();
    if (way == QLatin1String("close box"))
        return ScriptedDialogs::closeWindow();
    // Any other text ends up here too.
    return ScriptedDialogs::click(QStringLiteral("Close"));
}

ScriptedDialogs::Action changeAndClose(const ScriptedDialogs::Action& change, const QString& way)
{
    const ScriptedDialogs::Action closing = close(way);
    // Both actions are captured by copy because the lambda runs after this function has returned.
    return [change, closing](QDialog& dialog) {
        change(dialog);
        closing(dialog);
    };
}

} // namespace CloseWays
