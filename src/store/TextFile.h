#pragma once

#include <QString>

// One text file as the file writer takes it: its name in its folder, its
// whole text, and whether a UTF-8 byte-order mark goes in front.
struct TextFile {
    QString fileName;
    QString text;
    bool byteOrderMark = false;
};
