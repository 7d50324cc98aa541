#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

// One file being written beside its target. The target is replaced only by
// commit(); a file destroyed before that is discarded and the target stays as
// it was.
class StagedFile {
public:
    virtual ~StagedFile() = default;

    // False when the staged file could not be made; it then takes no bytes.
    virtual bool isOpen() const = 0;
    // Writes the bytes through to the staged file; false on a failure.
    virtual bool write(const QByteArray& bytes) = 0;
    // Puts the staged file in place of its target; false on a failure.
    virtual bool commit() = 0;
    // The reason of the last failure, as a code and as the system's text.
    virtual QFileDevice::FileError error() const = 0;
    virtual QString errorString() const = 0;
};

// The program's one way to write a file: whole or not at all, so that a
// killed program or a full disk leaves the earlier complete file. Tests
// install a writer of their own to make a write fail part-way.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    // A staged file for the path; see isOpen().
    virtual std::unique_ptr<StagedFile> stage(const QString& path) const;

    static const FileWriter& instance();
    // Installs a writer (not owned); nullptr restores the writer of the
    // file system.
    static void install(const FileWriter* writer);
};
