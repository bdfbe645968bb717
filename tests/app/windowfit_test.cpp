// Where a window goes on its screen: the designed size centred where it fits, else within
// the available area, its content laid out smaller and scrolling below its least size.
#include "app/windowfit.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// About the main window's frame at 96 dpi, designed and least, and the scroll bars beside it.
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
};

void PrintTo(const TFitCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFitTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(WindowFitTest, PlacesTheFrameInTheArea) {
    const TFitCase& c = GetParam();
    const TWindowFit fit = FitWindowToArea(kDesign, kLeast, c.area, kScrollBars, c.at);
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
        // A scroll bar that the other direction has no room for makes it scroll that way too.
        TFitCase{
            "short and then narrow", QRect(0, 0, 740, 660), {}, QRect(0, 0, 740, 660), false, true},
        TFitCase{
            "narrow and then short", QRect(0, 0, 700, 680), {}, QRect(0, 0, 700, 680), false, true},
        TFitCase{"both", QRect(5, 5, 640, 480), {}, QRect(5, 5, 640, 480), false, true},
        // Placed again while it is not at the designed size: moved only as far as it takes
        // to lie in the area.
        TFitCase{"kept across", QRect(0, 0, 1280, 720), QPoint(300, 0), QRect(300, 0, 956, 720),
                 false, false},
        TFitCase{"brought back", QRect(0, 0, 1280, 720), QPoint(400, -13), QRect(324, 0, 956, 720),
                 false, false}));

} // namespace
