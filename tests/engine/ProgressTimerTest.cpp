/*
 * Checks how ProgressTimer turns a percentage, a midpoint and a change rate into the visible part
 * of its sprite, and what it draws from that. The fixture sets up a 40 by 20 image and a timer
 * showing it. The parameterised cases read visibleFraction() directly, while the drawing tests
 * visit the timer with a RecordingRenderer and look at the recorded draws after render().
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/SceneFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using eng::ProgressTimer;
using eng::Rect;
using eng::Vec2;

class ProgressTimerTest : public SceneFixture {
protected:
    // The image has to be there before the sprite is created from it. A constructor cannot use
    // ASSERT, so the tests check `timer` for null themselves.
    ProgressTimerTest()
    {
        image("bar.png", 40, 20);
        timer = ProgressTimer::create(eng::Sprite::create("bar.png"));
    }
    ProgressTimer* timer = nullptr;
    eng::RecordingRenderer renderer;
};

// `visible` is in fractions of the sprite, from 0 to 1, not in pixels.
struct BarCase {
    const char* name;
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    float expectedPercentage;
    Rect visible;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base next to the fixture's.
class BarTest : public ProgressTimerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, ShowsThePartOfTheBarThePercentageAsks)
{
    const BarCase& c = GetParam();
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percentage);
    EXPECT_FLOAT_EQ(timer->getPercentage(), c.expectedPercentage);
    const Rect part = timer->visibleFraction();
    EXPECT_NEAR(part.origin.x, c.visible.origin.x, 1e-5);
    EXPECT_NEAR(part.origin.y, c.visible.origin.y, 1e-5);
    EXPECT_NEAR(part.size.width, c.visible.size.width, 1e-5);
    EXPECT_NEAR(part.size.height, c.visible.size.height, 1e-5);
}

// On an axis with rate 1 the size is the percentage, and the origin is midpoint * (1 - size): 25%
// from the right gives width 0.25 at 0.75, and 50% from the centre gives 0.5 at 0.25. An axis with
// rate 0 stays full. In the last case midpoint (-1, 2) acts as (0, 1) and rate 3 as 1, so 40%
// gives a width of 0.4 at 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarTest,
    ::testing::Values(
        BarCase{"GrowsFromTheLeft", {0, 0}, {1, 0}, 50, 50, {0, 0, 0.5f, 1}},
        BarCase{"GrowsFromTheRight", {1, 0}, {1, 0}, 25, 25, {0.75f, 0, 0.25f, 1}},
        BarCase{"GrowsUpward", {0, 0}, {0, 1}, 30, 30, {0, 0, 1, 0.3f}},
        BarCase{"GrowsFromTheCentreBothWays", {0.5f, 0.5f}, {1, 1}, 50, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        BarCase{"AboveHundredIsFull", {0, 0}, {1, 0}, 150, 100, {0, 0, 1, 1}},
        BarCase{"BelowZeroIsEmpty", {0, 0}, {1, 0}, -10, 0, {0, 0, 0, 1}},
        BarCase{
            "NotANumberIsEmpty", {0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN(), 0, {0, 0, 0, 1}},
        BarCase{"MidpointAndRateAreClamped", {-1, 2}, {3, 0}, 40, 40, {0, 0, 0.4f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTimerTest, DrawsTheSpriteClippedToThePercentage)
{
    ASSERT_NE(timer, nullptr);
    timer->setAnchorPoint({0, 0});
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(50);
    timer->setOpacity(128);
    EXPECT_EQ(timer->getContentSize(), eng::Size(40, 20));
    // Visiting only queues the draw command; draws() is filled by the render() that follows.
    timer->visit(&renderer, eng::Mat4(), true);
    renderer.render();
    ASSERT_EQ(renderer.draws().size(), 1u);
    const auto& quad = renderer.draws()[0];
    EXPECT_EQ(quad.texturePath, assets / "bar.png");
    ASSERT_EQ(quad.vertices.size(), 4u);
    EXPECT_EQ(quad.vertices[0].position, Vec2(0, 0));
    // Half of the 40 pixel width is 20, at full height. The texture coordinate stops at 0.5 as
    // well, so the picture is cut off and not squeezed into the smaller quad.
    EXPECT_EQ(quad.vertices[3].position, Vec2(20, 20));
    EXPECT_EQ(quad.vertices[1].uv, Vec2(0.5f, 1.0f));
    EXPECT_EQ(quad.vertices[3].uv, Vec2(0.5f, 0.0f));
    EXPECT_EQ(quad.vertices[0].color.a, 128);
}

TEST_F(ProgressTimerTest, EmptyBarDrawsNothingAndNullSpriteIsRefused)
{
    ASSERT_NE(timer, nullptr);
    timer->setPercentage(0);
    timer->visit(&renderer, eng::Mat4(), true);
    renderer.render();
    // An empty bar queues no draw at all, not even a quad without area.
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

} // namespace
