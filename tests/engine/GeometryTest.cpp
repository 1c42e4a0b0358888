/*
 * Checks the rectangle, affine transform and matrix arithmetic with small values worked out by
 * hand. The tests share no state, and each compares a result with a literal or with its own input.
 */
#include "engine/core/Geometry.h"

#include "engine/core/AffineTransform.h"
#include "engine/core/Mat4.h"

#include <gtest/gtest.h>

namespace {

struct RectCase {
    eng::Vec2 point;
    bool inside;
};

TEST(Rect, ContainsPointCountsEdgesAsInside)
{
    // The rectangle spans x 10 to 40 and y 20 to 60, and both ends count as inside.
    const eng::Rect r(10, 20, 30, 40);
    const RectCase cases[] = {
        {{10, 20}, true},     {{40, 60}, true},      {{25, 40}, true},      {{40, 20}, true},
        {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 60.01f}, false}, {{20, 19.99f}, false},
    };
    for (const RectCase& c : cases)
        EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(Rect, IntersectsRectCountsTouchingEdges)
{
    const eng::Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
    EXPECT_TRUE(r.intersectsRect({-5, 10, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({10.01f, 0, 5, 5}));
    // The other rectangle's top is at -5.01 + 5 = -0.01, just short of touching.
    EXPECT_FALSE(r.intersectsRect({0, -5.01f, 5, 5}));
}

TEST(AffineTransform, InverseUndoesTheMap)
{
    const eng::AffineTransform t{0.0f, 2.0f, -3.0f, 0.0f, 5.0f, 7.0f};
    const eng::Vec2 p(1.5f, -2.0f);
    // Rounding may shift the point a little on its way out and back, hence the tolerance below.
    const eng::Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
}

TEST(Mat4, ProductTakesRowsOfTheLeftAndColumnsOfTheRight)
{
    // Column-major entries 1..16 and 17..32: every entry of the product differs, so a row taken
    // for a column or a sum in the wrong order of factors shows.
    eng::Mat4 a;
    eng::Mat4 b;
    for (int i = 0; i < 16; ++i) {
        a.m[i] = static_cast<float>(i + 1);
        b.m[i] = static_cast<float>(i + 17);
    }
    // The first entry is row 1, 5, 9, 13 of a times column 17, 18, 19, 20 of b: 17 + 90 + 171 +
    // 260 = 538. Whole numbers this small are exact in a float, so they are compared without
    // tolerance.
    const float expected[16] = {538, 612, 686, 760,  650, 740, 830,  920,
                                762, 868, 974, 1080, 874, 996, 1118, 1240};
    const eng::Mat4 product = a * b;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(product.m[i], expected[i]) << "entry " << i;
}

} // namespace
