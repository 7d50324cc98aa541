#pragma once

#include "import/ImportDialogFrame.h"

// Imports one new dataset from an activities csv file laid out as the
// timetabling program Orvo's. The dialog stays open: every chosen file
// becomes a further dataset.
class ImportOrvoDialog : public ImportDialogFrame {
    Q_OBJECT

public:
    explicit ImportOrvoDialog(QWidget* parent = nullptr);

public slots:
    void chooseFile();

private:
    ImportReading readInput(int datasetId, const QString& path) override;
};
