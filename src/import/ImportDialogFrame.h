#pragma once

#include "import/ImportReading.h"
#include "settings/AppSettings.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog every import shares: an explanatory label, a choose button
// beside the path of the last choice, the log of the last import and Close.
// A choice runs one import at once: the format reads its input into a log
// and a statement list, and the new dataset and those statements form one
// transaction. The dialog stays open; every choice whose input holds data
// makes a further dataset.
class ImportDialogFrame : public QDialog {
    Q_OBJECT

public:
    QPushButton* chooseButton;
    QLineEdit* pathEdit;
    QPlainTextEdit* logEdit;
    QPushButton* closeButton;

    // Whatever closes the dialog (Close, the window's close control,
    // Escape) ends here and keeps its geometry.
    void done(int result) override;

public slots:
    // Imports what pathEdit names into a new dataset.
    void importData();

protected:
    struct Texts {
        QString label;
        QString title;
        QString chooseButton;
    };

    // context: the dialog's class, in whose context the frame's texts are
    // translated; geometry: where the dialog keeps its window geometry.
    ImportDialogFrame(QWidget* parent, const char* context, const Texts& texts,
                      QByteArray AppSettings::*geometry);

    // Shows the chosen path and imports it; a cancelled choice (the empty
    // path) imports nothing and makes no dataset.
    void importChoice(const QString& path);
    // Reads the input at path into the statements that fill dataset datasetId.
    virtual ImportReading readInput(int datasetId, const QString& path) = 0;

private:
    // A text of the frame, translated in the dialog's context.
    QString text(const char* source) const;

    const char* m_context;
    QByteArray AppSettings::*m_geometry;
};
