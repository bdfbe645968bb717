// Where a window goes on its screen: its designed size where that fits the screen's available
// area, else as much of the area as it needs, its content laid out smaller down to its least
// size and scrolling below that.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

struct TWindowFit {
    QRect frame;          // the window's outer frame: title bar and borders included
    bool designed = true; // the frame has the designed size
    bool scrolls = false; // the content does not fit even at its least size, so it scrolls
};

// design: the window inside its frame at the designed size; least: the same around the content
// at its least size; frame: the frame's title bar and borders; area: the screen less its
// panels; scrollBars: the width of a vertical and the height of a horizontal scroll bar. All
// of these are in logical pixels, with coordinates from the screen's top-left, where logical
// and device pixels meet; scale is device pixels per logical pixel, and the frame lies inside
// the area in device pixels too. Without `at` the whole frame is centred in the area; with
// it, `at` is where the frame's top-left stands now, kept where the designed size fits and
// moved no more than it takes to bring the whole frame into the area where it does not.
TWindowFit FitWindowToArea(QSize design, QSize least, QMargins frame, const QRect& area,
                           qreal scale, QSize scrollBars, std::optional<QPoint> at = std::nullopt);
