#include "levels/RegisterLevels.h"
#include "levels/base/LevelNeeds.h"
#include "tests/levels/LevelFixture.h"

namespace {

using MechanicSceneTest = LevelFixture;

// Every level built, new ones included: its mechanics find all they name on the small scene.
TEST_F(MechanicSceneTest, HoldsEveryNodeALevelNamesSoNoMechanicIsSkipped)
{
    for (const LevelDescription* description : builtLevels()) {
        SCOPED_TRACE(description->number);
        logs.clear();
        ASSERT_NE(startOnMechanicScene(description->number), nullptr);
        tick();
        for (const std::string& name : sceneNodeNames(*description))
            EXPECT_NE(node(name), nullptr) << name;
        for (const std::string& line : engineLines())
            EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
        EXPECT_FALSE(level->isLevelFailed()) << "the ball rests above the fall line";
    }
}

} // namespace
