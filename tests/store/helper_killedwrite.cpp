// Writes a text file through the program's file writer and is killed in the
// middle of the write, as a program ended by the user or the system is: the
// first half of the text reaches the disk, then the process gets SIGKILL.
// Arguments: the directory and the file name.

#include "seams/FileWriter.h"
#include "store/DatabaseTools.h"

#include <QCoreApplication>

#include <csignal>

namespace {

class KilledFile : public StagedFile {
public:
    explicit KilledFile(std::unique_ptr<StagedFile> file) : m_file(std::move(file)) {}

    bool isOpen() const override { return m_file->isOpen(); }
    bool write(const QByteArray& bytes) override
    {
        m_file->write(bytes.left(bytes.size() / 2));
        std::raise(SIGKILL);
        return false;
    }
    bool commit() override { return m_file->commit(); }
    QFileDevice::FileError error() const override { return m_file->error(); }
    QString errorString() const override { return m_file->errorString(); }

private:
    std::unique_ptr<StagedFile> m_file;
};

class KillingWriter : public FileWriter {
public:
    std::unique_ptr<StagedFile> stage(const QString& path) const override
    {
        return std::make_unique<KilledFile>(FileWriter::stage(path));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const KillingWriter writer;
    FileWriter::install(&writer);
    QString log;
    bool error = false;
    DatabaseTools::writeFile(arguments.value(1), arguments.value(2), QString(100000, 'n'), false,
                             log, &error);
    return 0;
}
