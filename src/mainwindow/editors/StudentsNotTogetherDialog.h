#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

// Chooses, for one student of a dataset, the students who must not share a
// course with him: every other student is listed, those paired with him
// already are selected, and Accept stores exactly the selection.
class StudentsNotTogetherDialog : public QDialog {
    Q_OBJECT

public:
    StudentsNotTogetherDialog(QWidget* parent, int datasetId, const QString& lastName,
                              const QString& firstName, const QString& birthday);

    // Every way of closing keeps the window geometry (Escape and reject()
    // never reach closeEvent).
    void done(int result) override;

    const int datasetId;
    const QString lastName;
    const QString firstName;
    const QString birthday;
    QTableWidget* table = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* abortButton = nullptr;

public slots:
    // Stores the selection and closes the dialog.
    void saveSelection();

private:
    void fillTable(QString& log);
};
