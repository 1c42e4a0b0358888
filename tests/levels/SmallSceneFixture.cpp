/*
 * Writes the pieces to a scene file, starts level 99 on it with the given mechanics, and stages
 * contacts by pairing the ball with itself.
 */
#include "tests/levels/SmallSceneFixture.h"

#include "runtime/nodes/LHSprite.h"

#include <utility>

LevelScene* SmallSceneFixture::startWith(const std::vector<SmallPiece>& pieces,
                                         std::vector<MechanicSpec> mechanics, double width,
                                         bool resetInInitialiser)
{
    // Cleared before the start, so what the level logs while starting is kept.
    logs.clear();
    LevelDescription d;
    d.number = 99;
    d.sceneFile = data.write("small.lhplist", smallSceneXml(pieces, width));
    d.mechanics = std::move(mechanics);
    d.resetFlagsInInitialiser = resetInInitialiser;
    d.hasFallTest = false;
    LevelScene* started = startTestLevel(d);
    if (started && resetInInitialiser) tick();
    return started;
}

void SmallSceneFixture::anyContact()
{
    contact(level->ball(), level->ball());
}
