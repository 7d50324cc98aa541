#pragma once

#include "import/ImportDialogFrame.h"

// Imports the course elections of one year from the file "GPU015.TXT" that
// Untis exports; the user picks the year among those the file holds.
class ImportUntisDialog : public ImportDialogFrame {
    Q_OBJECT

public:
    explicit ImportUntisDialog(QWidget* parent = nullptr);

public slots:
    void chooseDirectory();

private:
    ImportReading readInput(int datasetId, const QString& directory) override;
};
