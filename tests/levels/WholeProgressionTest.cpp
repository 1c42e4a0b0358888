#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/core/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/levels/LevelPlayFixture.h"
#include "tests/levels/PlayCases.h"

#include <algorithm>
#include <map>

namespace {

// The whole game in one run, as a new player plays it: launched on a fresh store, through the
// loading and main screens to the map, then every level picked on the (panned) map, won by
// its taps from the table of plays and left by its next button.
class WholeProgressionTest : public LevelPlayFixture {
protected:
    // The running scene once it is of kind T, after at most `seconds`; null otherwise.
    template <class T> T* waitFor(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(60 * seconds); ++frame) {
            if (auto* found = dynamic_cast<T*>(settledScene())) return found;
        }
        return nullptr;
    }
    Main_Screen* mainScreen()
    {
        eng::Scene* scene = running();
        for (eng::Node* child : scene ? scene->getChildren() : std::vector<eng::Node*>{}) {
            if (auto* screen = dynamic_cast<Main_Screen*>(child)) return screen;
        }
        return nullptr;
    }
    static const PlayCase* playOf(int number)
    {
        for (const PlayCase& c : playCases()) {
            if (c.level == number) return &c;
        }
        return nullptr;
    }

    // Reference-counted objects alive, less the images and frames the caches keep for good once a
    // level first opened them.
    static long liveOutsideTheCaches()
    {
        return eng::Ref::liveCount() - static_cast<long>(eng::TextureCache::instance().size()) -
               static_cast<long>(eng::SpriteFrameCache::instance().size());
    }

    GameApplication application;
};

TEST_F(WholeProgressionTest, AFreshStoreIsPlayedFromLevelOneToTheEndWithNothingLeftBehind)
{
    ASSERT_TRUE(eng::Application::getInstance()->applicationDidFinishLaunching());
    for (int frame = 0; frame < 60 * 20 && !mainScreen(); ++frame)
        tick();
    ASSERT_NE(mainScreen(), nullptr) << "the loading screen never ended";
    runFor(2.0f); // the buttons pop in
    tapOn(mainScreen()->playButton());
    MapLayer* map = waitFor<MapLayer>(3.0f);
    ASSERT_NE(map, nullptr);

    std::map<int, long> liveOnTheMap; // by the level about to be picked
    for (int number = LevelRegistry::kFirstLevel; number <= LevelRegistry::kLastLevel; ++number) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        ASSERT_TRUE(map->completeNode(number)->isVisible()) << "open";
        if (number < LevelRegistry::kLastLevel) {
            EXPECT_FALSE(map->completeNode(number + 1)->isVisible()) << "the next one still locked";
        }
        const PlayCase* play = playOf(number);
        ASSERT_NE(play, nullptr) << "no play for the level";
        tick();
        liveOnTheMap[number] = liveOutsideTheCaches();

        ASSERT_NO_FATAL_FAILURE(panTo(map, number));
        tapOn(map->completeNode(number));
        level = waitFor<LevelScene>(2.0f);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->number(), number);
        tick();
        ASSERT_NO_FATAL_FAILURE(tapNodes(play->threeStars));
        playOn();
        ASSERT_TRUE(level->completePanel().isOpen()) << "not won within " << kPlaySeconds << " s";
        EXPECT_EQ(starsShown(), 3);
        EXPECT_EQ(DEFAULT_LEVEL, number + 1);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), number + 1);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), number + 1);

        runFor(1.0f); // the stars settle
        tapOn(level->completePanel().button(CompletePanel::Button::Next));
        eng::Scene* next = settledScene();
        if (auto* straightOn = dynamic_cast<LevelScene*>(next)) {
            // A next button that leads into the following level: back to the map from its pause.
            level = straightOn;
            tick();
            tapOn(level->hud().pauseItem());
            tapOn(level->hud().mapItem());
            next = settledScene();
        }
        level = nullptr;
        map = dynamic_cast<MapLayer*>(next);
        ASSERT_NE(map, nullptr);
    }

    EXPECT_EQ(storedInt(kKeyDefaultLevel), LevelRegistry::kLastLevel + 1);
    EXPECT_EQ(storedInt(kKeyCurrentLevel), LevelRegistry::kLastLevel + 1);
    EXPECT_EQ(CURRENT_LEVEL, LevelRegistry::kLastLevel) << "the map shows the last level as the highest";
    for (int number = LevelRegistry::kFirstLevel; number <= LevelRegistry::kLastLevel; ++number)
        EXPECT_TRUE(map->completeNode(number)->isVisible()) << "level " << number << " open";

    // The map finds the same objects alive before every level: nothing a level made outlives it.
    ASSERT_FALSE(liveOnTheMap.empty());
    const long first = liveOnTheMap.begin()->second;
    for (const auto& [number, live] : liveOnTheMap)
        EXPECT_EQ(live, first) << "before level " << number;
}

} // namespace
