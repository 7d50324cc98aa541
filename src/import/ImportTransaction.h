#pragma once

#include <QStringList>

class QWidget;

// Runs the statement list of an import or of the example generator in one
// transaction under the progress dialog. A failing statement is shown at
// once in a warning box and the others still run; Abort rolls back
// everything the list did.
class ImportTransaction {
public:
    enum class Result { Committed, Aborted, Failed };

    // The texts are translated in the caller's context (its dialog class).
    static Result run(QWidget* boxParent, const QStringList& statements,
                      const char* translationContext);
};
