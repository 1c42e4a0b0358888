/*
 * Puts one level or the map on the director for a test and gives the test short ways to look at it
 * and to act on it. A start clears the stage, builds a scene and passes it to `run`, which keeps
 * it in `level`; the node lookups, contacts and effect lists then read that pointer. The starters
 * run no frame themselves, so a test ticks before it expects one to have passed, while `openMap`
 * ticks once. Log and sound queries read the recorders inherited from the base fixture.
 */
#include "tests/levels/LevelFixture.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/data/FileUtils.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "levels/RegisterLevels.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHContactInfo.h"
#include "tests/levels/MechanicScene.h"

#include <box2d/box2d.h>

TestLevel* TestLevel::create(const LevelDescription& description)
{
    // A null from `finishCreation` passes through the cast unchanged, which is how a failed scene
    // file reaches the caller.
    return static_cast<TestLevel*>(finishCreation(new TestLevel(description)));
}

LevelFixture::LevelFixture()
{
    // gtest builds a new fixture for each test, so the asset root is set and the levels are
    // registered again before each test body.
    eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
    registerLevels();
}

void LevelFixture::freshStage()
{
    eng::Director& director = eng::Director::instance();
    // With no scene running the director is left as it is. `level` is cleared either way, so that
    // no lookup follows a pointer to a scene the reset has let go.
    if (director.getRunningScene()) director.reset();
    level = nullptr;
}

LevelScene* LevelFixture::startLevel(int number)
{
    freshStage();
    // The global is set before the level is built, so code that reads it during creation sees this
    // number.
    Loadlevel = number;
    return run(LevelRegistry::instance().create(number));
}

LevelScene* LevelFixture::startOnMechanicScene(int number)
{
    for (const LevelDescription* description : builtLevels()) {
        if (description->number != number) continue;
        const LevelDescription small = onMechanicScene(*description, data);
        freshStage();
        Loadlevel = number;
        return run(TestLevel::create(small));
    }
    // `ADD_FAILURE` marks the test as failed but does not leave the function; the null is what a
    // caller's assertion stops on.
    ADD_FAILURE() << "no level " << number << " is built";
    return nullptr;
}

LevelScene* LevelFixture::startTestLevel(const LevelDescription& description)
{
    freshStage();
    return run(TestLevel::create(description));
}

LevelScene* LevelFixture::run(eng::Scene* scene)
{
    // The cast gives null for a null scene and for a scene that is not a level. The director is
    // then handed nothing and `level` stays null.
    level = dynamic_cast<LevelScene*>(scene);
    if (level) eng::Director::instance().runWithScene(level);
    return level;
}

MapLayer* LevelFixture::openMap(int highest)
{
    eng::Settings& store = eng::Settings::instance();
    // Both keys and both globals take the same number, and they do so before the map is created,
    // because the map takes its open levels from them.
    store.setInt(kKeyDefaultLevel, highest);
    store.setInt(kKeyCurrentLevel, highest);
    store.flush();
    DEFAULT_LEVEL = CURRENT_LEVEL = highest;
    freshStage();
    MapLayer* map = MapLayer::createScene();
    if (map) eng::Director::instance().runWithScene(map);
    // The frame runs even when no map was made, so a caller must test the result. `level` is null
    // while the map shows, and `node` then answers null.
    tick();
    return map;
}

eng::Node* LevelFixture::node(const std::string& name) const
{
    return level ? level->getChildNodeWithName(name) : nullptr;
}

LHSprite* LevelFixture::sprite(const std::string& name) const
{
    return dynamic_cast<LHSprite*>(node(name));
}

void LevelFixture::pin(LHSprite* sprite, eng::Vec2 position)
{
    // Box2D gives a static body no gravity, contact response or impulse, so the sprite stays at
    // the position set last. It remains static for the rest of the level. A sprite without a body
    // is just moved.
    if (b2Body* body = sprite->getBox2dBody()) {
        body->SetType(b2_staticBody);
        body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body->SetAngularVelocity(0.0f);
    }
    sprite->setPosition(position);
}

eng::Vec2 LevelFixture::scaled(eng::Vec2 design) const
{
    // With factors 2 and 1, the design point (100, 50) becomes (200, 50). A level must be running,
    // as the pointer is not tested here.
    return {design.x * level->scaleX(), design.y * level->scaleY()};
}

void LevelFixture::contact(eng::Node* a, eng::Node* b) const
{
    LHContactInfo info;
    info.nodeA = a;
    info.nodeB = b;
    level->didBeginContact(info);
}

void LevelFixture::contact(const std::string& a, const std::string& b) const
{
    contact(node(a), node(b));
}

std::vector<eng::ParticleSystem*> LevelFixture::effects(int z) const
{
    std::vector<eng::ParticleSystem*> found;
    if (!level) return found;
    for (eng::Node* child : level->getChildren()) {
        auto* effect = dynamic_cast<eng::ParticleSystem*>(child);
        // Only direct children of the level count; an effect inside another node is not found.
        if (effect && effect->getLocalZOrder() == z) found.push_back(effect);
    }
    return found;
}

std::vector<std::string> LevelFixture::sounds() const
{
    std::vector<std::string> files;
    for (const auto& effect : audio->effects())
        files.push_back(effect.file);
    return files;
}

std::vector<std::string> LevelFixture::engineLines() const
{
    return logs.lines(eng::LogChannel::Engine);
}

int LevelFixture::lineCount(const std::string& line) const
{
    int count = 0;
    // The whole line must be equal, so a longer line that merely starts with the text adds
    // nothing.
    for (const std::string& text : engineLines())
        count += text == line ? 1 : 0;
    return count;
}

bool LevelFixture::loggedInOrder(const std::vector<std::string>& expected) const
{
    // One pass with a cursor: for A, B against a log of A, X, B, `next` goes 1, 1, 2 and the
    // answer is true. A log of B, A stops at 1. An empty list holds at once.
    std::size_t next = 0;
    for (const std::string& text : engineLines()) {
        if (next < expected.size() && text == expected[next]) ++next;
    }
    return next == expected.size();
}

eng::TransitionScene* LevelFixture::nextTransition()
{
    tick();
    return dynamic_cast<eng::TransitionScene*>(running());
}

int LevelFixture::storedInt(const char* key)
{
    eng::Settings& store = eng::Settings::instance();
    // The reset drops the values held in memory, and the directory is given again so that the read
    // comes from the file. An absent key answers -1.
    store.reset();
    store.setDirectory(data.path().string());
    return store.getInt(key, -1);
}
