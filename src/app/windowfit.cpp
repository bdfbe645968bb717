// Where a window goes on its screen (see windowfit.h).
#include "windowfit.h"

#include <algorithm>

TWindowFit FitWindowToArea(QSize designFrame, QSize leastFrame, const QRect& area, QSize scrollBars,
                           std::optional<QPoint> at) {
    TWindowFit fit;
    QSize size = designFrame;
    fit.designed = designFrame.width() <= area.width() && designFrame.height() <= area.height();
    if (!fit.designed) {
        // A scroll bar takes room from the other direction: the frame grows by it there, and
        // where the area has no room for that, the content scrolls that way too.
        bool across = false, down = false;
        for (int pass = 0; pass < 3; ++pass) {
            across = leastFrame.width() + (down ? scrollBars.width() : 0) > area.width();
            down = leastFrame.height() + (across ? scrollBars.height() : 0) > area.height();
        }
        fit.scrolls = across || down;
        size = QSize(
            std::min(designFrame.width() + (down ? scrollBars.width() : 0), area.width()),
            std::min(designFrame.height() + (across ? scrollBars.height() : 0), area.height()));
    }
    fit.frame = QRect(QPoint(0, 0), size);
    if (!at) {
        fit.frame.moveCenter(area.center());
    } else if (fit.designed) {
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
