/*
 * Starts a level past its opening flag reset and then drives its rules by hand: the ball is pinned
 * onto a node or marker and contacts are delivered directly, so no test waits for physics to bring
 * things together. A start has to come first, as the other steps read `level`, and `win` builds on
 * `reachGoal`. A separate check compares a shown particle effect with one freshly made from a
 * file.
 */
#include "tests/levels/LevelRulesFixture.h"

#include "app/Globals.h"
#include "app/StoredKeys.h"
#include "engine/core/RefPtr.h"
#include "engine/data/Settings.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelDescription.h"
#include "levels/mechanics/MarkerGoal.h"
#include "runtime/nodes/LHSprite.h"

#include <cstddef>

void LevelRulesFixture::start(int number)
{
    // Cleared before the level is built, so that lines written during creation and the first frame
    // still count for the test.
    logs.clear();
    ASSERT_NE(startLevel(number), nullptr);
    tick();
    runPastTheFlagReset();
}

void LevelRulesFixture::startSmall(int number)
{
    logs.clear();
    ASSERT_NE(startOnMechanicScene(number), nullptr);
    tick();
    runPastTheFlagReset();
}

void LevelRulesFixture::runPastTheFlagReset()
{
    const LevelDescription& description = descriptionOf(level->number());
    // A level that resets its flags while it initialises has nothing left to wait for. The others
    // are played for their own delay, on top of the frame already run.
    if (!description.resetFlagsInInitialiser) runFor(description.flagResetDelay);
}

void LevelRulesFixture::progressUpTo(int highest)
{
    eng::Settings& store = eng::Settings::instance();
    // Starts from an empty store on the test's directory. The flush is asserted because
    // `storedInt` later reads the file, not the memory.
    store.reset();
    store.setDirectory(data.path().string());
    store.setInt(kKeyDefaultLevel, highest);
    store.setInt(kKeyCurrentLevel, highest);
    ASSERT_TRUE(store.flush());
    DEFAULT_LEVEL = CURRENT_LEVEL = highest;
}

void LevelRulesFixture::start(int number, bool onSmallScene)
{
    if (onSmallScene) {
        startSmall(number);
    } else {
        start(number);
    }
}

void LevelRulesFixture::ballOver(const std::string& name)
{
    LHSprite* piece = sprite(name);
    ASSERT_NE(piece, nullptr) << name;
    pin(level->ball(), piece->getPosition());
    contact(level->ball(), level->ball());
}

void LevelRulesFixture::reachNet(const std::string& net)
{
    // A level that listens for one order only is still won, and the second contact shows that a
    // goal already reached does not count again.
    contact(net, "Ball");
    contact("Ball", net);
}

void LevelRulesFixture::reachGoal()
{
    // A named net takes precedence; an empty name means that the level must have exactly one
    // marker goal.
    const std::string net = goalNetOf(descriptionOf(level->number()));
    if (!net.empty()) {
        reachNet(net);
        return;
    }
    const auto goals = mechanicsOf<MarkerGoal>();
    ASSERT_EQ(goals.size(), 1u) << "neither a net nor a marker";
    const eng::Sprite* marker = goals[0]->marker();
    ASSERT_NE(marker, nullptr);
    // The marker lives in the scene's space, the ball in its parent's.
    LHSprite* ball = level->ball();
    // Goes from the scene's space to the world's and from there into the space of the ball's
    // parent, where `pin` sets the position.
    pin(ball, ball->getParent()->convertToNodeSpace(level->convertToWorldSpace(marker->getPosition())));
    contact(ball, ball);
}

void LevelRulesFixture::win()
{
    reachGoal();
    // 1.5 + 0.1 = 1.6 seconds, just past the moment the panel is due.
    runFor(kCompletePanelDelay + 0.1f);
    ASSERT_TRUE(level->completePanel().isOpen());
}

void LevelRulesFixture::fall(float height)
{
    // The ball keeps its x and changes only its height. One frame is enough, as the fall is tested
    // per frame.
    pin(level->ball(), {level->ball()->getPositionX(), height});
    tick();
    ASSERT_TRUE(level->isLevelFailed());
}

testing::AssertionResult LevelRulesFixture::madeFrom(eng::ParticleSystem* shown, const std::string& file)
{
    const eng::RefPtr<eng::ParticleSystem> made(eng::ParticleSystem::create(file));
    if (!made) return testing::AssertionFailure() << "no effect made from " << file;
    // Long enough for a few particles: their colours, sizes and speeds tell the files apart.
    constexpr float kRun = 0.1f;
    // Both effects advance by the same single step, so equal files give equal values and the
    // comparison below can be exact. `shown` must not have run before, or it would be ahead.
    shown->update(kRun);
    made->update(kRun);
    const auto& a = shown->particles();
    const auto& b = made->particles();
    // No particles at all counts as a failure: two empty lists would be equal whatever files they
    // came from.
    if (a.empty() || a.size() != b.size())
        return testing::AssertionFailure()
               << a.size() << " particles against " << b.size() << " from " << file;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool same = a[i].position == b[i].position && a[i].velocity == b[i].velocity &&
                          a[i].size == b[i].size && a[i].color.r == b[i].color.r &&
                          a[i].color.g == b[i].color.g && a[i].color.b == b[i].color.b &&
                          a[i].color.a == b[i].color.a;
        if (!same) return testing::AssertionFailure() << "particle " << i << " differs from " << file << "'s";
    }
    return testing::AssertionSuccess();
}
