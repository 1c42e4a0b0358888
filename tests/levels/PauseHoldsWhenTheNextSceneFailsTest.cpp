#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "tests/engine/TempFolder.h"
#include "tests/levels/LevelFixture.h"

namespace {

// Regression: the pause panel's map button resumed the director before the map was built, so a
// map that could not be built left the level playing on under its panel.
class PauseHoldsWhenTheNextSceneFailsTest : public LevelFixture {};

TEST_F(PauseHoldsWhenTheNextSceneFailsTest, AMapThatCannotBeBuiltLeavesTheLevelPausedUnderItsPanel)
{
    ASSERT_NE(startLevel(2), nullptr);
    tick();
    tapOn(level->hud().pauseItem());
    eng::Director& director = eng::Director::instance();
    ASSERT_TRUE(director.isPaused());

    // From here on no scene file can be found, so the map's factory answers null.
    const TempFolder empty;
    eng::FileUtils::instance().setAssetRoot(empty.path().string());
    tapOn(level->hud().mapItem());

    EXPECT_TRUE(director.isPaused()) << "the level must stay frozen under the panel";
    EXPECT_EQ(nextTransition(), nullptr);
    EXPECT_EQ(running(), level);
    // The panel still answers: once the map can be built again, the same button leaves.
    eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
    tapOn(level->hud().mapItem());
    EXPECT_FALSE(director.isPaused());
    EXPECT_NE(nextTransition(), nullptr);
}

} // namespace
