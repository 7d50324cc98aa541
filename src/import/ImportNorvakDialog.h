#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Imports one new dataset from a directory of Norvak's own csv files. The
// dialog stays open: every chosen directory becomes a further dataset.
class ImportNorvakDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportNorvakDialog(QWidget* parent = nullptr);

    QPushButton* chooseButton;
    QLineEdit* pathEdit;
    QPlainTextEdit* logEdit;
    QPushButton* closeButton;

    // Whatever closes the dialog (Close, the window's close control,
    // Escape) ends here and keeps its geometry.
    void done(int result) override;

public slots:
    void chooseDirectory();
    void importData();

private:
    void readSettings();
    void writeSettings();
};
