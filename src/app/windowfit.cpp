// Where a window goes on its screen (see windowfit.h).
#include "windowfit.h"

#include <algorithm>
#include <cmath>

namespace {

// At a scale other than 1 a logical length stands for a device length only within a step: the
// toolkit rounds each device length to the nearest logical pixel. The frame is fitted to the
// fewest device pixels the area can have and the most its margins can have, so that it stays
// on the screen whichever they are. A device length exactly halfway between two logical ones,
// which the toolkit rounds up, is not taken for the area's: screens and their panels are not
// an odd number of pixels at 200 %. kProductSlack is what floating point may take from or add
// to a product that is exact.
constexpr double kProductSlack = 1e-6;

int FewestDevicePixels(int logical, qreal scale) {
    return std::max(0, int(std::floor((logical - 0.5) * scale + kProductSlack)) + 1);
}

int MostDevicePixels(int logical, qreal scale) {
    return int(std::ceil((logical + 0.5) * scale - kProductSlack)) - 1;
}

// Where the toolkit puts a window's edge, or how long it makes a window, in device pixels.
int DevicePixels(int logical, qreal scale) {
    return int(std::lround(logical * scale));
}

// The area and the frame's margins along one direction.
struct TAxis {
    int start, extent; // the area's
    int before, after; // the frame's margins
    bool framed;       // the window has a frame at all
    qreal scale;

    // A margin's device pixels; a window without any frame has none, at any scale.
    int margin(int logical) const { return framed ? MostDevicePixels(logical, scale) : 0; }

    // Where a window (inside its frame) can start and where its frame must end, in device
    // pixels; an area that starts at the screen's edge starts there exactly.
    int lowest() const {
        return (start == 0 ? 0 : MostDevicePixels(start, scale)) + margin(before);
    }
    int end() const {
        return FewestDevicePixels(start, scale) + FewestDevicePixels(extent, scale) - margin(after);
    }
    // The first logical position where a window can start.
    int first() const {
        int window = int(std::floor(lowest() / scale));
        while (DevicePixels(window, scale) < lowest())
            ++window;
        return window;
    }
    // The longest window whose frame fits, standing at the first position.
    int room() const {
        const int free = end() - DevicePixels(first(), scale);
        int length = int(std::floor(free / scale + kProductSlack));
        while (length > 0 && DevicePixels(length, scale) > free)
            --length;
        return std::max(0, length);
    }
    // The frame's logical start for a window of that length that stands as near the device
    // pixel `target` as the area allows.
    int place(int length, int target) const {
        const int high = end() - DevicePixels(length, scale);
        const int low = first();
        int window =
            std::clamp(int(std::lround(target / scale)), low, std::max(low, int(high / scale) + 1));
        while (window > low && DevicePixels(window, scale) > high)
            --window;
        return window - before;
    }
    int centre(int length) const {
        return place(length, (lowest() + end() - DevicePixels(length, scale)) / 2);
    }
    int within(int length, int frameAt) const {
        return place(length, DevicePixels(frameAt + before, scale));
    }
};

} // namespace

TWindowFit FitWindowToArea(QSize design, QSize least, QMargins frame, const QRect& area,
                           qreal scale, QSize scrollBars, std::optional<QPoint> at) {
    const bool framed = !frame.isNull();
    const TAxis across{area.left(), area.width(), frame.left(), frame.right(), framed, scale};
    const TAxis down{area.top(), area.height(), frame.top(), frame.bottom(), framed, scale};
    const QSize room(across.room(), down.room());
    TWindowFit fit;
    QSize size = design;
    fit.designed = design.width() <= room.width() && design.height() <= room.height();
    if (!fit.designed) {
        // A scroll bar takes room from the other direction: the window grows by it there as far
        // as the area allows. Past that the content scrolls that way too, which its scroll area
        // sees to.
        const bool scrollsDown = least.height() > room.height();
        const bool scrollsAcross = least.width() > room.width();
        fit.scrolls = scrollsDown || scrollsAcross;
        size = QSize(
            std::min(design.width() + (scrollsDown ? scrollBars.width() : 0), room.width()),
            std::min(design.height() + (scrollsAcross ? scrollBars.height() : 0), room.height()));
    }
    QPoint topLeft;
    if (!at)
        topLeft = QPoint(across.centre(size.width()), down.centre(size.height()));
    else if (fit.designed)
        topLeft = *at;
    else
        topLeft = QPoint(across.within(size.width(), at->x()), down.within(size.height(), at->y()));
    fit.frame = QRect(topLeft, size.grownBy(frame));
    return fit;
}
