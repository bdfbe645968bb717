// Where a window goes on its screen (see windowfit.h).
#include "windowfit.h"

#include <algorithm>

TWindowFit FitWindowToArea(QSize designFrame, const QRect& area, QSize scrollBars,
                           std::optional<QPoint> at) {
    TWindowFit fit;
    QSize size = designFrame;
    bool across = designFrame.width() > area.width(); // a horizontal scroll bar
    bool down = designFrame.height() > area.height(); // a vertical one
    fit.scrolls = across || down;
    if (fit.scrolls) {
        // A scroll bar takes room from the other direction: the frame grows by it there, and
        // where the area has no room for that, the content scrolls that way too.
        for (int pass = 0; pass < 2; ++pass) {
            down =
                down || designFrame.height() + (across ? scrollBars.height() : 0) > area.height();
            across = across || designFrame.width() + (down ? scrollBars.width() : 0) > area.width();
        }
        size = QSize(
            std::min(designFrame.width() + (down ? scrollBars.width() : 0), area.width()),
            std::min(designFrame.height() + (across ? scrollBars.height() : 0), area.height()));
    }
    fit.frame = QRect(QPoint(0, 0), size);
    if (!at) {
        fit.frame.moveCenter(area.center());
    } else if (!fit.scrolls) {
        fit.frame.moveTopLeft(*at);
    } else {
        const auto within = [](int start, int low, int extent, int areaExtent) {
            return std::clamp(start, low, low + std::max(0, areaExtent - extent));
        };
        fit.frame.moveTopLeft(QPoint(within(at->x(), area.left(), size.width(), area.width()),
                                     within(at->y(), area.top(), size.height(), area.height())));
    }
    return fit;
}
