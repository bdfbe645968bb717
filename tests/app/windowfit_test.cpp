// Where a window goes on its screen: the designed size centred where it fits, else within
// the available area with its content scrolling.
#include "app/windowfit.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// About the main window's designed frame at 96 dpi, and the scroll bars beside it.
const QSize kDesign(956, 750);
const QSize kScrollBars(15, 16);

struct TFitCase {
    const char* name;
    QRect area;
    std::optional<QPoint> at; // where the frame stands now; none for the first placing
    QRect frame;
    bool scrolls;
};

void PrintTo(const TFitCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFitTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(WindowFitTest, PlacesTheFrameInTheArea) {
    const TFitCase& c = GetParam();
    const TWindowFit fit = FitWindowToArea(kDesign, c.area, kScrollBars, c.at);
    EXPECT_EQ(fit.frame, c.frame);
    EXPECT_EQ(fit.scrolls, c.scrolls);
    if (c.scrolls) {
        EXPECT_TRUE(c.area.contains(fit.frame));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFitTest,
    ::testing::Values(
        // Where it fits: the designed size, centred as the area's centre falls.
        TFitCase{"desktop", QRect(0, 0, 1920, 1080), {}, QRect(482, 165, 956, 750), false},
        TFitCase{"exactly", QRect(10, 20, 956, 750), {}, QRect(10, 20, 956, 750), false},
        TFitCase{"second screen with a panel",
                 QRect(1920, 0, 1366, 740 + 28),
                 {},
                 QRect(2125, 9, 956, 750),
                 false},
        // Once placed, it stays where it is while it fits, even partly off the area.
        TFitCase{"moved", QRect(0, 0, 1920, 1080), QPoint(-40, 500), QRect(-40, 500, 956, 750),
                 false},
        // Too tall: the area's height from its top, a vertical scroll bar beside the content.
        TFitCase{"laptop at 150 %", QRect(0, 0, 1280, 720), {}, QRect(154, 0, 971, 720), true},
        TFitCase{"panel at the top", QRect(0, 32, 1366, 736), {}, QRect(197, 32, 971, 736), true},
        // Too narrow: the area's width, and the height grows by the horizontal scroll bar.
        TFitCase{"narrow", QRect(0, 0, 900, 1000), {}, QRect(0, 117, 900, 766), true},
        // A scroll bar that the other direction has no room for makes it scroll that way too.
        TFitCase{
            "narrow and then too tall", QRect(0, 0, 900, 760), {}, QRect(0, 0, 900, 760), true},
        TFitCase{
            "too tall and then too narrow", QRect(0, 0, 960, 700), {}, QRect(0, 0, 960, 700), true},
        TFitCase{"both", QRect(5, 5, 800, 600), {}, QRect(5, 5, 800, 600), true},
        // Placed again while it scrolls: moved only as far as it takes to lie in the area.
        TFitCase{"kept across", QRect(0, 0, 1280, 720), QPoint(300, 0), QRect(300, 0, 971, 720),
                 true},
        TFitCase{"brought back", QRect(0, 0, 1280, 720), QPoint(400, -13), QRect(309, 0, 971, 720),
                 true}));

} // namespace
