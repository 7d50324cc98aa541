/*
 * Diverts Qt's messages into one process-wide list and standard output into a temporary file, each
 * until the capturing object is destroyed.
 */
#include "support/Capture.h"

#include <QFile>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

namespace {

QStringList capturedMessages;
int captureDepth = 0;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages.append(message);
}

} // namespace

MessageCapture::MessageCapture()
{
    // Only the outermost capture swaps the handler; a nested one would save collect as the
    // previous handler.
    if (captureDepth++ == 0) {
        capturedMessages.clear();
        previousHandler = qInstallMessageHandler(collect);
    }
}

MessageCapture::~MessageCapture()
{
    if (--captureDepth == 0)
        qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::messages() const
{
    return capturedMessages;
}

void MessageCapture::clear()
{
    capturedMessages.clear();
}

StdoutCapture::StdoutCapture()
{
    m_file.open();
    // Text buffered earlier must still reach the old target.
    fflush(stdout);
    m_savedFd = dup(STDOUT_FILENO);
    dup2(m_file.handle(), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    // Buffered text must reach the file before the descriptor is restored.
    fflush(stdout);
    dup2(m_savedFd, STDOUT_FILENO);
    close(m_savedFd);
}

QByteArray StdoutCapture::output()
{
    fflush(stdout);
    QFile reader(m_file.fileName());
    reader.open(QIODevice::ReadOnly);
    return reader.readAll();
}
