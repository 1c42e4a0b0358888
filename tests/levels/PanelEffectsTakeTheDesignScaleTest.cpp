#include "engine/scene/ParticleSystem.h"
#include "levels/scenes/Level_2_Class.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/WideSceneFile.h"

#include <vector>

namespace {

// Regression: the star bursts and the celebration effects of the level-complete panel kept
// their own size on a screen that is not 768 x 1024, unlike every other piece of the panel.
class PanelEffectsTakeTheDesignScaleTest : public LevelFixture {
protected:
    // Level 2's rules on a scene twice as wide as the design space: scale_X 2, scale_Y 1.
    LevelScene* startWideLevel()
    {
        LevelDescription wideLevel = Level_2_Class::description();
        wideLevel.sceneFile = data.write("wide.lhplist", wideSceneXml());
        return startTestLevel(wideLevel);
    }
};

TEST_F(PanelEffectsTakeTheDesignScaleTest, StarBurstsAndCelebrationAreScaledLikeThePanel)
{
    ASSERT_NE(startWideLevel(), nullptr);
    ASSERT_FLOAT_EQ(level->scaleX(), 2.0f);
    ASSERT_FLOAT_EQ(level->scaleY(), 1.0f);
    tick();
    contact("Net_1_2", "Net_1_2");
    runFor(1.6f);
    const CompletePanel& panel = level->completePanel();
    ASSERT_TRUE(panel.isOpen());
    std::vector<eng::ParticleSystem*> effects(panel.starEffects().begin(), panel.starEffects().end());
    effects.insert(effects.end(), panel.celebrationEffects().begin(), panel.celebrationEffects().end());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(effects[i], nullptr);
        EXPECT_FLOAT_EQ(effects[i]->getScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(effects[i]->getScaleY(), 1.0f);
    }
}

} // namespace
