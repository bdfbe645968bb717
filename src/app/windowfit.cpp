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

// The area and the frame's margins along one direction. The names say which values are
// logical pixels and which device pixels.
struct TAxis {
    int areaStartLogical, areaLengthLogical;
    int marginBeforeLogical, marginAfterLogical;
    bool framed; // the window has a frame at all
    qreal scale;

    // A margin's device pixels; a window without any frame has none, at any scale.
    int marginDevice(int logical) const { return framed ? MostDevicePixels(logical, scale) : 0; }

    // Where a window (inside its frame) can start and where its frame must end; an area that
    // starts at the screen's edge starts there exactly.
    int lowestDevice() const {
        return (areaStartLogical == 0 ? 0 : MostDevicePixels(areaStartLogical, scale)) +
               marginDevice(marginBeforeLogical);
    }
    int endDevice() const {
        return FewestDevicePixels(areaStartLogical, scale) +
               FewestDevicePixels(areaLengthLogical, scale) - marginDevice(marginAfterLogical);
    }
    // The first position where a window can start.
    int firstLogical() const {
        int window = int(std::floor(lowestDevice() / scale));
        while (DevicePixels(window, scale) < lowestDevice())
            ++window;
        return window;
    }
    // The longest window whose frame fits, standing at the first position.
    int roomLogical() const {
        const int free = endDevice() - DevicePixels(firstLogical(), scale);
        int length = int(std::floor(free / scale + kProductSlack));
        while (length > 0 && DevicePixels(length, scale) > free)
            --length;
        return std::max(0, length);
    }
    // The window's start for a window of that length that stands as near the device pixel
    // `targetDevice` as the area allows.
    int placeLogical(int lengthLogical, int targetDevice) const {
        const int highDevice = endDevice() - DevicePixels(lengthLogical, scale);
        const int low = firstLogical();
        int window = std::clamp(int(std::lround(targetDevice / scale)), low,
                                std::max(low, int(highDevice / scale) + 1));
        while (window > low && DevicePixels(window, scale) > highDevice)
            --window;
        return window;
    }
    int centreLogical(int lengthLogical) const {
        return placeLogical(
            lengthLogical, (lowestDevice() + endDevice() - DevicePixels(lengthLogical, scale)) / 2);
    }
    int withinLogical(int lengthLogical, int windowAtLogical) const {
        return placeLogical(lengthLogical, DevicePixels(windowAtLogical, scale));
    }
};

// Margins below zero come from a frame that the window manager is still building (the
// toolkit measures them from the frame window's geometry of that moment): they are none that
// a frame can have.
bool CanBeTrue(QMargins frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// How often one target is asked for while reports show the window elsewhere: enough for the
// reports of the places asked for before it, which arrive late, and not so many that the
// program fights a window manager that keeps the window somewhere else.
constexpr int kMostAsks = 6;

} // namespace

QRect FitWindowToArea(const TWindowNeeds& needs, QMargins frame, const QRect& area,
                      std::optional<QPoint> at) {
    const bool framed = !frame.isNull();
    const TAxis across{area.left(), area.width(), frame.left(), frame.right(), framed, needs.scale};
    const TAxis down{area.top(), area.height(), frame.top(), frame.bottom(), framed, needs.scale};
    const QSize room(across.roomLogical(), down.roomLogical());
    QSize size = needs.design;
    const bool designed =
        needs.design.width() <= room.width() && needs.design.height() <= room.height();
    if (!designed) {
        // A scroll bar takes room from the other direction: the window grows by it there as far
        // as the area allows. Past that the content scrolls that way too, which its scroll area
        // sees to.
        const bool scrollsDown = needs.least.height() > room.height();
        const bool scrollsAcross = needs.least.width() > room.width();
        size =
            QSize(std::min(needs.design.width() + (scrollsDown ? needs.scrollBars.width() : 0),
                           room.width()),
                  std::min(needs.design.height() + (scrollsAcross ? needs.scrollBars.height() : 0),
                           room.height()));
    }
    QPoint topLeft;
    if (!at)
        topLeft = QPoint(across.centreLogical(size.width()), down.centreLogical(size.height()));
    else if (designed)
        topLeft = *at;
    else
        topLeft = QPoint(across.withinLogical(size.width(), at->x()),
                         down.withinLogical(size.height(), at->y()));
    return QRect(topLeft, size);
}

std::optional<QRect> PlaceWindow(TPlacement& placement, const TWindowReport& report,
                                 const TWindowNeeds& needs) {
    TPlacement& p = placement;
    const QMargins frame = CanBeTrue(report.frame) ? report.frame : p.frame;
    const bool framing = frame != p.frame;
    p.frame = frame;
    const QPoint at = report.window.topLeft();
    // A window manager keeps either the window or its frame where the window was asked to be,
    // and may report its own place of the window again after the window stood elsewhere: a
    // user's drag brings places never seen before.
    const QPoint frameOffset(frame.left(), frame.top());
    const bool known = std::any_of(p.known.begin(), p.known.end(), [&](QPoint place) {
        return at == place || at == place + frameOffset;
    });
    if (p.placed && !framing && !known)
        p.moved = true;
    if (!p.moved && !known)
        p.known.push_back(at);
    const QRect target =
        FitWindowToArea(needs, frame, report.area, p.moved ? std::optional(at) : std::nullopt);
    if (target != p.target) {
        p.target = target;
        if (!p.moved)
            p.known.push_back(target.topLeft());
        p.placed = false;
        p.asks = 0;
    }
    if (report.window == target) {
        p.placed = true;
        p.asks = 0;
        return std::nullopt;
    }
    if (p.asks == kMostAsks)
        return std::nullopt;
    ++p.asks;
    return target;
}
