/*
 * Registers an observer that copies a dialog's texts and maximum on first sight, then appends its
 * value on every call and cancels it at the chosen one.
 */
#include "support/ProgressWatch.h"

#include "seams/Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

ProgressWatch::ProgressWatch(int abortAtValue)
{
    Progress::setObserver([this, abortAtValue](QProgressDialog& dialog) {
        // The mark lives on the dialog, so a later dialog at the same address still gets its own
        // entry.
        if (!dialog.property("progressWatchSeen").toBool()) {
            dialog.setProperty("progressWatchSeen", true);
            Dialog seen;
            seen.title = dialog.windowTitle();
            if (auto* label = dialog.findChild<QLabel*>())
                seen.label = label->text();
            if (auto* button = dialog.findChild<QPushButton*>())
                seen.cancelText = button->text();
            seen.maximum = dialog.maximum();
            m_dialogs << seen;
        }
        m_dialogs.last().values << dialog.value();
        if (dialog.value() == abortAtValue && !dialog.wasCanceled())
            dialog.cancel();
    });
}

ProgressWatch::~ProgressWatch()
{
    // The observer captures this, so it must not outlive the object.
    Progress::setObserver({});
}
