#include "support/CloseWays.h"

namespace CloseWays
{

QStringList names()
{
    return {QStringLiteral("Close button"), QStringLiteral("Escape"), QStringLiteral("close box")};
}

ScriptedDialogs::Action close(const QString& way)
{
    if (way == QLatin1String("Escape"))
        return ScriptedDialogs::pressEscape();
    if (way == QLatin1String("close box"))
        return ScriptedDialogs::closeWindow();
    return ScriptedDialogs::click(QStringLiteral("Close"));
}

ScriptedDialogs::Action changeAndClose(const ScriptedDialogs::Action& change, const QString& way)
{
    const ScriptedDialogs::Action closing = close(way);
    return [change, closing](QDialog& dialog) {
        change(dialog);
        closing(dialog);
    };
}

} // namespace CloseWays
