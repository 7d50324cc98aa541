#pragma once

#include <QString>

// The year name as one folder name: "/" and "\" become "_", and "." or ".."
// become "_", so that the folder stays inside its format's folder.
QString exportFolderYear(const QString& yearName);

// The folders of the four export formats for one run.
struct ExportFolders {
    QString orvo;
    QString kurs42;
    QString norvakCsv;
    QString norvakText;
};
ExportFolders exportFolders(const QString& exportDirectory, const QString& yearName);
