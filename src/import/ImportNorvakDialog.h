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

public slots:
    void chooseDirectory();
    void importData();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readSettings();
    void writeSettings();
};
