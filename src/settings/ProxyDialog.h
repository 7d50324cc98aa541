#pragma once

#include "settings/SettingsDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Edits the stored proxy settings, which the program installs at its next
// start; the password goes into the credential store, never into the
// settings store.
class ProxyDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit ProxyDialog(QWidget* parent);

protected:
    void storeSettings() override;

private:
    void buildLayout();
    void readStoredSettings();
    void storePassword();
    void readSettings();
    void writeSettings();

    QComboBox* proxyTypeComboBox;
    QLineEdit* proxyHostEdit;
    QLineEdit* proxyUserEdit;
    QLineEdit* proxyPasswordEdit;
    QSpinBox* proxyPortSpinBox;
    QPushButton* closeButton;
};
