/*
 * Checks how a scene turns touch reports into calls of its overridable handlers and into pinches.
 * A recording subclass writes down what arrives, and the tests feed it either directly with lists
 * of touches or through the director, which also exercises the listeners the scene installs while
 * it is running. Pinch cases are lists of finger steps played one report at a time; because the
 * scene remembers the last finger distance, the order of the steps decides the outcome. The last
 * test covers the conversion between points and metres.
 */
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Pinch {
    eng::Vec2 centre;
    // Change in finger distance since the stored one, in points; negative when the fingers came
    // closer.
    float delta;
    bool closer;
};

// Records what reaches the overridable handlers.
class InputScene : public LHScene {
public:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override
    {
        // The tests pass a null event, so the recorders read nothing but the touch.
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
        // Forwarded after recording, so the scene's own handling still runs.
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
        // Built by hand because the scene has to be an InputScene; the file is therefore written
        // here and loaded through the init method.
        scene = new InputScene();
        ASSERT_TRUE(scene->initWithContentOfFile("LH2-Published/input.lhplist"));
        // Handing over the creation reference comes before running; from then on the scene lives
        // as long as the director or a test keeps it.
        eng::autoreleased(scene);
        run(scene);
        // Ids 0 and 1 show up in the recorded calls, and the 200 points between the fingers are
        // the base of the pinch numbers below.
        first = eng::Touch::create(0, {300, 500}, {300, 500});
        second = eng::Touch::create(1, {500, 500}, {500, 500});
    }
    // Moves both fingers by the given steps, as one two-finger report.
    void move(eng::Vec2 stepA, eng::Vec2 stepB)
    {
        // Steps are relative to where the fingers are now, so they add up from one report to the
        // next. Both touches are moved before the scene is told.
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

// One report to the scene: both fingers move by a step each, the first one alone moves, or
// both lift and two new fingers come down (ids 2 and 3).
struct FingerStep {
    // Decides how a and b are read; with FirstOnly, b is not used.
    enum class Kind { Both, FirstOnly, NewFingers } kind;
    eng::Vec2 a, b; // steps, or where the new fingers come down
};

FingerStep both(eng::Vec2 a, eng::Vec2 b)
{
    return {FingerStep::Kind::Both, a, b};
}

FingerStep firstOnly(eng::Vec2 a)
{
    return {FingerStep::Kind::FirstOnly, a, {}};
}

FingerStep newFingersAt(eng::Vec2 a, eng::Vec2 b)
{
    return {FingerStep::Kind::NewFingers, a, b};
}

struct PinchCase {
    const char* name;
    std::vector<FingerStep> steps;
    std::vector<Pinch> pinches;
    // Expected handler calls in order. A two-finger report still yields one call, for the first
    // finger in the list.
    std::vector<std::string> calls;
};

class PinchDetection : public LHSceneInput, public ::testing::WithParamInterface<PinchCase> {};

// The fingers start at (300, 500) and (500, 500), 200 points apart. A move in which either
// finger moved less than 2 points along both axes is no pinch and stores nothing; the first
// that counts only stores the distance, and the distance is never reset.
TEST_P(PinchDetection, PinchesAreTheOppositeMovesAfterTheFirst)
{
    for (const FingerStep& step : GetParam().steps) {
        switch (step.kind) {
        case FingerStep::Kind::Both:
            move(step.a, step.b);
            break;
        case FingerStep::Kind::FirstOnly: {
            const eng::Vec2 a = first->getLocation() + step.a;
            first->moveTo(a, a);
            // A list with one touch cannot be a pinch and leaves no distance behind, so a later
            // two-finger move still counts as the first.
            scene->onTouchesMoved({first}, nullptr);
            break;
        }
        case FingerStep::Kind::NewFingers:
            // Lifting does not clear the stored distance. The new fingers get no began report
            // here, which is why the expected calls go straight from "ended 0" to "moved 2".
            scene->onTouchesEnded({first, second}, nullptr);
            first = eng::Touch::create(2, step.a, step.a);
            second = eng::Touch::create(3, step.b, step.b);
            break;
        }
    }
    const std::vector<Pinch>& expected = GetParam().pinches;
    // Must stop here on a mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(scene->pinches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(scene->pinches[i].delta, expected[i].delta, 1e-3) << i;
        EXPECT_EQ(scene->pinches[i].closer, expected[i].closer) << i;
        EXPECT_NEAR(scene->pinches[i].centre.x, expected[i].centre.x, 1e-3) << i;
        EXPECT_NEAR(scene->pinches[i].centre.y, expected[i].centre.y, 1e-3) << i;
    }
    EXPECT_EQ(scene->calls, GetParam().calls);
}

const std::vector<std::string> threeMoves{"moved 0", "moved 0", "moved 0"};

// In the first case the fingers are 220, 240 and 260 points apart after the three moves: the first
// stores 220, the others report +20 around an unmoved centre of 400. While panning, the second
// move is measured but goes the same way for both fingers, so it reports nothing. In the
// still-finger case the first two moves are ignored, as one finger went 1.5 points and then the
// other 1 point along both axes. In the last case 70 is compared with the leftover 240, giving
// -170.
INSTANTIATE_TEST_SUITE_P(
    Moves, PinchDetection,
    ::testing::Values(PinchCase{"fingers moving apart",
                                {both({-10, 0}, {10, 0}), both({-10, 0}, {10, 0}), both({-10, 0}, {10, 0})},
                                {{{400, 500}, 20, false}, {{400, 500}, 20, false}},
                                threeMoves},
                      // 200.998 points apart after the first move, 191.050 after the second.
                      PinchCase{"fingers moving together",
                                {both({0, 10}, {0, -10}), both({5, 0}, {-5, 0})},
                                {{{400, 500}, -9.9478f, true}},
                                {"moved 0", "moved 0"}},
                      // The pan leaves a distance of 200 behind; the next opposite move is compared with it.
                      PinchCase{"panning then moving apart",
                                {both({10, 0}, {10, 0}), both({10, 0}, {10, 0}), both({-10, 0}, {10, 0})},
                                {{{420, 500}, 20, false}},
                                threeMoves},
                      // 239.513 points apart at the first move that counts, 259.512 at the next.
                      PinchCase{"a still finger",
                                {both({1.5f, -1.5f}, {10, 0}), both({-10, 0}, {1, 1}),
                                 both({-10, 0}, {10, 0}), both({-10, 0}, {10, 0})},
                                {{{401.25f, 499.75f}, 19.9990f, false}},
                                {"moved 0", "moved 0", "moved 0", "moved 0"}},
                      PinchCase{"one finger, then two",
                                {firstOnly({10, 10}), firstOnly({10, 10}), firstOnly({10, 10}),
                                 both({-10, 0}, {10, 0})},
                                {},
                                {"moved 0", "moved 0", "moved 0", "moved 0"}},
                      // The second pinch's fingers are 70 points apart at their first move, the first
                      // pinch's were 240 at its last.
                      PinchCase{"a second pinch",
                                {both({-10, 0}, {10, 0}), both({-10, 0}, {10, 0}),
                                 newFingersAt({100, 100}, {150, 100}), both({-10, 0}, {10, 0})},
                                {{{400, 500}, 20, false}, {{125, 100}, -170, true}},
                                {"moved 0", "moved 0", "ended 0", "moved 2"}}),
    namedBy(&PinchCase::name));

TEST_F(LHSceneInput, EmptyTouchListsReachNoHandler)
{
    scene->onTouchesBegan({}, nullptr);
    scene->onTouchesMoved({}, nullptr);
    scene->onTouchesEnded({}, nullptr);
    scene->onTouchesCancelled({}, nullptr);
    EXPECT_TRUE(scene->calls.empty());
    // The second finger is put first to show that place in the list decides, not the lower id.
    scene->onTouchesCancelled({second, first}, nullptr);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"cancelled 1"}));
}

TEST_F(LHSceneInput, TheListenerIsInstalledOnEnterAndRemovedOnExit)
{
    eng::Director& director = eng::Director::instance();
    // Goes through the event dispatcher this time, so it works just when the scene's listener is
    // installed.
    director.injectTouch(eng::TouchPhase::Began, 4, {10, 10});
    director.injectTouch(eng::TouchPhase::Moved, 4, {40, 40});
    director.injectTouch(eng::TouchPhase::Ended, 4, {40, 40});
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"began 4", "moved 4", "ended 4"}));

    // Counted while the scene is running, as the base for the check after it has left.
    const std::size_t listeners = director.getEventDispatcher()->listenerCount();
    scene->retain(); // kept past its replacement, to read what it received
    director.replaceScene(eng::Scene::create());
    // Gives the director frames in which to carry out the replacement before the listeners are
    // counted.
    tick(2);
    // The scene takes two listeners with it when it exits.
    EXPECT_EQ(director.getEventDispatcher()->listenerCount(), listeners - 2);
    director.injectTap({10, 10}, 5);
    // Still the three calls from before: the tap after the exit does not arrive.
    EXPECT_EQ(scene->calls.size(), 3u);
    // Balances the retain above; the scene must not be read after this.
    scene->release();
}

// Needs no loaded scene, since the conversions are static: 64 / 32 = 2 m, -16 / 32 = -0.5 m and
// 1.5 * 32 = 48 points. Dividing by 32 is exact for these floats, so the point can be compared
// directly.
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
