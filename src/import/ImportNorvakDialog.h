#pragma once

#include "import/ImportDialogFrame.h"

// Imports one new dataset from a directory of Norvak's own csv files. The
// dialog stays open: every chosen directory becomes a further dataset.
class ImportNorvakDialog : public ImportDialogFrame {
    Q_OBJECT

public:
    explicit ImportNorvakDialog(QWidget* parent = nullptr);

public slots:
    void chooseDirectory();

private:
    ImportReading readInput(int datasetId, const QString& directory) override;
};
