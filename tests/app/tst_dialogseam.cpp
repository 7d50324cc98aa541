/*
 * Checks the dialogs of DatabaseTools and Dialogs: their answers, default buttons, text areas and
 * size limits. Each call under test returns only after its dialog is closed, so what happens
 * inside the dialog has to be arranged beforehand. Most tests queue actions on a ScriptedDialogs
 * object, one for each dialog in the order shown, and may read the recorded prompts afterwards.
 * The last two tests create no such object and go through the production runner, where a queued
 * call closes the dialog.
 */
#include "seams/DialogRunner.h"
#include "store/DatabaseTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Runs action on the next modal dialog once the production runner's exec
// loop is running: a queued call, processed by that loop.
void onNextModal(std::function<void(QWidget*)> action)
{
    // The active modal widget is looked up inside the queued call; looked up here it would be read
    // before the dialog exists. The pointer is null if no modal widget is open by then.
    QMetaObject::invokeMethod(
        qApp, [action] { action(QApplication::activeModalWidget()); }, Qt::QueuedConnection);
}

// Compares without '&', so a mnemonic such as "&OK" still matches "OK". The text is a copy, so the
// button keeps its mnemonic. Gives nullptr when no button matches.
QPushButton* buttonWithText(QWidget* dialog, const QString& text)
{
    const auto buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        if (button->text().remove('&') == text)
            return button;
    return nullptr;
}

} // namespace

class DialogSeamTest : public QObject {
    Q_OBJECT

private slots:
    void confirmationResults_data()
    {
        // "how" is an index into the actions array of the test, so the two must keep the same
        // order.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("answer");
        using Answer = DatabaseTools::ConfirmationAnswer;
        QTest::newRow("first button") << 0 << 0 << int(Answer::First);
        QTest::newRow("second button") << 1 << 1 << int(Answer::Second);
        // Escape and the close box give the same int as the second button, 1; only the
        // ConfirmationAnswer tells them apart as Closed.
        QTest::newRow("escape") << 2 << 1 << int(Answer::Closed);
        QTest::newRow("close box") << 3 << 1 << int(Answer::Closed);
    }

    void confirmationResults()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        QFETCH(int, answer);
        const ScriptedDialogs::Action actions[] = {
            ScriptedDialogs::click("Reject"), ScriptedDialogs::click("Accept"),
            ScriptedDialogs::pressEscape(), ScriptedDialogs::closeWindow()};

        ScriptedDialogs dialogs;
        // Queued twice because two dialogs follow, one from confirmationDefault and one from
        // confirmationAnswer.
        dialogs.then(actions[how]).then(actions[how]);
        QCOMPARE(DatabaseTools::confirmationDefault(nullptr, "Norvak", "Terms", "Reject", "Accept"),
                 result);
        QCOMPARE(int(DatabaseTools::confirmationAnswer(nullptr, "Norvak", "Terms", "Reject",
                                                       "Accept", 600, 1280, 400, 700)),
                 answer);
        const Prompt prompt = dialogs.prompts().first();
        QCOMPARE(prompt.title, QString("Norvak"));
        QCOMPARE(prompt.text, QString("Terms"));
        QCOMPARE(prompt.buttons, QStringList({"Reject", "Accept"}));
    }

    void returnChoosesTheDefaultButton()
    {
        ScriptedDialogs dialogs;
        // The key goes to the dialog, not to a button; QDialog then clicks its default button,
        // which must be "Second".
        dialogs.then([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
        QCOMPARE(int(DatabaseTools::confirmationAnswer(nullptr, "t", "x", "First", "Second", 600,
                                                       1280, 400, 700)),
                 int(DatabaseTools::ConfirmationAnswer::Second));

        // The first action is used up by now, so this one meets the information dialog.
        dialogs.then([](QDialog& dialog) {
            QVERIFY(buttonWithText(&dialog, "OK")->isDefault());
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        DatabaseTools::informationDefault(nullptr, "t", "x");
    }

    void textAreas()
    {
        ScriptedDialogs dialogs;
        dialogs.then([](QDialog& dialog) {
            auto* area = dialog.findChild<QPlainTextEdit*>();
            QVERIFY(area->isReadOnly());
            // Information text allows no interaction at all, while the confirmation below must let
            // the mouse select its text. There only that one flag is tested, so others may be set
            // too.
            QCOMPARE(area->textInteractionFlags(), Qt::NoTextInteraction);
            dialog.accept();
        });
        DatabaseTools::informationDefault(nullptr, "t", "log text");
        dialogs.then([](QDialog& dialog) {
            auto* area = dialog.findChild<QPlainTextEdit*>();
            QVERIFY(area->isReadOnly());
            QVERIFY(area->textInteractionFlags() & Qt::TextSelectableByMouse);
            QVERIFY(buttonWithText(&dialog, "Second")->isDefault());
            dialog.reject();
        });
        DatabaseTools::confirmationDefault(nullptr, "t", "x", "First", "Second");
    }

    void sizeLimits_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("text");
        QTest::newRow("default, short") << false << "x";
        // One line of 34,000 characters (17 times 2000) presses against the maximum width; the 500
        // short lines below press against the maximum height.
        QTest::newRow("default, long") << false << QString("a very long line ").repeated(2000);
        QTest::newRow("small, short") << true << "x";
        QTest::newRow("small, many lines") << true << QString("line\n").repeated(500);
    }

    void sizeLimits()
    {
        QFETCH(bool, small);
        QFETCH(QString, text);
        // A default QSize is -1 by -1, so the lower limits also fail if the action never runs.
        QSize size;
        ScriptedDialogs dialogs;
        dialogs.then([&size](QDialog& dialog) {
            // The size has to be taken while the dialog is still open.
            size = dialog.size();
            dialog.accept();
        });
        if (small)
            DatabaseTools::informationSmall(nullptr, "t", text);
        else
            DatabaseTools::informationDefault(nullptr, "t", text);
        // The small variant only lowers the minimum, from 600 by 400 to 450 by 250; both share the
        // maximum of 1280 by 700.
        QVERIFY2(size.width() >= (small ? 450 : 600) && size.width() <= 1280,
                 qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() >= (small ? 250 : 400) && size.height() <= 700,
                 qPrintable(QString::number(size.height())));
    }

    void minimumWinsOverMaximum()
    {
        QSize size;
        ScriptedDialogs dialogs;
        dialogs.then([&size](QDialog& dialog) {
            size = dialog.size();
            dialog.accept();
        });
        // Both minimums exceed their maximums: width 900 against 700, height 500 against 300. The
        // dialog must come out at 900 by 500.
        DatabaseTools::information(nullptr, "t", "x", 900, 700, 500, 300);
        QCOMPARE(size, QSize(900, 500));
    }

    void scriptedMessageBoxes()
    {
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::clickButton(QMessageBox::No))
            .then(ScriptedDialogs::pressEscape())
            .then(ScriptedDialogs::enterText("typed"));
        QCOMPARE(Dialogs::question(nullptr, "Norvak", "Delete?"), QMessageBox::No);
        // Escape answers this one, and it must count as No, just like the click on No before it.
        QCOMPARE(Dialogs::question(nullptr, "Norvak", "Delete?"), QMessageBox::No);
        // Starts as false so that the check below proves getText set it.
        bool ok = false;
        QCOMPARE(Dialogs::getText(nullptr, "Name", "Last name:", "old", &ok), QString("typed"));
        QVERIFY(ok);
        QCOMPARE(dialogs.prompts().size(), 3);
        QCOMPARE(dialogs.prompts().at(0).kind, QString("QMessageBox"));
        QCOMPARE(dialogs.prompts().at(0).buttons, QStringList({"Yes", "No"}));
        QCOMPARE(dialogs.prompts().at(2).kind, QString("QInputDialog"));
        // The recorded text of an input dialog is its label, not the title "Name" or the initial
        // value "old".
        QCOMPARE(dialogs.prompts().at(2).text, QString("Last name:"));
    }

    // The production runner shows the real dialog; the test closes it from
    // inside its event loop.
    void productionRunnerShowsARealMessageBox()
    {
        QString seenText;
        // Has to be queued before question() is called, since that call does not return until the
        // box is closed.
        onNextModal([&seenText](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QVERIFY(box->isVisible());
            seenText = box->text();
            // Clicking Yes closes the box and ends its event loop, which lets question() return;
            // the text is copied before that.
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(Dialogs::question(nullptr, "Norvak", "Really?"), QMessageBox::Yes);
        QCOMPARE(seenText, QString("Really?"));
    }

    void productionRunnerShowsARealConfirmation()
    {
        onNextModal([](QWidget* modal) {
            QVERIFY(modal && modal->isVisible());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The real dialog must answer Escape with Closed, matching the "escape" row of the
        // scripted test.
        QCOMPARE(int(DatabaseTools::confirmationAnswer(nullptr, "t", "x", "Reject", "Accept", 600,
                                                       1280, 400, 700)),
                 int(DatabaseTools::ConfirmationAnswer::Closed));
    }
};

NORVAK_TEST_MAIN(DialogSeamTest)
#include "tst_dialogseam.moc"
