/*
 * Plays levels 1 to 3 from the map to the win and back, then leaves levels 2 and 3 alone until
 * they are lost. A winning round opens the map, taps the level's node, taps the listed pieces,
 * waits for the complete panel and returns through its Next button. On the way it compares the
 * progress counters in memory with the stored ones, and at the end with what the map shows.
 */
#include "app/Globals.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/scene/Sprite.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class PlayThroughTest : public LevelFixture {};

// Separate from the PlayCase in PlayCases.h, which this test does not include. The unnamed
// namespace keeps the two types of the same name apart when the program is linked.
struct PlayCase {
    int level;
    std::vector<std::string> taps; // named nodes, in the order the player taps them
    std::function<bool(eng::Scene*)> isItsClass;
};

TEST_F(PlayThroughTest, EachLevelIsWonFromTheMapAndOpensTheNext)
{
    const PlayCase cases[] = {
        {1, {"Box_1_3"}, [](eng::Scene* s) { return dynamic_cast<Level_1_Class*>(s) != nullptr; }},
        {2, {"Box_2_2"}, [](eng::Scene* s) { return dynamic_cast<Level_2_Class*>(s) != nullptr; }},
        {3, {"Box_2_1"}, [](eng::Scene* s) { return dynamic_cast<Level_3_Class*>(s) != nullptr; }},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.level);
        MapLayer* map = openMap(c.level);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->completeNode(c.level), nullptr);
        ASSERT_TRUE(map->completeNode(c.level)->isVisible());
        tapOn(map->completeNode(c.level));
        runFor(0.6f);
        // Null when the settled scene is not a level. The class check answers false for null, so
        // the test stops before the pointer is used.
        level = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_TRUE(c.isItsClass(level));
        EXPECT_EQ(Loadlevel, c.level);
        tick();
        for (const std::string& name : c.taps) {
            LHSprite* piece = sprite(name);
            ASSERT_NE(piece, nullptr) << name;
            tapOn(piece);
            tick();
        }
        // At 60 ticks to the second this allows 1200 frames, or 20 s, and ends early once the
        // panel opens.
        for (int frame = 0; frame < 60 * 20 && !level->completePanel().isOpen(); ++frame)
            tick();
        ASSERT_TRUE(level->completePanel().isOpen()) << "the level was not won within 20 s";
        EXPECT_FALSE(level->isLevelFailed());
        int stars = 0;
        // Entries can be null, so only real sprites are counted.
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        EXPECT_EQ(stars, 3);
        // Winning level 1, for example, must leave both counters and both stored values at 2.
        EXPECT_EQ(DEFAULT_LEVEL, c.level + 1);
        EXPECT_EQ(CURRENT_LEVEL, c.level + 1);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level + 1);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), c.level + 1);
        runFor(1.0f); // the stars settle
        tapOn(level->completePanel().button(CompletePanel::Button::Next));
        auto* back = dynamic_cast<MapLayer*>(settledScene());
        // The level has been left for the map, so the fixture's pointer to it is cleared before
        // the next round.
        level = nullptr;
        ASSERT_NE(back, nullptr);
        ASSERT_NE(back->completeNode(c.level + 1), nullptr);
        EXPECT_TRUE(back->completeNode(c.level + 1)->isVisible()) << "the next level is open";
    }
}

TEST_F(PlayThroughTest, LevelsTwoAndThreeAreLostByDoingNothing)
{
    for (int number : {2, 3}) {
        SCOPED_TRACE(number);
        ASSERT_NE(startLevel(number), nullptr);
        // The loop also ends after 20 s without a loss, so the checks below are what tell the two
        // endings apart.
        for (int frame = 0; frame < 60 * 20 && !level->hud().failedPanel(); ++frame)
            tick();
        EXPECT_TRUE(level->isLevelFailed());
        EXPECT_NE(level->hud().failedPanel(), nullptr);
        EXPECT_FALSE(level->completePanel().isOpen());
    }
}

} // namespace
