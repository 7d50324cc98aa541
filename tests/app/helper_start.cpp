// Starts Norvak exactly as the executable does, with the dialogs answered
// from the command line: every argument answers the next modal dialog, by
// the text of the button to click or, as "item:<text>", by the entry to
// choose in an input dialog. Each dialog is reported on standard error as
// "dialog: <title> | <text>"; a dialog without an answer is rejected and
// reported as "unanswered: <title>". The main window closes as soon as it
// is shown; before, with NORVAK_HELPER_IMPORT naming a directory of Norvak
// csv files, the shown program imports it through the import dialog and
// generates the new dataset ("generated: complete" or "incomplete"), and it
// always reports the rows of its datasets table as "dataset: <id> | <year>".
#include "app/Startup.h"
#include "generation/GenerationRun.h"
#include "import/ImportNorvakDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableColumns.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"

#include <QAbstractButton>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QStringList>
#include <QTableWidget>
#include <cstdio>

namespace {

class ArgumentAnswers : public DialogRunner {
public:
    explicit ArgumentAnswers(const QStringList& answers) : m_answers(answers) {}

    int exec(QDialog& dialog) override
    {
        report("dialog", dialog);
        dialog.show();
        if (m_answers.isEmpty()) {
            report("unanswered", dialog);
            dialog.reject();
        } else {
            answer(dialog, m_answers.takeFirst());
        }
        dialog.hide();
        return dialog.result();
    }

private:
    static void report(const char* what, QDialog& dialog)
    {
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            text = box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(&dialog))
            text = input->labelText();
        else if (auto* area = dialog.findChild<QPlainTextEdit*>())
            text = area->toPlainText().section(QLatin1Char('\n'), 0, 0);
        std::fprintf(stderr, "%s: %s | %s\n", what, qPrintable(dialog.windowTitle()),
                     qPrintable(text.replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }

    static void answer(QDialog& dialog, const QString& answer)
    {
        if (answer.startsWith(QLatin1String("item:"))) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
                input->setTextValue(answer.mid(5));
                input->accept();
                return;
            }
        }
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        std::fprintf(stderr, "no button: %s\n", qPrintable(answer));
        dialog.reject();
    }

    QStringList m_answers;
};

void importAndGenerate(MainWindow& window, const QString& directory)
{
    ImportNorvakDialog dialog(&window);
    dialog.pathEdit->setText(directory);
    dialog.importData();
    QSqlQuery newest(QStringLiteral("SELECT MAX(id) FROM indexTableOfContent"));
    const int id = newest.next() ? newest.value(0).toInt() : -1;
    currentSettings->exportOrvo = currentSettings->exportKurs42 = false;
    currentSettings->exportNorvakCsv = currentSettings->exportNorvakText = false;
    QString log;
    runGenerator(id, QStringLiteral("1"), 0, 300, true, true, true, false, &log);
    const RunSummary& summary = lastRunSummary();
    const bool complete = summary.finished && summary.placed == summary.activities;
    std::fprintf(stderr, "generated: %s %d/%d\n", complete ? "complete" : "incomplete",
                 summary.placed, summary.activities);
}

void reportDatasets(MainWindow& window)
{
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("datasetsTable"));
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QTableWidgetItem* id = table->item(row, DatasetsColumn::Id);
        const QTableWidgetItem* year = table->item(row, DatasetsColumn::Year);
        std::fprintf(stderr, "dataset: %s | %s\n", id ? qPrintable(id->text()) : "",
                     year ? qPrintable(year->text()) : "");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList answers;
    for (int i = 1; i < argc; ++i)
        answers << QString::fromLocal8Bit(argv[i]);
    ArgumentAnswers runner(answers);
    DialogRunner::install(&runner);
    int applicationArgc = 1;
    return runNorvak(applicationArgc, argv, [](MainWindow& window) {
        std::fprintf(stderr, "main window shown\n");
        const QString directory = qEnvironmentVariable("NORVAK_HELPER_IMPORT");
        if (!directory.isEmpty())
            importAndGenerate(window, directory);
        reportDatasets(window);
        QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    });
}
