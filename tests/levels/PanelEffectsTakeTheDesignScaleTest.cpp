#include "engine/scene/ParticleSystem.h"
#include "levels/scenes/Level_2_Class.h"
#include "tests/levels/LevelFixture.h"
#include "tools/scenewriter/SceneFile.h"

#include <vector>

namespace {

// Regression: the star bursts and the celebration effects of the level-complete panel kept
// their own size on a screen that is not 768 x 1024, unlike every other piece of the panel.
class PanelEffectsTakeTheDesignScaleTest : public LevelFixture {
protected:
    // Level 2's rules on a scene twice as wide as the design space: scale_X 2, scale_Y 1.
    LevelScene* startWideLevel()
    {
        const sw::Size wide{1536.0, 1024.0};
        const sw::Rect whole{{0.0, 0.0}, wide};
        sw::SceneFile scene(wide);
        scene.aspect(sw::SceneFile::Aspect::Stretch)
            .device({wide, 1.0, ""})
            .gameWorld(whole)
            .physicsBoundaries(whole)
            .child(sw::NodeRecord::gameWorld().child(
                sw::NodeRecord::node("Net_1_2").at({100, 460}).size({180, 80})));
        LevelDescription wideLevel = Level_2_Class::description();
        wideLevel.sceneFile = data.write("wide.lhplist", scene.xml());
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
