#pragma once

#include "settings/SettingsDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Sets the highlight colours of the main window's tables in the settings
// record; the tables use them from their next rebuild on.
class GuiColorsDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit GuiColorsDialog(QWidget* parent);

public slots:
    void updateLabels();

protected:
    void storeSettings() override;

private:
    void readSettings();
    void writeSettings();
    QSpinBox* createIntensitySpinBox(const char* name, const QString& prefix);
    QLabel* createSampleLabel(const char* name);

    QSpinBox* redSpinBox;
    QSpinBox* yellowSpinBox;
    QSpinBox* greenSpinBox;
    QLabel* colorsInfoLabel;
    QLabel* redTextSampleLabel;
    QLabel* redFillSampleLabel;
    QLabel* yellowTextSampleLabel;
    QLabel* yellowFillSampleLabel;
    QLabel* greenTextSampleLabel;
    QLabel* greenFillSampleLabel;
    QCheckBox* blackAndWhiteCheckBox;
    QPushButton* closeButton;
};
