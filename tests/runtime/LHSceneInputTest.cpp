#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Pinch {
    eng::Vec2 centre;
    float delta;
    bool closer;
};

// Records what reaches the overridable handlers.
class InputScene : public LHScene {
public:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override
    {
        calls.push_back("began " + std::to_string(touch->getID()));
        return true;
    }
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override
    {
        calls.push_back("moved " + std::to_string(touch->getID()));
    }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override
    {
        calls.push_back("ended " + std::to_string(touch->getID()));
    }
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override
    {
        calls.push_back("cancelled " + std::to_string(touch->getID()));
    }
    void didPinchAtLocation(eng::Vec2 centre, float delta, bool closer) override
    {
        pinches.push_back({centre, delta, closer});
        LHScene::didPinchAtLocation(centre, delta, closer);
    }
    std::vector<std::string> calls;
    std::vector<Pinch> pinches;
};

class LHSceneInput : public SceneTestFixture {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        writeFile("LH2-Published/input.lhplist", file.xml());
        scene = new InputScene();
        ASSERT_TRUE(scene->initWithContentOfFile("LH2-Published/input.lhplist"));
        eng::autoreleased(scene);
        run(scene);
        first = eng::Touch::create(0, {300, 500}, {300, 500});
        second = eng::Touch::create(1, {500, 500}, {500, 500});
    }
    // Moves both fingers by the given steps, as one two-finger report.
    void move(eng::Vec2 stepA, eng::Vec2 stepB)
    {
        const eng::Vec2 a = first->getLocation() + stepA;
        const eng::Vec2 b = second->getLocation() + stepB;
        first->moveTo(a, a);
        second->moveTo(b, b);
        scene->onTouchesMoved({first, second}, nullptr);
    }
    InputScene* scene = nullptr;
    eng::Touch* first = nullptr;
    eng::Touch* second = nullptr;
};

TEST_F(LHSceneInput, FingersMovingApartZoomOutAfterTheFirstMove)
{
    move({-10, 0}, {10, 0});
    EXPECT_TRUE(scene->pinches.empty());
    move({-10, 0}, {10, 0});
    move({-10, 0}, {10, 0});
    ASSERT_EQ(scene->pinches.size(), 2u);
    EXPECT_FLOAT_EQ(scene->pinches[0].delta, 20.0f);
    EXPECT_FALSE(scene->pinches[0].closer);
    EXPECT_EQ(scene->pinches[0].centre, eng::Vec2(400, 500));
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"moved 0", "moved 0", "moved 0"}));
}

TEST_F(LHSceneInput, FingersMovingTogetherPinchCloser)
{
    move({0, 10}, {0, -10});
    move({5, 0}, {-5, 0});
    ASSERT_EQ(scene->pinches.size(), 1u);
    EXPECT_LT(scene->pinches[0].delta, 0.0f);
    EXPECT_TRUE(scene->pinches[0].closer);
}

TEST_F(LHSceneInput, PanningRecordsTheDistanceWithoutZooming)
{
    move({10, 0}, {10, 0});
    move({10, 0}, {10, 0});
    EXPECT_TRUE(scene->pinches.empty());
    // The pan left a distance of 200 behind; the next opposite move is compared with it.
    move({-10, 0}, {10, 0});
    ASSERT_EQ(scene->pinches.size(), 1u);
    EXPECT_FLOAT_EQ(scene->pinches[0].delta, 20.0f);
}

TEST_F(LHSceneInput, AStillFingerIsNoPinchAndStoresNothing)
{
    move({1.5f, -1.5f}, {10, 0});
    move({-10, 0}, {1, 1});
    move({-10, 0}, {10, 0});
    EXPECT_TRUE(scene->pinches.empty());
    move({-10, 0}, {10, 0});
    EXPECT_EQ(scene->pinches.size(), 1u);
}

TEST_F(LHSceneInput, OneFingerNeverPinches)
{
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 a = first->getLocation() + eng::Vec2(10, 10);
        first->moveTo(a, a);
        scene->onTouchesMoved({first}, nullptr);
    }
    EXPECT_TRUE(scene->pinches.empty());
    // Nothing was recorded: the first two-finger move still only records.
    move({-10, 0}, {10, 0});
    EXPECT_TRUE(scene->pinches.empty());
}

// The last distance is never reset, so a later pinch starts from the end of the previous one.
TEST_F(LHSceneInput, ASecondPinchComparesWithTheFirstOnesLastDistance)
{
    move({-10, 0}, {10, 0});
    move({-10, 0}, {10, 0});
    scene->onTouchesEnded({first, second}, nullptr);
    first = eng::Touch::create(2, {100, 100}, {100, 100});
    second = eng::Touch::create(3, {150, 100}, {150, 100});
    move({-10, 0}, {10, 0});
    ASSERT_EQ(scene->pinches.size(), 2u);
    EXPECT_FLOAT_EQ(scene->pinches[1].delta, 70.0f - 240.0f);
    EXPECT_TRUE(scene->pinches[1].closer);
}

TEST_F(LHSceneInput, EmptyTouchListsReachNoHandler)
{
    scene->onTouchesBegan({}, nullptr);
    scene->onTouchesMoved({}, nullptr);
    scene->onTouchesEnded({}, nullptr);
    scene->onTouchesCancelled({}, nullptr);
    EXPECT_TRUE(scene->calls.empty());
    scene->onTouchesCancelled({second, first}, nullptr);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"cancelled 1"}));
}

TEST_F(LHSceneInput, TheListenerIsInstalledOnEnterAndRemovedOnExit)
{
    eng::Director& director = eng::Director::instance();
    director.injectTouch(eng::TouchPhase::Began, 4, {10, 10});
    director.injectTouch(eng::TouchPhase::Moved, 4, {40, 40});
    director.injectTouch(eng::TouchPhase::Ended, 4, {40, 40});
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"began 4", "moved 4", "ended 4"}));

    const std::size_t listeners = director.getEventDispatcher()->listenerCount();
    scene->retain(); // kept past its replacement, to read what it received
    director.replaceScene(eng::Scene::create());
    tick(2);
    EXPECT_EQ(director.getEventDispatcher()->listenerCount(), listeners - 2);
    director.injectTap({10, 10}, 5);
    EXPECT_EQ(scene->calls.size(), 3u);
    scene->release();
}

TEST(LHSceneConversions, ThirtyTwoPointsPerMetre)
{
    EXPECT_FLOAT_EQ(LHScene::getPtm(), 32.0f);
    const b2Vec2 m = LHScene::metersFromPoint({64, -16});
    EXPECT_FLOAT_EQ(m.x, 2.0f);
    EXPECT_FLOAT_EQ(m.y, -0.5f);
    EXPECT_EQ(LHScene::pointFromMeters(b2Vec2(1.5f, 0)), eng::Vec2(48, 0));
    EXPECT_FLOAT_EQ(LHScene::metersFromValue(64), 2.0f);
    EXPECT_FLOAT_EQ(LHScene::valueFromMeters(0.5f), 16.0f);
}

} // namespace
