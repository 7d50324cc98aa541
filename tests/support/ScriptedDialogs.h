#pragma once

#include "seams/DialogRunner.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

// What a dialog showed, as recorded by the scripted runner.
struct Prompt {
    QString kind;            // class name: "QMessageBox", "QInputDialog", "QFileDialog", ...
    QString title;           // window title
    QString text;            // message text, input label or plain-text area
    QString informativeText; // message boxes only
    QStringList buttons;     // texts of the dialog's buttons ('&' removed), in creation order
};

// The test form of the dialog seam. While it lives it answers every modal
// dialog of the program from its script, in order, on the real dialog
// object, and records what each dialog showed. A dialog with no scripted
// answer left fails the running test, and so does an answer that does not
// close its dialog; answers left unused fail the test when the runner ends.
class ScriptedDialogs : public DialogRunner {
public:
    using Action = std::function<void(QDialog&)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queues the answer for the next dialog.
    ScriptedDialogs& then(Action action);

    // Common answers.
    static Action click(const QString& buttonText);                // a button by its text
    static Action clickButton(QMessageBox::StandardButton button); // a standard button
    static Action pressEscape();
    static Action closeWindow();                   // the window's close control
    static Action enterText(const QString& text);  // QInputDialog text/item, then OK
    static Action enterInt(int value);             // QInputDialog integer, then OK
    static Action cancel();                        // reject(), as Cancel does
    static Action chooseFile(const QString& path); // QFileDialog: select and accept
    static Action accept();                        // accept() the dialog

    const QList<Prompt>& prompts() const { return m_prompts; }
    Prompt lastPrompt() const { return m_prompts.isEmpty() ? Prompt() : m_prompts.last(); }
    int pendingAnswers() const { return int(m_script.size()); }

    int exec(QDialog& dialog) override;

    static Prompt describe(QDialog& dialog);

private:
    QList<Action> m_script;
    QList<Prompt> m_prompts;
};
