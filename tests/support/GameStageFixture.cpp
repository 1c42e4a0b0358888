/*
 * Sets up the game's global state for a test and plays the part of the main loop and the player.
 * Time passes when a test calls tick, directly or through runFor and settledScene, and taps go
 * through the director, as world points turned into UI points.
 */
#include "tests/support/GameStageFixture.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/Settings.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>
#include <memory>

GameStageFixture::GameStageFixture()
{
    LevelRegistry::instance().reset();
    MUSIC = CURRENT_LEVEL = DEFAULT_LEVEL = Loadlevel = 1;
    // The members are built before this body runs, so the temporary folder already exists here.
    eng::Settings::instance().setDirectory(data.path().string());
}

void GameStageFixture::TearDown()
{
    ServicesTest::TearDown();
    LevelRegistry::instance().reset();
}

void GameStageFixture::tick(int frames)
{
    for (int i = 0; i < frames; ++i)
        eng::Director::instance().tick(kFrame);
}

void GameStageFixture::runFor(float seconds)
{
    // Rounding keeps a float quotient just under a whole number from losing a frame; 0.5 s gives
    // 30 frames.
    tick(static_cast<int>(std::lround(seconds / kFrame)));
}

void GameStageFixture::tapAt(const eng::Vec2& world, int id)
{
    eng::Director& director = eng::Director::instance();
    director.injectTap(director.convertToUI(world), id);
}

eng::Vec2 GameStageFixture::centreOf(const eng::Node* node)
{
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 centre(box.getMidX(), box.getMidY());
    // The bounding box is in the parent's space, so the parent does the conversion; a node without
    // one is taken to be in world points already.
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

void GameStageFixture::tapOn(const eng::Node* node, int id)
{
    tapAt(centreOf(node), id);
}

int GameStageFixture::soundCount(const std::string& file) const
{
    int count = 0;
    for (const auto& effect : audio->effects())
        count += effect.file == file ? 1 : 0;
    return count;
}

eng::Scene* GameStageFixture::running() const
{
    return eng::Director::instance().getRunningScene();
}

eng::Scene* GameStageFixture::settledScene()
{
    // A requested change shows from the next tick on.
    tick();
    // The limit is 600 frames, 10 s at 1/60 s; a transition still running then is returned as it
    // is.
    for (int i = 0; i < 600 && dynamic_cast<eng::TransitionScene*>(running()); ++i)
        tick();
    return running();
}
