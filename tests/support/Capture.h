#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Collects the debug log (qDebug, qWarning, ...) while it lives.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const;
    bool contains(const QString& text) const { return messages().contains(text); }
    void clear();
};

// Captures what the process writes to its standard output while it lives.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Everything written so far.
    QByteArray output();

private:
    QTemporaryFile m_file;
    int m_savedFd = -1;
};
