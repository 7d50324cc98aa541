#pragma once

#include "support/ScriptedDialogs.h"

#include <QStringList>

// The ways a user closes a dialog (its Close button, Escape, the window's
// close control), as scripted answers for data-driven tests.
namespace CloseWays {

QStringList names();
// Adds the column "way" and one row per way to the running _data function.
void addRows();
ScriptedDialogs::Action close(const QString& way);
// Runs change on the open dialog, then closes it the given way.
ScriptedDialogs::Action changeAndClose(const ScriptedDialogs::Action& change, const QString& way);

} // namespace CloseWays
