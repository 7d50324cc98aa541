/*
 * Weighs the channels into one brightness; (200, 200, 0) gives about 0.69, so its contrast colour
 * is black.
 */
#include "settings/ColorContrast.h"

double luma(const QColor& color)
{
    return (0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue()) / 255.0;
}

bool isDark(const QColor& color)
{
    return luma(color) < 0.5;
}

QColor contrastColor(const QColor& color)
{
    return isDark(color) ? QColor(255, 255, 255) : QColor(0, 0, 0);
}
