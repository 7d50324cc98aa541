#include "seams/Progress.h"

#include "seams/Clock.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
Progress::Observer observer;
QPointer<QWidget> defaultParent;
} // namespace

Progress::Progress(const QString& title, const QString& label, const QString& cancelText,
                   int maximum, QWidget* parent)
    : m_dialog(label, cancelText, 0, maximum, parent ? parent : defaultParent.data())
{
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setWindowTitle(title);
    m_dialog.setMinimumDuration(0);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    // Shown this way the dialog counts as shown for its own bookkeeping, so
    // that already its first value lets the event loop run; after a plain
    // show() Qt processes no events for the first value or two.
    QMetaObject::invokeMethod(&m_dialog, "forceShow");
    QCoreApplication::processEvents();
}

Progress::~Progress()
{
    m_dialog.hide();
}

void Progress::limitRepaints(int framesPerSecond)
{
    m_frameMs = 1000 / framesPerSecond;
    m_lastFrameMs = Clock::instance().monotonicMs();
}

void Progress::holdRepaintsBetweenFrames()
{
    const qint64 now = Clock::instance().monotonicMs();
    const bool frameDue = now - m_lastFrameMs >= m_frameMs;
    if (frameDue)
        m_lastFrameMs = now;
    if (m_dialog.updatesEnabled() != frameDue)
        m_dialog.setUpdatesEnabled(frameDue);
}

void Progress::setValue(int value)
{
    if (m_frameMs > 0)
        holdRepaintsBetweenFrames();
    if (m_dialog.value() == value)
        QCoreApplication::processEvents();
    else
        m_dialog.setValue(value);
    if (observer)
        observer(m_dialog);
}

void Progress::setObserver(Observer newObserver)
{
    observer = std::move(newObserver);
}

void Progress::setDefaultParent(QWidget* window)
{
    defaultParent = window;
}
