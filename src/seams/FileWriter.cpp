/*
 * Writes a file through QSaveFile, which fills a temporary file and renames it over the target on
 * commit; callers take a writer from instance(), stage a path, check isOpen(), write and then
 * commit.
 */
#include "seams/FileWriter.h"

#include <QSaveFile>

namespace {

class SavedFile : public StagedFile {
public:
    // A failed open throws nothing; it shows in isOpen() and error().
    explicit SavedFile(const QString& path) : file(path) { file.open(QIODevice::WriteOnly); }

    bool isOpen() const override { return file.isOpen(); }
    // The flush makes a full disk show here, before any file is committed.
    bool write(const QByteArray& bytes) override
    {
        // A short or failed write (-1) skips the flush.
        return file.write(bytes) == bytes.size() && file.flush();
    }
    bool commit() override { return file.commit(); }
    QFileDevice::FileError error() const override { return file.error(); }
    QString errorString() const override { return file.errorString(); }

private:
    QSaveFile file;
};

const FileWriter* installedWriter = nullptr;

} // namespace

std::unique_ptr<StagedFile> FileWriter::stage(const QString& path) const
{
    return std::make_unique<SavedFile>(path);
}

const FileWriter& FileWriter::instance()
{
    static const FileWriter fileSystemWriter;
    return installedWriter ? *installedWriter : fileSystemWriter;
}

void FileWriter::install(const FileWriter* writer)
{
    installedWriter = writer;
}
