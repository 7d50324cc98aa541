#include "support/FailingFileWriter.h"

namespace {

class FailingFile : public StagedFile {
public:
    FailingFile(std::unique_ptr<StagedFile> file, qsizetype bytesBeforeFailure)
        : m_file(std::move(file)), m_bytesBeforeFailure(bytesBeforeFailure)
    {
    }

    bool write(const QByteArray& bytes) override
    {
        if (bytes.size() <= m_bytesBeforeFailure)
            return m_file->write(bytes);
        // The staged file really holds the part, as a full disk leaves it.
        m_file->write(bytes.left(m_bytesBeforeFailure));
        m_failed = true;
        return false;
    }
    bool commit() override { return !m_failed && m_file->commit(); }
    QFileDevice::FileError error() const override
    {
        return m_failed ? QFileDevice::ResourceError : m_file->error();
    }

private:
    std::unique_ptr<StagedFile> m_file;
    qsizetype m_bytesBeforeFailure;
    bool m_failed = false;
};

} // namespace

FailingFileWriter::FailingFileWriter(int failingFile, qsizetype bytesBeforeFailure)
    : m_failingFile(failingFile), m_bytesBeforeFailure(bytesBeforeFailure)
{
    FileWriter::install(this);
}

FailingFileWriter::~FailingFileWriter()
{
    FileWriter::install(nullptr);
}

std::unique_ptr<StagedFile> FailingFileWriter::stage(const QString& path) const
{
    std::unique_ptr<StagedFile> file = FileWriter::stage(path);
    if (!file || ++m_staged != m_failingFile)
        return file;
    return std::make_unique<FailingFile>(std::move(file), m_bytesBeforeFailure);
}
