/*
 * Queues the whole answer script before the action is triggered, because the dialogs are answered
 * while trigger() is still running. The prompts are read right after it returns, and the runner
 * lives only for that one call.
 */
#include "support/SettingsDialogRun.h"

#include "support/CloseWays.h"
#include "support/FindChild.h"

#include <QAction>
#include <QDialog>
#include <QTest>

QList<Prompt> openThroughAction(MainWindow& window, const char* action, const DialogScript& script)
{
    ScriptedDialogs dialogs;
    for (const ScriptedDialogs::Action& answer : script.beforeOpening)
        dialogs.then(answer);
    const ScriptedDialogs::Action closing = script.way.isEmpty()
                                                ? ScriptedDialogs::Action([](QDialog&) {})
                                                : CloseWays::close(script.way);
    dialogs.then([&window, change = script.change, closing](QDialog& dialog) {
        // QCOMPARE returns from this lambda on a wrong parent, so neither the change nor the
        // closing is then carried out.
        QCOMPARE(dialog.parentWidget(), &window);
        change(dialog);
        closing(dialog);
    });
    for (const ScriptedDialogs::Action& answer : script.afterwards)
        dialogs.then(answer);
    child<QAction>(window, action)->trigger();
    return dialogs.prompts();
}

QStringList promptTexts(const QList<Prompt>& prompts)
{
    QStringList texts;
    for (const Prompt& prompt : prompts)
        texts << prompt.text;
    return texts;
}
