#pragma once

#include <QDialog>
#include <QSettings>
#include <utility>

// A settings dialog has a Close button and no Cancel: whatever closes it
// (the button, Escape, the window's close control) stores its values.
// QDialog routes the close control through reject(), and Escape and
// reject() never reach closeEvent, so every path is caught in done().
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent);

    void done(int result) override;

protected:
    // Runs once per close, while the dialog is still shown.
    virtual void storeSettings() = 0;

    // The program's settings store, opened for one function's use.
    static QSettings openStore();

    // A child widget that carries its member's name, so that it can be
    // found by name (tests, accessibility tools).
    template <class Widget, class... Args> Widget* create(const char* name, Args&&... args)
    {
        auto* widget = new Widget(std::forward<Args>(args)..., this);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
};
