#include "tests/levels/LevelRulesFixture.h"

#include "levels/base/LevelDescription.h"
#include "levels/base/LevelLayout.h"
#include "runtime/nodes/LHSprite.h"

#include <variant>

void LevelRulesFixture::start(int number)
{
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
    if (!description.resetFlagsInInitialiser) runFor(description.flagResetDelay);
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
    contact(net, "Ball");
    contact("Ball", net);
}

void LevelRulesFixture::win()
{
    reachNet(goalNetOf(descriptionOf(level->number())));
    runFor(LevelLayout::kCompletePanelDelay + 0.1f);
    ASSERT_TRUE(level->completePanel().isOpen());
}

void LevelRulesFixture::fall(float height)
{
    pin(level->ball(), {level->ball()->getPositionX(), height});
    tick();
    ASSERT_TRUE(level->isLevelFailed());
}

std::string LevelRulesFixture::boxEffectOf(int number, const std::string& node)
{
    for (const MechanicSpec& mechanic : descriptionOf(number).mechanics) {
        const auto* taps = std::get_if<BoxTapSpec>(&mechanic);
        if (!taps) continue;
        for (const BoxSpec& box : taps->boxes) {
            if (box.node == node) return box.effect;
        }
    }
    return "";
}
