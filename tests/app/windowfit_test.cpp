// Where a window goes on its screen: the designed size centred where it fits, else within
// the available area, its content laid out smaller and scrolling below its least size; the
// whole frame on the screen in device pixels at any scale; and the placement decided from the
// window system's reports in the orders that window managers send them.
#include "app/windowfit.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// About the main window at 96 dpi, designed and least, and the scroll bars beside it.
const QSize kDesign(956, 750);
const QSize kLeast(735, 665);
const QSize kScrollBars(15, 16);

struct TFitCase {
    const char* name;
    QRect area;
    std::optional<QPoint> at; // where the window stands now; none for the first placing
    QRect window;             // inside its frame
    QMargins margins = {};    // the frame's title bar and borders
    qreal scale = 1;          // device pixels per logical pixel
};

void PrintTo(const TFitCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFitTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(WindowFitTest, PlacesTheFrameInTheArea) {
    const TFitCase& c = GetParam();
    const QRect window = FitWindowToArea(TWindowNeeds{kDesign, kLeast, kScrollBars, c.scale},
                                         c.margins, c.area, c.at);
    EXPECT_EQ(window, c.window);
    if (!c.at) {
        EXPECT_TRUE(c.area.contains(window.marginsAdded(c.margins)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitTest,
    ::testing::Values(
        // Where it fits: the designed size, centred as the area's centre falls.
        TFitCase{"desktop", QRect(0, 0, 1920, 1080), {}, QRect(482, 165, 956, 750)},
        TFitCase{"exactly", QRect(10, 20, 956, 750), {}, QRect(10, 20, 956, 750)},
        TFitCase{
            "second screen with a panel", QRect(1920, 0, 1366, 768), {}, QRect(2125, 9, 956, 750)},
        // Once placed, it stays where it is while it fits, even partly off the area.
        TFitCase{"moved", QRect(0, 0, 1920, 1080), QPoint(-40, 500), QRect(-40, 500, 956, 750)},
        // Too tall, or too wide, for the designed size: the area's room that way.
        TFitCase{"laptop at 150 %", QRect(0, 0, 1280, 720), {}, QRect(162, 0, 956, 720)},
        TFitCase{"panel at the top", QRect(0, 32, 1366, 736), {}, QRect(205, 32, 956, 736)},
        TFitCase{"narrow", QRect(0, 0, 900, 1000), {}, QRect(0, 125, 900, 750)},
        // Too small for the least size: it scrolls, and grows by the scroll bar across.
        TFitCase{"laptop at 200 %", QRect(0, 0, 960, 540), {}, QRect(0, 0, 960, 540)},
        TFitCase{"tall and narrow", QRect(0, 0, 700, 1000), {}, QRect(0, 117, 700, 766)},
        // Too short for the least size: it grows by the scroll bar beside the content.
        TFitCase{"short", QRect(0, 0, 1200, 600), {}, QRect(114, 0, 971, 600)},
        // No room for the scroll bar below the content: the area's height, not more.
        TFitCase{
            "narrow, no room for the bar below", QRect(0, 0, 700, 760), {}, QRect(0, 0, 700, 760)},
        TFitCase{"both", QRect(5, 5, 640, 480), {}, QRect(5, 5, 640, 480)},
        // Placed again while it is not at the designed size: moved only as far as it takes
        // to lie in the area.
        TFitCase{"kept across", QRect(0, 0, 1280, 720), QPoint(300, 0), QRect(300, 0, 956, 720)},
        TFitCase{"brought back", QRect(0, 0, 1280, 720), QPoint(400, -13), QRect(324, 0, 956, 720)},
        // Framed by a window manager: the whole frame centred, title bar included.
        TFitCase{"framed",
                 QRect(0, 0, 1920, 1080),
                 {},
                 QRect(482, 174, 956, 750),
                 QMargins(1, 20, 1, 1)},
        // At other scales the frame stays inside the area in device pixels as the toolkit
        // rounds them: 1366 by 768 device pixels at 150 % are 911 by 512 logical ones, and a
        // window 911 wide would be 1367 device pixels wide.
        TFitCase{"1366 by 768 at 150 %", QRect(0, 0, 911, 512), {}, QRect(0, 0, 910, 512), {}, 1.5},
        // 1280 by 800 at 300 %: 427 by 267 logical pixels, which would be 1281 by 801.
        TFitCase{"1280 by 800 at 300 %", QRect(0, 0, 427, 267), {}, QRect(0, 0, 426, 266), {}, 3},
        // 800 by 600 at 300 % under a window manager whose borders are 1 device pixel and its
        // title bar 20: logical margins 0 and 7, standing for up to 1 and 22 device pixels.
        TFitCase{"800 by 600 at 300 %, framed",
                 QRect(0, 0, 267, 200),
                 {},
                 QRect(1, 8, 265, 191),
                 QMargins(0, 7, 0, 0),
                 3},
        // 1920 by 1080 at 200 %: the whole of the 960 by 540 logical pixels.
        TFitCase{
            "1920 by 1080 at 200 %", QRect(0, 0, 960, 540), {}, QRect(0, 0, 960, 540), {}, 2}));

// The placement over the reports of a start, as window managers send them (recorded from
// openbox, fluxbox and icewm on a 1366 by 768 screen, the main window at its designed size):
// each report and what the program asks for in answer, if anything.
const TWindowNeeds kNeeds{QSize(952, 746), QSize(735, 665), kScrollBars, 1};
const QRect kScreen(0, 0, 1366, 768);
const QMargins kUnframed;
const QMargins kOpenbox(1, 20, 1, 1);
const QMargins kIcewm(5, 24, 5, 5);
const QSize kSize(952, 746);
// Centred without a frame, and with openbox's.
const QRect kBare(QPoint(207, 11), kSize);
const QRect kFramed(QPoint(207, 20), kSize);

struct TStep {
    TWindowReport report;
    std::optional<QRect> answer;
};

struct TPlaceCase {
    const char* name;
    std::vector<TStep> steps;
    bool moved = false; // whether the placement takes the user to have moved the window
};

void PrintTo(const TPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

TStep Report(QRect window, QMargins frame, std::optional<QRect> answer, QRect area = kScreen) {
    return TStep{TWindowReport{window, frame, area}, answer};
}

// The toolkit's geometry of a window not shown yet: at the origin, its designed size.
const QRect kUnshown(QPoint(0, 0), kSize);

class PlacementTest : public ::testing::TestWithParam<TPlaceCase> {};

TEST_P(PlacementTest, AnswersEachReport) {
    const TPlaceCase& c = GetParam();
    TPlacement placement;
    for (size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(PlaceWindow(placement, c.steps[i].report, kNeeds), c.steps[i].answer)
            << "report " << i;
    EXPECT_EQ(placement.moved, c.moved);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PlacementTest,
    ::testing::Values(
        // openbox: while it builds the frame the toolkit measures margins below zero (from a
        // frame window 1 pixel square) and places the window at the origin; the real margins
        // follow, and the places asked for before are reported late.
        TPlaceCase{"openbox, frame being built",
                   {Report(kUnshown, kUnframed, kBare),
                    Report(kUnshown, QMargins(0, 0, -951, -745), kBare),
                    Report(kBare, kOpenbox, kFramed), Report(kBare, kOpenbox, kFramed),
                    Report(kFramed, kOpenbox, {}), Report(kFramed, kOpenbox, {})}},
        // openbox, measured once the frame has its size but the window not its place in it.
        TPlaceCase{"openbox, margins measured too early",
                   {Report(kUnshown, kUnframed, kBare),
                    Report(kUnshown, QMargins(0, 0, 2, 21), QRect(QPoint(206, 0), kSize)),
                    Report(kBare, kOpenbox, kFramed),
                    Report(QRect(QPoint(206, 0), kSize), kOpenbox, kFramed),
                    Report(kBare, kOpenbox, kFramed), Report(kFramed, kOpenbox, {})}},
        // Framed before the first placement: the first report has the frame.
        TPlaceCase{"framed before the first placement",
                   {Report(kUnshown, kOpenbox, kFramed), Report(kFramed, kOpenbox, {})}},
        // The margins come before the geometry, and the manager puts the frame where the
        // window was asked to be.
        TPlaceCase{"margins before the geometry",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kOpenbox, kFramed),
                    Report(kBare.translated(1, 20), kOpenbox, kFramed),
                    Report(kFramed, kOpenbox, {})}},
        TPlaceCase{"a geometry reported twice",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kUnframed, {}),
                    Report(kBare, kUnframed, {}), Report(kBare, kOpenbox, kFramed),
                    Report(kFramed, kOpenbox, {}), Report(kFramed, kOpenbox, {})}},
        // fluxbox frames the window at its own place after the window stood where it was
        // asked to be, above a toolbar of 20 pixels.
        TPlaceCase{"fluxbox, framed at its own place",
                   {Report(kUnshown, kUnframed, QRect(207, 1, 952, 746), QRect(0, 0, 1366, 748)),
                    Report(QRect(207, 1, 952, 746), kUnframed, {}, QRect(0, 0, 1366, 748)),
                    Report(QRect(1, 1, 952, 746), kOpenbox, QRect(207, 20, 952, 727),
                           QRect(0, 0, 1366, 748)),
                    Report(QRect(207, 20, 952, 727), kOpenbox, {}, QRect(0, 0, 1366, 748))}},
        // fluxbox, busy: its own place of the framed window is reported once more after the
        // window stood where it was asked to be.
        TPlaceCase{"fluxbox, its own place reported late",
                   {Report(kUnshown, kUnframed, QRect(207, 1, 952, 746), QRect(0, 0, 1366, 748)),
                    Report(QRect(207, 1, 952, 746), kUnframed, {}, QRect(0, 0, 1366, 748)),
                    Report(QRect(1, 20, 952, 746), kOpenbox, QRect(207, 20, 952, 727),
                           QRect(0, 0, 1366, 748)),
                    Report(QRect(207, 20, 952, 727), kOpenbox, {}, QRect(0, 0, 1366, 748)),
                    Report(QRect(1, 20, 952, 727), kOpenbox, QRect(207, 20, 952, 727),
                           QRect(0, 0, 1366, 748)),
                    Report(QRect(207, 20, 952, 727), kOpenbox, {}, QRect(0, 0, 1366, 748))}},
        // icewm where the window fills the work area of an 800 by 600 screen.
        TPlaceCase{
            "icewm, filling the area",
            {Report(kUnshown, kUnframed, QRect(0, 0, 800, 574), QRect(0, 0, 800, 574)),
             Report(QRect(0, 0, 800, 574), kIcewm, QRect(5, 24, 790, 545), QRect(0, 0, 800, 574)),
             Report(QRect(5, 24, 800, 574), kIcewm, QRect(5, 24, 790, 545), QRect(0, 0, 800, 574)),
             Report(QRect(5, 24, 790, 545), kIcewm, {}, QRect(0, 0, 800, 574))}},
        // A panel that comes after the start (a window manager started later) takes room:
        // the window fits the smaller area, centred again.
        TPlaceCase{"the work area shrinking after the start",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kUnframed, {}),
                    Report(kBare, kOpenbox, kFramed), Report(kFramed, kOpenbox, {}),
                    Report(kFramed, kOpenbox, QRect(207, 20, 952, 707), QRect(0, 0, 1366, 728)),
                    Report(QRect(207, 20, 952, 707), kOpenbox, {}, QRect(0, 0, 1366, 728))}},
        // A late report of a place asked for before is not the user's move.
        TPlaceCase{"a late report after the placement",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kUnframed, {}),
                    Report(kBare, kOpenbox, kFramed), Report(kFramed, kOpenbox, {}),
                    Report(kBare, kOpenbox, kFramed), Report(kFramed, kOpenbox, {})}},
        // The user's moves: the window stays where it was put, brought into a smaller area
        // only as far as it takes.
        TPlaceCase{"a move by the user",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kUnframed, {}),
                    Report(kBare, kOpenbox, kFramed), Report(kFramed, kOpenbox, {}),
                    Report(QRect(QPoint(400, 12), kSize), kOpenbox, {}),
                    Report(QRect(QPoint(400, 12), kSize), kOpenbox, QRect(400, 20, 952, 707),
                           QRect(0, 0, 1366, 728))},
                   true},
        TPlaceCase{"a move by the user before framing",
                   {Report(kUnshown, kUnframed, kBare), Report(kBare, kUnframed, {}),
                    Report(QRect(QPoint(100, 0), kSize), kUnframed, {}),
                    Report(QRect(QPoint(100, 0), kSize), kOpenbox, {})},
                   true},
        // A window manager that keeps the window elsewhere is asked a few times, then left.
        TPlaceCase{"a manager that keeps its own place",
                   {Report(kUnshown, kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, kFramed),
                    Report(QRect(QPoint(1, 20), kSize), kOpenbox, {})}}));

} // namespace
