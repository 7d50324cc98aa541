#pragma once

#include <QProgressDialog>
#include <functional>

// The window-modal progress dialog of every long operation. It is shown at
// once, and each setValue lets the event loop run, which is how a click on
// Abort reaches the operation. Tests watch every value it takes (and may
// press Abort at a chosen one) through the observer.
class Progress {
public:
    Progress(const QString& title, const QString& label, const QString& cancelText, int maximum,
             QWidget* parent = nullptr);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Sets the value and processes pending events, also when the value does
    // not change (Qt itself skips them then).
    void setValue(int value);
    bool wasCanceled() const { return m_dialog.wasCanceled(); }
    // Paints the dialog at most that often a second while its value changes;
    // events, and so a click on Abort, are still processed at every value.
    void limitRepaints(int framesPerSecond);
    // Often enough for the bar to move smoothly.
    static constexpr int smoothFramesPerSecond = 30;
    QProgressDialog& dialog() { return m_dialog; }

    using Observer = std::function<void(QProgressDialog&)>;
    // Called after every setValue of every progress dialog; empty to remove.
    static void setObserver(Observer observer);

    // The window that a dialog created without a parent is modal over: the
    // main window while it exists, so that it takes no second action while
    // a long one runs.
    static void setDefaultParent(QWidget* window);

private:
    QProgressDialog m_dialog;
    qint64 m_frameMs = 0; // 0: every value is painted
    qint64 m_lastFrameMs = 0;

    void holdRepaintsBetweenFrames();
};
