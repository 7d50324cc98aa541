/*
 * Lets the user choose where the data is stored and how often the SQLite file is backed up. The
 * choices are read from and written to the settings store directly, because createConnection() and
 * backupDatabase() read them from there, while the window geometry goes through the shared
 * settings record. The widgets hold the state in between, so nothing reaches the store before
 * storeSettings() runs. It writes only the keys of the selected database type.
 */
#include "settings/ManageDatabaseDialog.h"

#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

namespace {

// These texts are stored values that createConnection() compares literally. They must stay
// untranslated and equal on both sides, or a stored choice becomes an unknown type.
const QString memoryType = QStringLiteral("Memory");
const QString sqliteFileType = QStringLiteral("SQLite File");
const QString mysqlType = QStringLiteral("MySQL Database");

} // namespace

ManageDatabaseDialog::ManageDatabaseDialog(QWidget* parent) : SettingsDialog(parent)
{
    setWindowTitle(tr("Norvak"));
    // The widgets must exist before the stored values are filled in and the signals are connected.
    buildLayout();
    readStoredSettings();
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(selectFileButton, &QPushButton::clicked, this,
            &ManageDatabaseDialog::selectDatabaseFile);
    connect(selectBackupDirectoryButton, &QPushButton::clicked, this,
            &ManageDatabaseDialog::selectBackupDirectory);
    readSettings();
}

// createConnection() has the same path as its own default; if the two differ, the dialog shows
// another file than the one opened.
QString ManageDatabaseDialog::defaultDatabaseFile()
{
    return QDir::homePath() + QStringLiteral("/Norvak/database.dat");
}

// Must match the default in backupDatabase(), which applies while no path has been stored.
QString ManageDatabaseDialog::defaultBackupPath()
{
    return QDir::homePath() + QStringLiteral("/Norvak/Backup/");
}

// An empty choice gives the default file and "data" becomes "data.dat". The check is
// case-sensitive, so "data.DAT" becomes "data.DAT.dat".
QString ManageDatabaseDialog::databaseFilePath(const QString& chosen)
{
    QString path = chosen.isEmpty() ? defaultDatabaseFile() : chosen;
    if (!path.endsWith(QStringLiteral(".dat"), Qt::CaseSensitive))
        path += QStringLiteral(".dat");
    return path;
}

void ManageDatabaseDialog::buildLayout()
{
    // The radio buttons share the dialog as parent and so exclude each other.
    memoryRadioButton = create<QRadioButton>("memoryRadioButton", tr("Memory"));
    sqliteFileRadioButton = create<QRadioButton>("sqliteFileRadioButton", tr("SQLite File"));
    mysqlRadioButton = create<QRadioButton>("mysqlRadioButton", tr("MySQL"));
    databaseFileEdit = create<QLineEdit>("databaseFileEdit");
    // The path cannot be typed, so each new one comes through selectDatabaseFile() and gets its
    // ending there.
    databaseFileEdit->setReadOnly(true);
    backupPathEdit = create<QLineEdit>("backupPathEdit");
    backupPathEdit->setReadOnly(true);
    mysqlHostEdit = create<QLineEdit>("mysqlHostEdit");
    mysqlDatabaseEdit = create<QLineEdit>("mysqlDatabaseEdit");
    mysqlUserEdit = create<QLineEdit>("mysqlUserEdit");
    hostNameLabel = create<QLabel>("hostNameLabel", tr("Host Name:"));
    databaseNameLabel = create<QLabel>("databaseNameLabel", tr("Database Name:"));
    userNameLabel = create<QLabel>("userNameLabel", tr("User Name:"));
    backupIntervalSpinBox = create<QSpinBox>("backupIntervalSpinBox");
    backupIntervalSpinBox->setRange(0, 31);
    backupIntervalSpinBox->setSingleStep(1);
    // Shown in place of the minimum, 0, the value with which backupDatabase() makes no backup.
    backupIntervalSpinBox->setSpecialValueText(tr("disabled"));
    selectFileButton = create<QPushButton>("selectFileButton", tr("Select File"));
    selectBackupDirectoryButton =
        create<QPushButton>("selectBackupDirectoryButton", tr("Select Backup Directory"));
    closeButton = create<QPushButton>("closeButton", tr("Close"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(memoryRadioButton, 0, 0);
    grid->addWidget(sqliteFileRadioButton, 1, 0);
    grid->addWidget(databaseFileEdit, 1, 1);
    grid->addWidget(selectFileButton, 1, 2);
    grid->addWidget(new QLabel(tr("Backup Interval"), this), 2, 1);
    grid->addWidget(backupIntervalSpinBox, 2, 2);
    grid->addWidget(backupPathEdit, 3, 1);
    grid->addWidget(selectBackupDirectoryButton, 3, 2);
    grid->addWidget(mysqlRadioButton, 4, 0);
    grid->addWidget(hostNameLabel, 4, 1);
    grid->addWidget(mysqlHostEdit, 4, 2);
    grid->addWidget(databaseNameLabel, 5, 1);
    grid->addWidget(mysqlDatabaseEdit, 5, 2);
    grid->addWidget(userNameLabel, 6, 1);
    grid->addWidget(mysqlUserEdit, 6, 2);
    grid->addWidget(closeButton, 7, 2);
}

void ManageDatabaseDialog::readStoredSettings()
{
    QSettings store = openStore();
    databaseFileEdit->setText(
        store.value(QStringLiteral("SQLite File"), defaultDatabaseFile()).toString());
    // A text that is no whole number counts as 0; the spin box clamps the
    // rest into 0 to 31.
    backupIntervalSpinBox->setValue(
        store.value(QStringLiteral("BackupIntervall"), QStringLiteral("0")).toString().toInt());
    backupPathEdit->setText(
        store.value(QStringLiteral("BackupPath"), defaultBackupPath()).toString());
    mysqlHostEdit->setText(store.value(QStringLiteral("MySQL Host")).toString());
    mysqlDatabaseEdit->setText(store.value(QStringLiteral("MySQL Database")).toString());
    mysqlUserEdit->setText(store.value(QStringLiteral("MySQL User")).toString());

    // As in createConnection(), a missing key means the SQLite file, while a key with an empty
    // text means memory.
    const QString type = store.value(QStringLiteral("Database Type"), sqliteFileType).toString();
    if (type == memoryType || type.isEmpty()) {
        memoryRadioButton->setChecked(true);
    } else if (type == sqliteFileType) {
        sqliteFileRadioButton->setChecked(true);
    } else if (type == mysqlType) {
        mysqlRadioButton->setChecked(true);
    } else {
        Dialogs::warning(nullptr, tr("Norvak"),
                         tr("Unknown database type. Norvak will use memory now."));
        memoryRadioButton->setChecked(true);
    }
}

void ManageDatabaseDialog::readSettings()
{
    // With no geometry stored yet, restoreGeometry() changes nothing and the dialog keeps its
    // default size.
    restoreGeometry(currentSettings->manageDatabaseGeometry);
}

void ManageDatabaseDialog::writeSettings()
{
    currentSettings->manageDatabaseGeometry = saveGeometry();
}

void ManageDatabaseDialog::selectDatabaseFile()
{
    const QString chosen = Dialogs::getSaveFileName(this, tr("Select File"), QString(),
                                                    tr("SQLite File (*.dat)"), false);
    // An empty result also passes through databaseFilePath() and puts the default file into the
    // field, whatever path was shown before. The SQLite type is selected in both cases.
    databaseFileEdit->setText(databaseFilePath(chosen));
    sqliteFileRadioButton->setChecked(true);
}

void ManageDatabaseDialog::selectBackupDirectory()
{
    const QString chosen =
        Dialogs::getExistingDirectory(this, tr("Open Directory"), backupPathEdit->text());
    // An empty result sets the default directory instead of keeping the shown one. The chosen path
    // is stored only together with the SQLite type.
    backupPathEdit->setText(chosen.isEmpty() ? defaultBackupPath() : chosen);
}

void ManageDatabaseDialog::storeSettings()
{
    {
        // The inner block ends the life of this object before the message box opens. Its
        // destructor writes pending changes out, so they do not wait until the user closes the
        // box.
        QSettings store = openStore();
        // Keys of the types not selected keep their stored values. Someone who changes to memory
        // and later back finds the same file, backup path and interval again.
        if (memoryRadioButton->isChecked()) {
            store.setValue(QStringLiteral("Database Type"), memoryType);
        } else if (sqliteFileRadioButton->isChecked()) {
            store.setValue(QStringLiteral("Database Type"), sqliteFileType);
            // The field can be empty when an empty path was stored; the default is then shown and
            // stored, so that an empty file name does not reach createConnection().
            if (databaseFileEdit->text().isEmpty())
                databaseFileEdit->setText(defaultDatabaseFile());
            store.setValue(QStringLiteral("SQLite File"), databaseFileEdit->text());
            store.setValue(QStringLiteral("BackupPath"), backupPathEdit->text());
            store.setValue(QStringLiteral("BackupIntervall"), backupIntervalSpinBox->value());
        } else if (mysqlRadioButton->isChecked()) {
            store.setValue(QStringLiteral("Database Type"), mysqlType);
            store.setValue(QStringLiteral("MySQL Host"), mysqlHostEdit->text());
            store.setValue(QStringLiteral("MySQL Database"), mysqlDatabaseEdit->text());
            store.setValue(QStringLiteral("MySQL User"), mysqlUserEdit->text());
        }
    }
    // Shown on every run, as nothing here compares old and new values. The open connection is left
    // alone; the new values take effect when createConnection() reads them.
    Dialogs::warning(nullptr, tr("Norvak"),
                     tr("You must restart Norvak if you changed the settings!"));
    writeSettings();
}
