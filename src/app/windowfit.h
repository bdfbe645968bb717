// Where a window goes on its screen: its designed size where that fits the screen's available
// area, else as much of the area as it needs, its content laid out smaller down to its least
// size and scrolling below that; and the one rule that decides it from what the window system
// reports, in the order it reports it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// What a window's content asks of its size, in logical pixels: design, the window at its
// designed size; least, the same around the content at its least size; scrollBars, the width
// of a vertical and the height of a horizontal scroll bar. scale is device pixels per logical
// pixel.
struct TWindowNeeds {
    QSize design;
    QSize least;
    QSize scrollBars;
    qreal scale = 1;
};

// The window (inside its frame) fitted to the area: frame, the frame's title bar and borders;
// area, the screen less its panels; both in logical pixels, with coordinates from the screen's
// top-left, where logical and device pixels meet. The whole frame lies inside the area in
// device pixels too. Without `at` the whole frame is centred in the area; with it, `at` is
// where the window stands now, kept where the designed size fits and moved no more than it
// takes to bring the whole frame into the area where it does not.
QRect FitWindowToArea(const TWindowNeeds& needs, QMargins frame, const QRect& area,
                      std::optional<QPoint> at = std::nullopt);

// What the window system has reported of a window at one moment, coordinates as above.
struct TWindowReport {
    QRect window;   // where the window stands, inside its frame
    QMargins frame; // its frame's margins: none until a window manager has framed it
    QRect area;     // its screen's available area
};

// What the placement has taken in of the reports so far.
struct TPlacement {
    std::vector<QPoint> known; // every place asked for or reported until the user moved it
    QRect target;              // the window's geometry that the last report called for
    QMargins frame;            // the last frame's margins that can be true
    bool placed = false;       // a report has shown the window at its target
    bool moved = false;        // the user has moved the window
    int asks = 0;              // how often the target has been asked for without being reached
};

// Takes in one report and answers the geometry the window is to be asked for, if any: the
// window fitted to the area, centred until the user moves it and kept where the user put it
// after that. The window system reports its own work as well as the user's: a place the
// program asked for or the window stood at before, reported late, and a place that comes with
// a new frame (a window manager framing the window) are never the user's move, nor is
// anything before the window has once stood where it was asked to be.
std::optional<QRect> PlaceWindow(TPlacement& placement, const TWindowReport& report,
                                 const TWindowNeeds& needs);
