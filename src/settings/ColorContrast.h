#pragma once

#include <QColor>

// Perceived brightness of an 8-bit colour, 0 (black) to 1 (white).
double luma(const QColor& color);
// A colour counts as dark when its luma is below one half.
bool isDark(const QColor& color);
// The text colour that stays readable on the given background: white on a
// dark colour, black on a light one.
QColor contrastColor(const QColor& color);
