#include "import/ImportNorvakDialog.h"

#include "import/ImportTransaction.h"
#include "import/NorvakCsvImport.h"
#include "seams/Clock.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportNorvakDialog::ImportNorvakDialog(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        tr("Import Norvak csv files. Allowed file names are only '%1', '%2', '%3', '%4' and "
           "'%5'.")
                .arg(QStringLiteral("Elections.csv"), QStringLiteral("Courses.csv"),
                     QStringLiteral("Subjects.csv"), QStringLiteral("Hours.csv"),
                     QStringLiteral("Students.csv")) +
            QLatin1Char('\n') +
            tr("Please see manual chapter 'Import Data' -> 'Norvak csv files'.") +
            QLatin1Char('\n'),
        this);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(label);
    layout->addLayout(labelRow);

    chooseButton = new QPushButton(tr("Choose Directory"), this);
    pathEdit = new QLineEdit(this);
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

    closeButton = new QPushButton(tr("Close"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(closeButton);
    layout->addLayout(closeRow);

    setWindowTitle(tr("Import from Norvak"));
    connect(chooseButton, &QPushButton::clicked, this, &ImportNorvakDialog::chooseDirectory);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    readSettings();
}

void ImportNorvakDialog::chooseDirectory()
{
    const QString directory = Dialogs::getExistingDirectory(this, tr("Open Directory"));
    pathEdit->setText(directory);
    // A cancelled choice would read the root directory into a further empty
    // dataset; it imports nothing instead.
    if (directory.isEmpty())
        return;
    importData();
}

void ImportNorvakDialog::importData()
{
    QString log;
    ImportTransaction transaction(log);
    if (transaction.datasetId() < 0) {
        const QString refusal = tr("The new dataset could not be created. Nothing was imported.");
        logEdit->setPlainText(log + refusal + QLatin1Char('\n'));
        Dialogs::warning(this, QStringLiteral("Norvak"), refusal);
        return;
    }
    const QDateTime now = Clock::instance().now();
    log += tr("Last Refresh:") + QLatin1Char(' ') + now.date().toString(Qt::TextDate) +
           QStringLiteral(" - ") + now.time().toString(Qt::TextDate) + QStringLiteral("\n\n");

    NorvakCsvImport import(transaction.datasetId());
    import.log = log;
    import.readDirectory(pathEdit->text());
    if (transaction.run(this, import.statements, "ImportNorvakDialog") ==
        ImportTransaction::Result::Committed)
        logEdit->setPlainText(import.log);
}

void ImportNorvakDialog::done(int result)
{
    writeSettings();
    QDialog::done(result);
}

void ImportNorvakDialog::readSettings()
{
    restoreGeometry(currentSettings->importNorvakGeometry);
}

void ImportNorvakDialog::writeSettings()
{
    currentSettings->importNorvakGeometry = saveGeometry();
}
