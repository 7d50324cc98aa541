/*
 * Wraps each file the base writer stages in a FailingFile, which passes calls on until the chosen
 * file exceeds its byte budget. The constructor installs the writer and the destructor installs a
 * null pointer, so such writers must not overlap.
 */
#include "support/FailingFileWriter.h"

namespace {

class FailingFile : public StagedFile {
public:
    FailingFile(std::unique_ptr<StagedFile> file, bool failing, qsizetype bytesBeforeFailure)
        : m_file(std::move(file)), m_failing(failing), m_bytesLeft(bytesBeforeFailure)
    {
    }

    bool isOpen() const override { return m_file->isOpen(); }
    bool write(const QByteArray& bytes) override
    {
        // With a budget of 10 bytes, writes of 6 and 4 both pass; of 6 and again 6, the second
        // stages its first 4 bytes and fails.
        if (!m_failing || bytes.size() <= m_bytesLeft) {
            m_bytesLeft -= bytes.size();
            return m_file->write(bytes);
        }
        // The staged file really holds the part, as a full disk leaves it.
        m_file->write(bytes.left(m_bytesLeft));
        m_failed = true;
        return false;
    }
    // After a failed write the wrapped file is not even asked to commit.
    bool commit() override { return !m_failed && m_file->commit(); }
    QFileDevice::FileError error() const override
    {
        return m_failed ? QFileDevice::ResourceError : m_file->error();
    }
    QString errorString() const override
    {
        return m_failed ? QStringLiteral("No space left on device") : m_file->errorString();
    }

private:
    std::unique_ptr<StagedFile> m_file;
    bool m_failing;
    qsizetype m_bytesLeft;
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
    // The count is raised before comparing, so a failingFile of 0 matches no file.
    return std::make_unique<FailingFile>(FileWriter::stage(path), ++m_staged == m_failingFile,
                                         m_bytesBeforeFailure);
}
