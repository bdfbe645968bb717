// Where a window goes on its screen: its designed size where that fits the screen's available
// area, else as much of the area as it needs, with its content scrolling.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

struct TWindowFit {
    QRect frame;          // the window's outer frame: title bar and borders included
    bool scrolls = false; // the designed frame does not fit, so the content scrolls
};

// designFrame: the outer frame at the designed size; area: the screen less its panels;
// scrollBars: the width of a vertical and the height of a horizontal scroll bar. Without
// `at` the frame is centred in the area (the first placing); with it, `at` is where the
// frame's top-left stands now, kept where the designed size fits and moved no more than it
// takes to bring the whole frame into the area where it does not.
TWindowFit FitWindowToArea(QSize designFrame, const QRect& area, QSize scrollBars,
                           std::optional<QPoint> at = std::nullopt);
