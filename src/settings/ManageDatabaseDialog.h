#pragma once

#include "settings/SettingsDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Chooses where the database lives (memory, an SQLite file with its backup,
// or a MySQL server). The settings are written straight into the settings
// store and take effect at the next start.
class ManageDatabaseDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit ManageDatabaseDialog(QWidget* parent);

    static QString defaultDatabaseFile();
    static QString defaultBackupPath();
    // The path the dialog stores for a chosen file: the default for none,
    // and always ending in ".dat".
    static QString databaseFilePath(const QString& chosen);

public slots:
    void selectDatabaseFile();
    void selectBackupDirectory();

protected:
    void storeSettings() override;

private:
    void buildLayout();
    void readStoredSettings();
    void readSettings();
    void writeSettings();

    QRadioButton* memoryRadioButton;
    QRadioButton* sqliteFileRadioButton;
    QRadioButton* mysqlRadioButton;
    QLineEdit* databaseFileEdit;
    QLineEdit* backupPathEdit;
    QLineEdit* mysqlHostEdit;
    QLineEdit* mysqlDatabaseEdit;
    QLineEdit* mysqlUserEdit;
    QLabel* hostNameLabel;
    QLabel* databaseNameLabel;
    QLabel* userNameLabel;
    QSpinBox* backupIntervalSpinBox;
    QPushButton* selectFileButton;
    QPushButton* selectBackupDirectoryButton;
    QPushButton* closeButton;
};
