/*
 * Builds the widgets that the import dialogs share and carries one choice from its path to a
 * committed dataset. A derived class hands its path to importChoice, which shows it and calls
 * importData. That creates the dataset before anything is read, because readInput needs its id,
 * and then acts on the outcome of the reading. Only the Read outcome runs statements; the other
 * returns let the transaction go out of scope without a commit.
 */
#include "import/ImportDialogFrame.h"

#include "import/CsvDataLine.h"
#include "import/ImportTransaction.h"
#include "seams/Clock.h"
#include "seams/DialogRunner.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts are translated in the caller's context, which the translation
// tools cannot follow: they are named here for every caller.
[[maybe_unused]] constexpr const char* callerContextTexts[] = {
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Close"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog",
                      "The new dataset could not be created. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "Last Refresh:"),
    QT_TRANSLATE_NOOP("ImportKurs42Dialog", "No data line found. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Close"),
    QT_TRANSLATE_NOOP("ImportLuPODialog",
                      "The new dataset could not be created. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "Last Refresh:"),
    QT_TRANSLATE_NOOP("ImportLuPODialog", "No data line found. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Close"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog",
                      "The new dataset could not be created. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "Last Refresh:"),
    QT_TRANSLATE_NOOP("ImportNorvakDialog", "No data line found. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Close"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog",
                      "The new dataset could not be created. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "Last Refresh:"),
    QT_TRANSLATE_NOOP("ImportOrvoDialog", "No data line found. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Close"),
    QT_TRANSLATE_NOOP("ImportUntisDialog",
                      "The new dataset could not be created. Nothing was imported."),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "Last Refresh:"),
    QT_TRANSLATE_NOOP("ImportUntisDialog", "No data line found. Nothing was imported."),
};

} // namespace

// Derived constructors run after this one, so they can connect chooseButton to their own slot. The
// member pointer picks the dialog's own geometry field, which lets one frame serve them all;
// currentSettings must be set by now.
ImportDialogFrame::ImportDialogFrame(QWidget* parent, const char* context, const Texts& texts,
                                     QByteArray AppSettings::*geometry)
    : QDialog(parent), m_context(context), m_geometry(geometry)
{
    auto* layout = new QVBoxLayout(this);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new QLabel(texts.label, this));
    layout->addLayout(labelRow);

    chooseButton = new QPushButton(texts.chooseButton, this);
    pathEdit = new QLineEdit(this);
    // The path can't be typed: importData reads it back from this field, so it should change only
    // through importChoice.
    pathEdit->setEnabled(false);
    auto* chooseRow = new QHBoxLayout;
    chooseRow->addWidget(chooseButton);
    chooseRow->addWidget(pathEdit);
    layout->addLayout(chooseRow);

    logEdit = new QPlainTextEdit(this);
    logEdit->setReadOnly(true);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(logEdit);
    layout->addLayout(logRow);

    closeButton = new QPushButton(text("Close"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(closeButton);
    layout->addLayout(closeRow);

    setWindowTitle(texts.title);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Without valid stored bytes restoreGeometry returns false and the dialog keeps its default
    // size.
    restoreGeometry(currentSettings->*m_geometry);
}

// The lookup returns the source text itself when there is no translation. A new text passed here
// needs an entry in callerContextTexts for each dialog class, or the translation tools won't find
// it.
QString ImportDialogFrame::text(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

// The field is set before the check, so a cancelled choice clears the shown path but leaves the
// last log standing.
void ImportDialogFrame::importChoice(const QString& path)
{
    pathEdit->setText(path);
    // A cancelled choice would import nothing into a further empty dataset;
    // it imports nothing at all instead.
    if (path.isEmpty())
        return;
    importData();
}

// The empty path is stopped in importChoice, not here; a direct call passes whatever pathEdit
// holds on to readInput.
void ImportDialogFrame::importData()
{
    // Declared before the transaction that is built on it, so that it is destroyed after it.
    QString log;
    ImportTransaction transaction(log);
    // A negative id means that no dataset was created. Whatever the transaction wrote to the log
    // is shown ahead of the refusal.
    if (transaction.datasetId() < 0) {
        const QString refusal = text("The new dataset could not be created. Nothing was imported.");
        logEdit->setPlainText(log + refusal + QLatin1Char('\n'));
        Dialogs::warning(this, QStringLiteral("Norvak"), refusal);
        return;
    }
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = Clock::instance().now();
    log += text("Last Refresh:") + QLatin1Char(' ') + now.date().toString(Qt::TextDate) +
           QStringLiteral(" - ") + now.time().toString(Qt::TextDate) + QStringLiteral("\n\n");

    // Leaving without a commit undoes the new dataset.
    const ImportReading reading = readInput(transaction.datasetId(), pathEdit->text());
    log += reading.log;
    switch (reading.outcome) {
    case ImportReading::Outcome::Cancelled:
        return;
    case ImportReading::Outcome::Empty:
        // A dataset without a single row would only have to be found and
        // deleted again.
        appendLogLine(log, text("No data line found. Nothing was imported."));
        logEdit->setPlainText(log);
        return;
    // Nothing is added here, so the reader must have put the reason for its refusal into
    // reading.log.
    case ImportReading::Outcome::Refused:
        logEdit->setPlainText(log);
        return;
    case ImportReading::Outcome::Read:
        // After an abort or a failure the earlier log stays on show; for a failure, run has
        // already told the user in a box.
        if (transaction.run(this, reading.statements, m_context, log) ==
            ImportTransaction::Result::Committed)
            logEdit->setPlainText(log);
        return;
    }
}

void ImportDialogFrame::done(int result)
{
    // Stored before the base call, which hides the dialog and emits finished, so that a slot on
    // that signal already finds the new geometry.
    currentSettings->*m_geometry = saveGeometry();
    QDialog::done(result);
}
