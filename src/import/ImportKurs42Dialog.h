#pragma once

#include "import/ImportDialogFrame.h"

// Imports one new dataset from the text files that Kurs42 writes when it
// exports a blocking into a directory.
class ImportKurs42Dialog : public ImportDialogFrame {
    Q_OBJECT

public:
    explicit ImportKurs42Dialog(QWidget* parent = nullptr);

public slots:
    void chooseDirectory();

private:
    ImportReading readInput(int datasetId, const QString& directory) override;
};
