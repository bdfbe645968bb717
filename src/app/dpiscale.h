// Sizes that the windows are designed in at 96 dots per inch, scaled to the screen's
// logical resolution (rounded to the nearest, halves to even).
#pragma once

#include <QWidget>
#include <cmath>

inline int ScaledFrom96(const QWidget* w, int pixels) {
    return int(std::nearbyint(pixels * w->logicalDpiY() / 96.0));
}
