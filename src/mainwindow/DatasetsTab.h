#pragma once

#include <QObject>

class QPushButton;
class QTableWidget;
class QWidget;
class RefreshContext;
struct TabHost;

// The Datasets tab: the list of datasets, the buttons that create, import
// and copy them, and the editors of a dataset's cells.
class DatasetsTab : public QObject {
    Q_OBJECT

public:
    explicit DatasetsTab(TabHost& host, QObject* parent = nullptr);

    QWidget* page = nullptr;
    QPushButton* newDatasetButton = nullptr;
    QPushButton* importNorvakButton = nullptr;
    QPushButton* importOrvoButton = nullptr;
    QPushButton* importKurs42Button = nullptr;
    QPushButton* importLuPOButton = nullptr;
    QPushButton* importUntisButton = nullptr;
    QPushButton* duplicateButton = nullptr;
    QTableWidget* datasetsTable = nullptr;

    // The refresh step: lists every dataset, makes the first one current when
    // none is, and asks for a missing year name.
    void refresh(RefreshContext& context);
    // The dataset id of a row's ID cell; 0 when the cell holds no whole number.
    int datasetIdOfRow(int row) const;

public slots:
    void newDataset();
    void duplicate();
    void editDataset(int row, int column);

private:
    void buildPage();
    // The editors of the ID cell and of the Year and Comment cells.
    void deleteDatasetOfRow(int row);
    void editDatasetText(int row, int column);
    QString yearNamePrompt(int datasetId);

    TabHost& host;
};
