#pragma once

#include "examples/ExampleGenerator.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

// Asks for the size of a random example dataset and generates it. A
// completed generation closes the dialog; a refused or aborted one leaves it
// open for another try.
class ExampleGeneratorDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExampleGeneratorDialog(QWidget* parent = nullptr);

    // The numbers as the spin boxes and check boxes hold them.
    ExampleRequest request() const;

    QSpinBox* studentsSpinBox;
    QSpinBox* compulsorySpinBox;
    QSpinBox* strictSelectedSpinBox;
    QSpinBox* strictAvailableSpinBox;
    QCheckBox* strictPopularityCheckBox;
    QSpinBox* looseMinimumSpinBox;
    QSpinBox* looseMaximumSpinBox;
    QSpinBox* looseAvailableSpinBox;
    QCheckBox* loosePopularityCheckBox;
    QSpinBox* extraSelectedSpinBox;
    QSpinBox* extraAvailableSpinBox;
    QCheckBox* extraPopularityCheckBox;
    QPushButton* generateExampleButton;
    QPushButton* closeButton;

    // Whatever closes the dialog (Close, the window's close control,
    // Escape, a completed generation) ends here and keeps its geometry.
    void done(int result) override;

public slots:
    void generateExample();
    void strictSelectedChanged(int value);
    void strictAvailableChanged(int value);
    void looseMinimumChanged(int value);
    void looseMaximumChanged(int value);
    void looseAvailableChanged(int value);
    void extraSelectedChanged(int value);
    void extraAvailableChanged(int value);

private:
    QSpinBox* spinBox(int minimum, int maximum, int value, int step, const QString& prefix);
    QCheckBox* popularityCheckBox();
    void buildLayout();
    void connectRules();
    void readSettings();
    void writeSettings();
};
