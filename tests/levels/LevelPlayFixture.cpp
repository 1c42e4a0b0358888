/*
 * Plays levels through the map as a player would: open the map, drag it, tap the level's button,
 * wait for the new scene, tap pieces and step frames until a condition or a time limit.
 * `pickOnMap` sets `level`, which the tapping and playing helpers then need. A gtest ASSERT leaves
 * just the helper it stands in, so helpers that build on others wrap them in
 * `ASSERT_NO_FATAL_FAILURE` to stop as well.
 */
#include "tests/levels/LevelPlayFixture.h"

#include "app/Globals.h"
#include "app/MapLayer.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventTouch.h"
#include "engine/scene/Sprite.h"
#include "levels/RegisterLevels.h"
#include "runtime/nodes/LHSprite.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// Points a drag moves its touch per frame.
constexpr float kDragStep = 40.0f;

} // namespace

const LevelDescription& LevelPlayFixture::descriptionOf(int number)
{
    for (const LevelDescription* description : builtLevels()) {
        if (description->number == number) return *description;
    }
    ADD_FAILURE() << "level " << number << " is not built";
    // The return type is a reference, so something must be returned after the failure: the first
    // built level. The list must therefore not be empty.
    return *builtLevels().front();
}

std::string LevelPlayFixture::goalNetOf(const LevelDescription& description)
{
    // `get_if` gives null for the other kinds of mechanic in the variant, so the loop passes them
    // by and the first goal net decides.
    for (const MechanicSpec& spec : description.mechanics) {
        if (const auto* goal = std::get_if<GoalNetSpec>(&spec)) return goal->net;
    }
    return {};
}

void LevelPlayFixture::panTo(MapLayer* map, int number)
{
    eng::Director& director = eng::Director::instance();
    const float width = director.getVisibleSize().width;
    const float origin = director.getVisibleOrigin().x;
    eng::Node* button = map->completeNode(number);
    // One button width is kept free at either side. On a screen 768 wide from 0 with a button 100
    // wide, a centre from 100 to 668 needs no drag.
    const float margin = button->getBoundingBox().size.width;
    const float x = centreOf(button).x;
    if (x >= origin + margin && x <= origin + width - margin) return;

    // The touch starts where no open level's button is, or it would pick that level.
    eng::Vec2 start;
    bool found = false;
    const float height = director.getVisibleSize().height;
    // Tries points up the middle of the screen, 10 points apart, and stops at the first that lies
    // on neither a visible level button nor the home button.
    for (float y = director.getVisibleOrigin().y + 10.0f; !found && y < height; y += 10.0f) {
        start = eng::Vec2(origin + width * 0.5f, y);
        found = true;
        for (int n = 1; n <= MapLayer::kLevelCount && found; ++n) {
            eng::Node* open = map->completeNode(n);
            // A bounding box is given in the space of the node's parent. Level buttons are tested
            // in the background's space and the home button in the map's, so the same point is
            // converted twice.
            const eng::Vec2 local = map->bgNode()->convertToNodeSpace(start);
            found = !(open->isVisible() && open->getBoundingBox().containsPoint(local));
        }
        found = found && !map->homeButton()->getBoundingBox().containsPoint(map->convertToNodeSpace(start));
    }
    ASSERT_TRUE(found) << "no free point to start a drag";

    // The drag is as long as the way from the button to the middle of the screen, and its sign
    // gives the direction.
    const float distance = origin + width * 0.5f - x;
    // A way of 100 points gives ceil(100 / 40) = 3 moves of about 33 points. At least one step is
    // made, which also keeps the division below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(distance) / kDragStep)));
    director.injectTouch(eng::TouchPhase::Began, 0, director.convertToUI(start));
    tick();
    for (int step = 1; step <= steps; ++step) {
        // Each point is worked out from the start instead of being added to the last, so rounding
        // does not pile up and the last move covers the full distance.
        const eng::Vec2 at(start.x + distance * static_cast<float>(step) / static_cast<float>(steps),
                           start.y);
        director.injectTouch(eng::TouchPhase::Moved, 0, director.convertToUI(at));
        tick();
    }
    // The touch ends where its last move was, so the release adds no movement of its own.
    director.injectTouch(eng::TouchPhase::Ended, 0,
                         director.convertToUI(eng::Vec2(start.x + distance, start.y)));
    tick();
    // Looser than the test at the top: the centre has to be on the screen, not a button width
    // inside it.
    const float now = centreOf(button).x;
    ASSERT_TRUE(now >= origin && now <= origin + width) << "level " << number << " is still off the screen";
}

void LevelPlayFixture::pickOnMap(int number, int highest)
{
    // With `highest` 0 the level itself is the highest open one, the state of a player who has
    // just unlocked it.
    MapLayer* map = openMap(highest > 0 ? highest : number);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->completeNode(number), nullptr);
    ASSERT_TRUE(map->completeNode(number)->isVisible()) << "level " << number << " is locked";
    ASSERT_NO_FATAL_FAILURE(panTo(map, number));
    tapOn(map->completeNode(number));
    // Frames for the change of scene that the tap starts. If the settled scene is not a level, the
    // cast gives null and the assertion below stops the test.
    runFor(0.6f);
    level = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->number(), number);
    EXPECT_EQ(Loadlevel, number);
    tick();
}

void LevelPlayFixture::tapNodes(const std::vector<PlayTap>& taps)
{
    for (const PlayTap& tap : taps) {
        // Each wait comes before its tap and counts from the frame after the previous one. The
        // piece is looked up after the wait, since it may have left meanwhile.
        runFor(tap.afterSeconds);
        LHSprite* piece = sprite(tap.node);
        ASSERT_NE(piece, nullptr) << tap.node;
        tapOn(piece);
        tick();
    }
}

void LevelPlayFixture::playOn()
{
    // Either panel ends the play, and so does the time limit; the caller finds out which by
    // testing for the panel it wants.
    playUntil([this] { return level->completePanel().isOpen() || level->hud().failedPanel(); });
}

void LevelPlayFixture::playUntil(const std::function<bool()>& done)
{
    // The limit is 60 * 20 = 1200 frames. The condition is tested before each frame, so one that
    // already holds runs none.
    for (int frame = 0; frame < static_cast<int>(60 * kPlaySeconds) && !done(); ++frame)
        tick();
}

int LevelPlayFixture::starsShown() const
{
    int stars = 0;
    // The list may hold null entries; those are stars that were not given.
    for (eng::Sprite* star : level->completePanel().stars())
        stars += star ? 1 : 0;
    return stars;
}

void LevelPlayFixture::winFromMap(int number, const std::vector<PlayTap>& taps, int highest)
{
    ASSERT_NO_FATAL_FAILURE(pickOnMap(number, highest));
    ASSERT_NO_FATAL_FAILURE(tapNodes(taps));
    playOn();
    ASSERT_TRUE(level->completePanel().isOpen()) << "not won within " << kPlaySeconds << " s";
    EXPECT_FALSE(level->isLevelFailed());
}

void LevelPlayFixture::reachTheGoalFromMap(int number, const std::vector<PlayTap>& taps)
{
    ASSERT_NO_FATAL_FAILURE(pickOnMap(number));
    ASSERT_NO_FATAL_FAILURE(tapNodes(taps));
    // The state is 0 before the goal and 1 after it. Were it already 1 here, `playUntil` would
    // return at once and the frame of the goal would be missed.
    ASSERT_EQ(level->levelState(), 0) << "the goal came before the last tap";
    // A failed level also ends the wait, so a lost ball is reported at once and not after the
    // whole time limit.
    playUntil([this] { return level->levelState() != 0 || level->isLevelFailed(); });
    ASSERT_EQ(level->levelState(), 1) << "no goal within " << kPlaySeconds << " s";
}

void LevelPlayFixture::loseFromMap(int number)
{
    ASSERT_NO_FATAL_FAILURE(pickOnMap(number));
    playOn();
    ASSERT_NE(level->hud().failedPanel(), nullptr) << "not lost within " << kPlaySeconds << " s";
    EXPECT_FALSE(level->completePanel().isOpen());
}

eng::Scene* LevelPlayFixture::leadsTo()
{
    auto* transition = nextTransition();
    EXPECT_NE(transition, nullptr) << "no scene change";
    // The target is read while the transition still holds it, then compared with the scene that is
    // left running. EXPECT is used because an ASSERT cannot stand in a function that returns a
    // value.
    eng::Scene* next = transition ? transition->getInScene() : nullptr;
    eng::Scene* settled = settledScene();
    EXPECT_EQ(settled, next);
    return settled;
}
