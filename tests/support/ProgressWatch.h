#pragma once

#include <QList>
#include <QString>

// Watches every progress dialog while it lives: records each dialog's title,
// range and values, and presses Abort when a dialog reaches a chosen value.
class ProgressWatch {
public:
    // abortAtValue -1: never press Abort.
    explicit ProgressWatch(int abortAtValue = -1);
    ~ProgressWatch();
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

    struct Dialog {
        QString title;
        QString label;
        QString cancelText;
        int maximum = 0;
        QList<int> values; // as set, in order
    };
    // One entry per dialog seen, in order.
    const QList<Dialog>& dialogs() const { return m_dialogs; }

private:
    QList<Dialog> m_dialogs;
};
