#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/mechanics/BoxTap.h"
#include "levels/mechanics/Fan.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// What levels 37 on have of their own, each on its demo scene or, where the demo layout would get
// in the way, on a small scene of its own description; the rules they share with other levels are
// checked in LevelRulesTest.cpp.
class LevelsThirtySevenOnRulesTest : public LevelRulesFixture {};

struct BombCase {
    const char* what;
    std::vector<const char*> taps; // bombs, in this order
    // The x velocity each tap gives, in Box2D units times the pushed body's mass; 0: no push.
    struct Push {
        const char* node;
        float impulseX;
    };
    std::vector<Push> pushes; // one per tap
};

TEST_F(LevelsThirtySevenOnRulesTest,
       LevelThirtyNinesFirstBombShovesTheSecondWhileItIsThereAndTheSecondKicksTheBall)
{
    const BombCase cases[] = {
        {"Bomb first", {"Bomb", "Bomb1"}, {{"Bomb1", 3.0f}, {"Ball", -3.0f}}},
        {"Bomb1 first", {"Bomb1", "Bomb"}, {{"Ball", -3.0f}, {nullptr, 0.0f}}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(start(39));
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            LHSprite* bomb = sprite(c.taps[i]);
            ASSERT_NE(bomb, nullptr) << c.taps[i];
            const BombCase::Push& push = c.pushes[i];
            b2Body* pushed = push.node ? sprite(push.node)->getBox2dBody() : nullptr;
            const float before = pushed ? pushed->GetLinearVelocity().x : 0.0f;
            const eng::Vec2 at = bomb->getPosition();
            const int blasts = soundCount("blast.mp3");
            const std::size_t shown = effects(kLowEffectZ).size();
            tapOn(bomb);
            EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
            const auto blastEffects = effects(kLowEffectZ);
            ASSERT_EQ(blastEffects.size(), shown + 1);
            EXPECT_EQ(blastEffects.back()->getPosition(), at);
            EXPECT_EQ(node(c.taps[i]), nullptr) << "the bomb leaves";
            EXPECT_EQ(level->board().flag(std::string(c.taps[i]) == "Bomb" ? "bomb_Used" : "bomb1_Used"), 2);
            if (pushed) {
                EXPECT_NEAR(pushed->GetLinearVelocity().x - before, push.impulseX / pushed->GetMass(), 1e-4);
            }
            tick(30); // the shoved bomb rolls on: it is tapped where it lies then
        }
    }
}

struct OrderCase {
    int level;
    bool fanBeforeBoxes;
};

TEST_F(LevelsThirtySevenOnRulesTest, EachFanIsTestedBeforeOrAfterTheBoxesAsItsLevelSays)
{
    const OrderCase cases[] = {{38, false}, {40, true}, {41, false}};
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto& mechanics = level->mechanics();
        std::ptrdiff_t fan = -1, boxes = -1;
        for (std::size_t i = 0; i < mechanics.size(); ++i) {
            const LevelMechanic* m = mechanics[i].get();
            if (dynamic_cast<const Fan*>(m)) fan = static_cast<std::ptrdiff_t>(i);
            if (dynamic_cast<const BoxTap*>(m)) boxes = static_cast<std::ptrdiff_t>(i);
        }
        ASSERT_GE(fan, 0);
        ASSERT_GE(boxes, 0);
        EXPECT_EQ(fan < boxes, c.fanBeforeBoxes);
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, TheIceBlockGivesWayOnceTheBallMeetsItAndOpensTheLastBox)
{
    ASSERT_NO_FATAL_FAILURE(startSmall(37));
    LHSprite* ice = sprite("ice_block");
    LHSprite* lastBox = sprite("Box_2_2");
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(lastBox, nullptr);
    const eng::Vec2 iceAt = ice->getPosition();

    tapOn(lastBox);
    EXPECT_EQ(lineCount("Box[6] Touch"), 0) << "closed before the ice gave way";
    contact(level->ball(), level->ball());
    EXPECT_EQ(ice->getPosition(), iceAt) << "the ball is away from the block";
    EXPECT_EQ(level->board().flag("ice_Hit"), 0);

    // Any delivered contact while the two overlap: no log, sound or effect of its own.
    pin(level->ball(), iceAt);
    const std::size_t lines = engineLines().size();
    const std::size_t played = audio->effects().size();
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("ice_Hit"), 1);
    EXPECT_EQ(ice->getPosition(), scaled({10000.0f, 10000.0f}));
    EXPECT_FALSE(ice->getBox2dBody()->IsEnabled()) << "a parked block collides with nothing";
    EXPECT_EQ(node("ice_block"), ice) << "parked, not removed";
    EXPECT_EQ(engineLines().size(), lines);
    EXPECT_EQ(audio->effects().size(), played);
    EXPECT_TRUE(effects(kEffectZ).empty());
    runFor(1.0f);
    EXPECT_EQ(ice->getPosition(), scaled({10000.0f, 10000.0f})) << "it stays parked";

    tapOn(lastBox);
    EXPECT_EQ(lineCount("Box[6] Touch"), 1);
}

// Played from the map, the ice stands for seconds: box 6 tapped meanwhile stays closed, and
// tapped once the ball has met the ice it opens the first shaft, for three stars.
TEST_F(LevelsThirtySevenOnRulesTest, FromTheMapBoxSixOpensOnlyOnceTheBallHasMetTheIce)
{
    ASSERT_NO_FATAL_FAILURE(pickOnMap(37));
    LHSprite* ice = sprite("ice_block");
    ASSERT_NE(ice, nullptr);
    const eng::Vec2 iceAt = ice->getPosition();
    logs.clear();
    ASSERT_NO_FATAL_FAILURE(tapNodes({{"Box_2_2", 1.0f}}));
    runFor(1.0f);
    EXPECT_EQ(lineCount("Box[6] Touch"), 0) << "closed while the ice stands";
    EXPECT_NE(node("Box_2_2"), nullptr);
    EXPECT_EQ(ice->getPosition(), iceAt);

    int frames = static_cast<int>(60 * 2.0f);
    for (; level->board().flag("ice_Hit") == 0 && frames < 60 * kPlaySeconds; ++frames)
        tick();
    ASSERT_EQ(level->board().flag("ice_Hit"), 1) << "the ball never met the ice";
    EXPECT_GT(frames, 60 * 3) << "the ice stands for several seconds of play";
    ASSERT_NO_FATAL_FAILURE(tapNodes({{"Box_2_2", 0.5f}}));
    EXPECT_EQ(lineCount("Box[6] Touch"), 1);
    playOn();
    ASSERT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(starsShown(), 3);
}

TEST_F(LevelsThirtySevenOnRulesTest, ARetryBuildsTheIceLevelAfreshWithTheBlockInPlaceAndTheBoxClosed)
{
    ASSERT_NO_FATAL_FAILURE(start(37));
    const eng::Vec2 iceAt = sprite("ice_block")->getPosition();
    ASSERT_NO_FATAL_FAILURE(ballOver("ice_block"));
    ASSERT_EQ(level->board().flag("ice_Hit"), 1);
    tapOn(level->hud().retryItem());
    level = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(level, nullptr);
    tick();
    logs.clear();
    EXPECT_EQ(sprite("ice_block")->getPosition(), iceAt);
    EXPECT_EQ(level->board().flag("ice_Hit"), 0);
    tapOn(sprite("Box_2_2"));
    EXPECT_EQ(lineCount("Box[6] Touch"), 0);
}

} // namespace
