/*
 * Keeps a window-modal progress dialog on screen for the lifetime of the object and shows it to
 * one process-wide observer after each setValue.
 */
#include "app/Progress.h"

#include <QCoreApplication>

namespace {
Progress::Observer observer;
}

Progress::Progress(const QString& title, const QString& label, const QString& cancelText,
                   int maximum, QWidget* parent)
    : m_dialog(label, cancelText, 0, maximum, parent)
{
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setWindowTitle(title);
    m_dialog.setMinimumDuration(0);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.show();
    QCoreApplication::processEvents();
}

Progress::~Progress()
{
    m_dialog.hide();
}

void Progress::setValue(int value)
{
    // QProgressDialog ignores an unchanged value, so events are processed here; otherwise a click
    // on Cancel would go unnoticed.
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
