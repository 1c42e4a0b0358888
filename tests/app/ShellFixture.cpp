#include "tests/app/ShellFixture.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/Settings.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "tests/engine/PngFile.h"

#include <cmath>
#include <memory>

namespace {

void cleanEngine()
{
    eng::Director::instance().reset();
    eng::SpriteFrameCache::instance().reset();
    eng::TextureCache::instance().reset();
    eng::FileUtils::instance().reset();
    eng::Settings::instance().reset();
    eng::Clock::instance().reset();
    eng::Audio::reset();
    eng::AdsBridge::reset();
    LevelRegistry::instance().reset();
    eng::AutoreleasePool::current().drain();
}

} // namespace

ShellFixture::ShellFixture()
{
    cleanEngine();
    MUSIC = CURRENT_LEVEL = DEFAULT_LEVEL = Loadlevel = 1;
    auto recordingAudio = std::make_unique<eng::RecordingAudio>();
    audio = recordingAudio.get();
    eng::Audio::setInstance(std::move(recordingAudio));
    auto recordingAds = std::make_unique<eng::RecordingAds>();
    ads = recordingAds.get();
    eng::AdsBridge::setInstance(std::move(recordingAds));
    eng::FileUtils::instance().setAssetRoot(assets.path().string());
    eng::Settings::instance().setDirectory(data.path().string());
}

ShellFixture::~ShellFixture()
{
    cleanEngine();
}

void ShellFixture::image(const std::string& name, int width, int height)
{
    writePng(assets / name, width, height);
}

void ShellFixture::screenImages()
{
    for (const char* name : {"ALL_backlground.png", "loading_portrait.png", "MS_name.png", "MS_mountain.png",
                             "MS_Ball.png", "MS_Box_1.png", "MS_Box_2.png", "MS_Box_3.png", "MS_Box_4.png",
                             "MS_Box_5.png", "MS_Box_6.png", "MS_more.png"})
        image(name, 64, 64);
    image("Loadinddot.png", 8, 8);
    image("Loadindbar_1.png", 300, 30);
    image("Loadindbar_2.png", 290, 20);
    image("MS_play.png", 200, 100);
    image("MS_sound.png", 80, 80);
    image("MS_mute.png", 80, 80);
    image("LC_home_Btn.png", 60, 60);
}

void ShellFixture::tick(int frames)
{
    for (int i = 0; i < frames; ++i)
        eng::Director::instance().tick(kFrame);
}

void ShellFixture::run(float seconds)
{
    tick(static_cast<int>(std::lround(seconds / kFrame)));
}

void ShellFixture::tapAt(const eng::Vec2& world, int id)
{
    eng::Director& director = eng::Director::instance();
    director.injectTap(director.convertToUI(world), id);
}

eng::Vec2 ShellFixture::centreOf(const eng::Node* node)
{
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 centre(box.getMidX(), box.getMidY());
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

void ShellFixture::tapOn(const eng::Node* node, int id)
{
    tapAt(centreOf(node), id);
}

eng::Scene* ShellFixture::running() const
{
    return eng::Director::instance().getRunningScene();
}

eng::Scene* ShellFixture::settledScene()
{
    for (int i = 0; i < 600 && dynamic_cast<eng::TransitionScene*>(running()); ++i)
        tick();
    return running();
}
