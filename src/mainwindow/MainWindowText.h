#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's texts are translated in the context "QMainWindow".
inline QString mainWindowText(const char* text)
{
    return QCoreApplication::translate("QMainWindow", text);
}
