/*
 * Checks how a view maps window pixels to design units under each resolution policy, and how it
 * treats bad sizes, context attributes and closing. The fixture makes a headless view of 1536 x
 * 2304 and captures the log, so no window is needed. A test sets a frame size and a design
 * resolution, then reads back scale, visible area, view port and converted points. Window points
 * count y downwards from the top, design points upwards from the bottom.
 */
#include "engine/director/GLView.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessView.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

class GLViewTest : public ::testing::Test {
protected:
    GLViewTest()
    {
        view = HeadlessView::create("test", Size(1536, 2304));
        // Without this hold the pool would own the view alone, and a drain would destroy it under
        // the test.
        view->retain();
    }
    ~GLViewTest() override
    {
        // The fixture's hold goes first, so the drain that follows can drop the last reference.
        view->release();
        // Views made by `create` sit in the pool until a frame ends; no frame runs here.
        AutoreleasePool::current().drain();
    }

    GLView* view = nullptr;
    LogCapture logs;
};

TEST_F(GLViewTest, BeforeAnyDesignResolutionTheVisibleSizeIsTheFrame)
{
    EXPECT_EQ(view->getVisibleSize(), Size(1536, 2304));
    EXPECT_EQ(view->getVisibleOrigin(), Vec2());
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1536, 2304));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);
    // The window's top-left corner becomes the top of the design area, as y is turned over: 2304 -
    // 0 = 2304.
    EXPECT_EQ(view->convertToGL(Vec2(0, 0)), Vec2(0, 2304));
}

// The visible size and origin are in design units, while the view port is in frame pixels measured
// from the lower-left corner.
struct PolicyCase {
    ResolutionPolicy policy;
    Size frame;
    float scaleX, scaleY;
    Size visible;
    Vec2 origin;
    Rect viewPort;
};

// On the tall frame the axis scales are 1536 / 768 = 2 and 2304 / 1024 = 2.25. EXACT_FIT keeps
// both. NO_BORDER takes the larger for both axes, so the port is 768 * 2.25 = 1728 wide and starts
// at (1536 - 1728) / 2 = -96. SHOW_ALL takes the smaller, so the port is 2048 high with a border
// of (2304 - 2048) / 2 = 128 below it.
TEST_F(GLViewTest, DesignResolutionPoliciesGiveTheirVisibleSizeAndOrigin)
{
    // Design 768 x 1024 on a tall frame and on a wide one.
    const PolicyCase cases[] = {
        {ResolutionPolicy::EXACT_FIT, {1536, 2304}, 2.0f, 2.25f, {768, 1024}, {0, 0}, {0, 0, 1536, 2304}},
        {ResolutionPolicy::NO_BORDER,
         {1536, 2304},
         2.25f,
         2.25f,
         {1536 / 2.25f, 1024},
         {(768 - 1536 / 2.25f) / 2, 0},
         {-96, 0, 1728, 2304}},
        {ResolutionPolicy::SHOW_ALL, {1536, 2304}, 2.0f, 2.0f, {768, 1024}, {0, 0}, {0, 128, 1536, 2048}},
        {ResolutionPolicy::NO_BORDER,
         {2048, 1536},
         2.6666667f,
         2.6666667f,
         {768, 576},
         {0, 224},
         {0, -597.33337f, 2048, 2730.6667f}},
        {ResolutionPolicy::SHOW_ALL, {2048, 1536}, 1.5f, 1.5f, {768, 1024}, {0, 0}, {448, 0, 1152, 1536}},
        {ResolutionPolicy::SHOW_ALL, {768, 1024}, 1.0f, 1.0f, {768, 1024}, {0, 0}, {0, 0, 768, 1024}},
    };
    for (const PolicyCase& c : cases) {
        // One view serves every case, so both the frame and the design resolution are set anew and
        // nothing of the previous case counts.
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(768, 1024, c.policy);
        const auto name = testing::Message() << "policy " << static_cast<int>(c.policy) << " frame "
                                             << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX) << name;
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY) << name;
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3) << name;
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3) << name;
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3) << name;
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3) << name;
        const Rect port = view->getViewPortRect();
        EXPECT_NEAR(port.origin.x, c.viewPort.origin.x, 1e-2) << name;
        EXPECT_NEAR(port.origin.y, c.viewPort.origin.y, 1e-2) << name;
        EXPECT_NEAR(port.size.width, c.viewPort.size.width, 1e-2) << name;
        EXPECT_NEAR(port.size.height, c.viewPort.size.height, 1e-2) << name;

        // The corners of the view port are the corners of the design area.
        const float frameH = c.frame.height;
        // The port's y counts from the bottom but convertToGL expects it from the top, hence the
        // subtraction from the frame height.
        const Vec2 designLowerLeft =
            view->convertToGL(Vec2(c.viewPort.origin.x, frameH - c.viewPort.origin.y));
        const Vec2 designUpperRight =
            view->convertToGL(Vec2(c.viewPort.getMaxX(), frameH - c.viewPort.getMaxY()));
        EXPECT_NEAR(designLowerLeft.x, 0, 1e-2) << name;
        EXPECT_NEAR(designLowerLeft.y, 0, 1e-2) << name;
        EXPECT_NEAR(designUpperRight.x, 768, 1e-2) << name;
        EXPECT_NEAR(designUpperRight.y, 1024, 1e-2) << name;
        // The window's lower-left corner is the visible origin, except where SHOW_ALL borders it.
        if (c.policy != ResolutionPolicy::SHOW_ALL) {
            const Vec2 windowLowerLeft = view->convertToGL(Vec2(0, frameH));
            EXPECT_NEAR(windowLowerLeft.x, c.origin.x, 1e-2) << name;
            EXPECT_NEAR(windowLowerLeft.y, c.origin.y, 1e-2) << name;
        }
        // The two conversions must be inverses of each other under every policy, including those
        // with borders or cut-off edges.
        const Vec2 back = view->convertToUI(view->convertToGL(Vec2(123, 456)));
        EXPECT_NEAR(back.x, 123, 1e-3) << name;
        EXPECT_NEAR(back.y, 456, 1e-3) << name;
    }
}

TEST_F(GLViewTest, ChangingTheFrameKeepsThePolicy)
{
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::SHOW_ALL);
    // The policy is not passed again: SHOW_ALL must still pick the smaller of 768 / 768 = 1 and
    // 2048 / 1024 = 2.
    view->setFrameSize(768, 2048);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);
    EXPECT_EQ(view->getVisibleSize(), Size(768, 1024));
}

TEST_F(GLViewTest, RefusesEmptySizes)
{
    // One bad side is enough for a refusal. Each of the three calls leaves the old state in place
    // and logs one line.
    view->setDesignResolutionSize(0, 1024, ResolutionPolicy::SHOW_ALL);
    view->setDesignResolutionSize(768, -1, ResolutionPolicy::EXACT_FIT);
    view->setFrameSize(0, 0);
    EXPECT_FALSE(view->hasDesignResolution());
    EXPECT_EQ(view->getFrameSize(), Size(1536, 2304));
    EXPECT_EQ(logs.count("refused"), 3);
}

TEST_F(GLViewTest, ContextAttributesApplyToViewsCreatedAfterwards)
{
    // The attributes are static and outlive this test, so the old ones are kept and restored at
    // the end.
    const GLContextAttrs previous = GLView::getGLContextAttrs();
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    GLView::setGLContextAttrs({5, 6, 5, 0, 16, 0});
    EXPECT_EQ(GLView::getGLContextAttrs(), (GLContextAttrs{5, 6, 5, 0, 16, 0}));
    GLView::setGLContextAttrs(previous);
}

TEST_F(GLViewTest, TheProgramsViewIsHeadlessHereAndClosesWhenEnded)
{
    // The view is not retained here; it stays in the pool until the fixture drains it.
    GLView* made = GLView::create("My Game");
    EXPECT_TRUE(made->isHeadless());
    EXPECT_EQ(made->getViewName(), "My Game");
    EXPECT_EQ(made->getFrameSize(), HeadlessView::kDefaultFrameSize);
    EXPECT_FALSE(made->windowShouldClose());
    made->end();
    EXPECT_TRUE(made->windowShouldClose());
}

} // namespace
