#pragma once

#include "seams/FileWriter.h"

// The file system's writer, but one file's write fails part-way as on a full
// disk: the failing file (counted from 1 over every file staged while this
// writer is installed) receives its first bytes, then the write fails with
// Qt's resource error. Installed for its lifetime.
class FailingFileWriter : public FileWriter {
public:
    FailingFileWriter(int failingFile, qsizetype bytesBeforeFailure);
    ~FailingFileWriter() override;
    FailingFileWriter(const FailingFileWriter&) = delete;
    FailingFileWriter& operator=(const FailingFileWriter&) = delete;

    std::unique_ptr<StagedFile> stage(const QString& path) const override;

    // The files staged so far, opened or not.
    int stagedFiles() const { return m_staged; }

private:
    int m_failingFile;
    qsizetype m_bytesBeforeFailure;
    mutable int m_staged = 0;
};
