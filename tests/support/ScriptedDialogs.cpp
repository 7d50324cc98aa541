/*
 * Stands in for the user: while it is installed as the DialogRunner, exec() records what a dialog
 * shows and answers it with the next action of the script. The factory functions below only build
 * actions; these run later, inside exec(). A dialog without an answer, an answer that leaves its
 * dialog open and an answer left over at the end each fail the test.
 */
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Drops the shortcut markers, so "&Yes" and "Yes" are the same button text.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Records the failure but does not leave the caller, which must return or reject the dialog
// itself.
void fail(const QString& message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    DialogRunner::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    DialogRunner::install(nullptr);
    if (!m_script.isEmpty())
        fail(QStringLiteral("%1 scripted dialog answer(s) were never used").arg(m_script.size()));
}

ScriptedDialogs& ScriptedDialogs::then(Action action)
{
    m_script.append(std::move(action));
    return *this;
}

// The text comes from the message box, the input label or else the first plain text area, and
// stays empty without any of them. File dialogs get no button list.
Prompt ScriptedDialogs::describe(QDialog& dialog)
{
    Prompt prompt;
    prompt.kind = QString::fromLatin1(dialog.metaObject()->className());
    prompt.title = dialog.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        prompt.text = box->text();
        prompt.informativeText = box->informativeText();
    } else if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        prompt.text = input->labelText();
    } else if (auto* area = dialog.findChild<QPlainTextEdit*>()) {
        prompt.text = area->toPlainText();
    }
    if (!qobject_cast<QFileDialog*>(&dialog)) {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            if (!button->text().isEmpty())
                prompt.buttons << plain(button->text());
    }
    return prompt;
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    m_prompts.append(describe(dialog));
    const Prompt& prompt = m_prompts.last();
    // Put together before the answer runs: an answer that opens a further dialog appends to
    // m_prompts, after which the reference may no longer be valid.
    const QString where =
        QStringLiteral("%1 \"%2\": %3").arg(prompt.kind, prompt.title, prompt.text);
    bool finished = false;
    const QMetaObject::Connection connection =
        QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    dialog.setModal(true);
    // Shown without an event loop of its own, so the answer runs straight away in this call.
    dialog.show();
    if (m_script.isEmpty()) {
        fail(QStringLiteral("Unexpected dialog %1").arg(where));
        dialog.reject();
    } else {
        // The action leaves the script before it runs, so a dialog opened by it takes the next
        // one.
        m_script.takeFirst()(dialog);
        if (!finished) {
            fail(QStringLiteral("The scripted answer did not close dialog %1").arg(where));
            // Rejecting lets the program go on as after a cancel instead of with an open dialog.
            dialog.reject();
        }
    }
    QObject::disconnect(connection);
    dialog.hide();
    return dialog.result();
}

// Clicks the first button whose whole text matches. The text is captured by value because the
// action outlives this call.
ScriptedDialogs::Action ScriptedDialogs::click(const QString& buttonText)
{
    return [buttonText](QDialog& dialog) {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (plain(button->text()) == plain(buttonText)) {
                button->click();
                return;
            }
        }
        fail(QStringLiteral("No button \"%1\" in dialog \"%2\"")
                 .arg(buttonText, dialog.windowTitle()));
    };
}

ScriptedDialogs::Action ScriptedDialogs::clickButton(QMessageBox::StandardButton standard)
{
    return [standard](QDialog& dialog) {
        // Null for a dialog that is no message box as well as for a button the box lacks; both
        // fail below.
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QAbstractButton* button = box ? box->button(standard) : nullptr;
        if (!button) {
            fail(QStringLiteral("No standard button %1 in dialog \"%2\"")
                     .arg(int(standard))
                     .arg(dialog.windowTitle()));
            return;
        }
        button->click();
    };
}

// Goes through the dialog's key handling, whereas closeWindow() takes the close event and cancel()
// calls reject() directly.
ScriptedDialogs::Action ScriptedDialogs::pressEscape()
{
    return [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
}

ScriptedDialogs::Action ScriptedDialogs::closeWindow()
{
    return [](QDialog& dialog) {
        dialog.close();
    };
}

ScriptedDialogs::Action ScriptedDialogs::enterText(const QString& text)
{
    return [text](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        if (!input) {
            fail(QStringLiteral("Dialog \"%1\" is no input dialog").arg(dialog.windowTitle()));
            return;
        }
        input->setTextValue(text);
        input->accept();
    };
}

ScriptedDialogs::Action ScriptedDialogs::enterInt(int value)
{
    return [value](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        if (!input) {
            fail(QStringLiteral("Dialog \"%1\" is no input dialog").arg(dialog.windowTitle()));
            return;
        }
        // The dialog's own range applies, so a value outside it is moved to the nearest limit.
        input->setIntValue(value);
        input->accept();
    };
}

ScriptedDialogs::Action ScriptedDialogs::cancel()
{
    return [](QDialog& dialog) {
        dialog.reject();
    };
}

ScriptedDialogs::Action ScriptedDialogs::accept()
{
    return [](QDialog& dialog) {
        dialog.accept();
    };
}

ScriptedDialogs::Action ScriptedDialogs::chooseFile(const QString& path)
{
    return [path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) {
            fail(QStringLiteral("Dialog \"%1\" is no file dialog").arg(dialog.windowTitle()));
            return;
        }
        files->selectFile(path);
        // The cast is also needed because QFileDialog declares accept() protected, while QDialog's
        // is public.
        static_cast<QDialog*>(files)->accept(); // virtual: runs the file dialog's own checks
    };
}
