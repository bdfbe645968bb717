// Where a window goes on its screen: the designed size centred where it fits, else within
// the available area, its content laid out smaller and scrolling below its least size; the
// whole frame on the screen in device pixels at any scale.
#include "app/windowfit.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// About the main window at 96 dpi, designed and least, and the scroll bars beside it.
const QSize kDesign(956, 750);
const QSize kLeast(735, 665);
const QSize kScrollBars(15, 16);

struct TFitCase {
    const char* name;
    QRect area;
    std::optional<QPoint> at; // where the frame stands now; none for the first placing
    QRect frame;
    bool designed;
    bool scrolls;
    QMargins margins = {}; // the frame's title bar and borders
    qreal scale = 1;       // device pixels per logical pixel
};

void PrintTo(const TFitCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFitTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(WindowFitTest, PlacesTheFrameInTheArea) {
    const TFitCase& c = GetParam();
    const TWindowFit fit =
        FitWindowToArea(kDesign, kLeast, c.margins, c.area, c.scale, kScrollBars, c.at);
    EXPECT_EQ(fit.frame, c.frame);
    EXPECT_EQ(fit.designed, c.designed);
    EXPECT_EQ(fit.scrolls, c.scrolls);
    if (!c.designed) {
        EXPECT_TRUE(c.area.contains(fit.frame));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitTest,
    ::testing::Values(
        // Where it fits: the designed size, centred as the area's centre falls.
        TFitCase{"desktop", QRect(0, 0, 1920, 1080), {}, QRect(482, 165, 956, 750), true, false},
        TFitCase{"exactly", QRect(10, 20, 956, 750), {}, QRect(10, 20, 956, 750), true, false},
        TFitCase{"second screen with a panel",
                 QRect(1920, 0, 1366, 768),
                 {},
                 QRect(2125, 9, 956, 750),
                 true,
                 false},
        // Once placed, it stays where it is while it fits, even partly off the area.
        TFitCase{"moved", QRect(0, 0, 1920, 1080), QPoint(-40, 500), QRect(-40, 500, 956, 750),
                 true, false},
        // Too tall, or too wide, for the designed size: the area's room that way.
        TFitCase{
            "laptop at 150 %", QRect(0, 0, 1280, 720), {}, QRect(162, 0, 956, 720), false, false},
        TFitCase{"panel at the top",
                 QRect(0, 32, 1366, 736),
                 {},
                 QRect(205, 32, 956, 736),
                 false,
                 false},
        TFitCase{"narrow", QRect(0, 0, 900, 1000), {}, QRect(0, 125, 900, 750), false, false},
        // Too small for the least size: it scrolls, and grows by the scroll bar across.
        TFitCase{"laptop at 200 %", QRect(0, 0, 960, 540), {}, QRect(0, 0, 960, 540), false, true},
        TFitCase{
            "tall and narrow", QRect(0, 0, 700, 1000), {}, QRect(0, 117, 700, 766), false, true},
        // Too short for the least size: it grows by the scroll bar beside the content.
        TFitCase{"short", QRect(0, 0, 1200, 600), {}, QRect(114, 0, 971, 600), false, true},
        // No room for the scroll bar below the content: the area's height, not more.
        TFitCase{"narrow, no room for the bar below",
                 QRect(0, 0, 700, 760),
                 {},
                 QRect(0, 0, 700, 760),
                 false,
                 true},
        TFitCase{"both", QRect(5, 5, 640, 480), {}, QRect(5, 5, 640, 480), false, true},
        // Placed again while it is not at the designed size: moved only as far as it takes
        // to lie in the area.
        TFitCase{"kept across", QRect(0, 0, 1280, 720), QPoint(300, 0), QRect(300, 0, 956, 720),
                 false, false},
        TFitCase{"brought back", QRect(0, 0, 1280, 720), QPoint(400, -13), QRect(324, 0, 956, 720),
                 false, false},
        // Framed by a window manager: the whole frame centred, title bar included.
        TFitCase{"framed",
                 QRect(0, 0, 1920, 1080),
                 {},
                 QRect(481, 154, 958, 771),
                 true,
                 false,
                 QMargins(1, 20, 1, 1)},
        // At other scales the frame stays inside the area in device pixels as the toolkit
        // rounds them: 1366 by 768 device pixels at 150 % are 911 by 512 logical ones, and a
        // window 911 wide would be 1367 device pixels wide.
        TFitCase{"1366 by 768 at 150 %",
                 QRect(0, 0, 911, 512),
                 {},
                 QRect(0, 0, 910, 512),
                 false,
                 true,
                 {},
                 1.5},
        // 1280 by 800 at 300 %: 427 by 267 logical pixels, which would be 1281 by 801.
        TFitCase{"1280 by 800 at 300 %",
                 QRect(0, 0, 427, 267),
                 {},
                 QRect(0, 0, 426, 266),
                 false,
                 true,
                 {},
                 3},
        // 800 by 600 at 300 % under a window manager whose borders are 1 device pixel and its
        // title bar 20: logical margins 0 and 7, standing for up to 1 and 22 device pixels.
        TFitCase{"800 by 600 at 300 %, framed",
                 QRect(0, 0, 267, 200),
                 {},
                 QRect(1, 1, 265, 198),
                 false,
                 true,
                 QMargins(0, 7, 0, 0),
                 3},
        // 1920 by 1080 at 200 %: the whole of the 960 by 540 logical pixels.
        TFitCase{"1920 by 1080 at 200 %",
                 QRect(0, 0, 960, 540),
                 {},
                 QRect(0, 0, 960, 540),
                 false,
                 true,
                 {},
                 2}));

} // namespace
