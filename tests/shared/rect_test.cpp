// ShrinkRect, PointInRect and the start-up step.
#include "platform/cursors.h"
#include "shared/tarviscocommon.h"

#include <gtest/gtest.h>

namespace {

// Each edge moves inward by amount: left and top grow, right and bottom shrink. A negative amount
// grows the rectangle, and the edges are never reordered, so shrinking 10 by 20 by 6 leaves left 6
// beyond right 4. The last row wraps in 32 bits, INT32_MAX + 1 becoming INT32_MIN.
TEST(ShrinkRect, Table) {
    const struct {
        TRect r;
        int32_t amount;
        TRect result;
    } cases[] = {
        {{0, 0, 10, 20}, 2, {2, 2, 8, 18}},
        {{0, 0, 10, 20}, -2, {-2, -2, 12, 22}},
        {{0, 0, 10, 20}, 0, {0, 0, 10, 20}},
        {{0, 0, 10, 20}, 6, {6, 6, 4, 14}}, // not normalised
        {{-5, -5, 5, 5}, 1, {-4, -4, 4, 4}},
        {{INT32_MAX, 0, INT32_MIN, 0}, 1, {INT32_MIN, 1, INT32_MAX, -1}}, // wraps around
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const TRect r = ShrinkRect(c.r, c.amount);
        // A failure prints all four edges of the result.
        EXPECT_EQ(r, c.result) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

// Bounds are inclusive on both sides. With left 10 and right 30, x of 10 and 30 is inside and 9
// and 31 outside. A one-point rectangle holds that point.
TEST(PointInRect, EdgesCountAsInside) {
    const TRect r{10, 20, 30, 40};
    const struct {
        int32_t x, y;
        bool inside;
    } cases[] = {
        {20, 30, true}, {10, 20, true},  {30, 40, true},  {30, 30, true},  {20, 40, true},
        {9, 30, false}, {31, 30, false}, {20, 19, false}, {20, 41, false}, {31, 41, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(PointInRect(c.x, c.y, r), c.inside);
    }
    EXPECT_FALSE(PointInRect(20, 30, TRect{30, 40, 10, 20})); // an inverted rectangle holds nothing
    EXPECT_TRUE(PointInRect(5, 5, TRect{5, 5, 5, 5}));
}

// After InitTarviscoCommon, HandPointCursor must give the pointing-hand cursor.
TEST(InitTarviscoCommon, SetsTheSystemHandOverLinks) {
    InitTarviscoCommon();
    EXPECT_EQ(HandPointCursor(), Qt::PointingHandCursor);
}

} // namespace
