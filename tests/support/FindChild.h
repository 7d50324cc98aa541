#pragma once

#include <QObject>
#include <QString>

// The child widget of the given type and object name; a missing one ends
// the test process with its name, rather than with a null dereference.
template <class Widget> Widget* child(QObject& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no child \"%s\" of the expected type", name);
    return widget;
}
