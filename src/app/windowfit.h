// Where a window goes on its screen: its designed size where that fits the screen's available
// area, else as much of the area as it needs, its content laid out smaller down to its least
// size and scrolling below that.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

struct TWindowFit {
    QRect frame;          // the window's outer frame: title bar and borders included
    bool designed = true; // the frame has the designed size
    bool scrolls = false; // the content does not fit even at its least size, so it scrolls
};

// designFrame: the outer frame at the designed size; leastFrame: the outer frame around the
// content at its least size; area: the screen less its panels; scrollBars: the width of a
// vertical and the height of a horizontal scroll bar. Without `at` the frame is centred in
// the area (the first placing); with it, `at` is where the frame's top-left stands now, kept
// where the designed size fits and moved no more than it takes to bring the whole frame
// into the area where it does not.
TWindowFit FitWindowToArea(QSize designFrame, QSize leastFrame, const QRect& area, QSize scrollBars,
                           std::optional<QPoint> at = std::nullopt);
