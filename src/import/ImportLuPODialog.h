#pragma once

#include "import/ImportDialogFrame.h"

// Imports one new dataset from the students and elections file that the
// planning program LuPO exports for SchILD. The dialog stays open: every
// chosen file becomes a further dataset.
class ImportLuPODialog : public ImportDialogFrame {
    Q_OBJECT

public:
    explicit ImportLuPODialog(QWidget* parent = nullptr);

public slots:
    void chooseFile();

private:
    ImportReading readInput(int datasetId, const QString& path) override;
};
