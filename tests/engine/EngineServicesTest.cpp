/*
 * Checks that resetEngineServices() brings the engine's shared services back to their start-up
 * state. Each test first changes state through the service instances, calls the reset, and then
 * looks at the services again: settings, caches and music, swapped-in instances, a font that
 * failed to open, and a warning already given. The reset also empties the asset root, so a test
 * that needs it afterwards sets it again.
 */
#include "engine/platform/EngineServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/RecordingAds.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/RecordingGLDevice.h"
#include "engine/render/RecordingGLStateCache.h"
#include "engine/render/SilentGLDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/engine/PngFile.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/SwappedService.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Supplies a readable font to replace the broken one. The test that needs it is skipped where this
// file does not exist.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using EngineServicesTest = ServicesTest;

TEST_F(EngineServicesTest, ResetPutsEveryServiceBackAsAtStartUp)
{
    TempFolder assets;
    eng::Director& director = eng::Director::instance();
    director.runWithScene(eng::Scene::create());
    director.setContentScaleFactor(2.0f);
    eng::Clock::instance().setManual(true);
    eng::FileUtils::instance().setAssetRoot(assets.path().string());
    eng::FileUtils::instance().addSearchPath("more");
    eng::TextureCache::instance().addImage(writePng(assets / "ball.png", 4, 4, {255, 0, 0, 255}));
    eng::Audio::instance().playBackgroundMusic("bg.mp3", true);
    eng::AdsBridge::setInstance(std::make_unique<eng::RecordingAds>());
    // Held by the test, so a reset that forgot them would leave nothing dangling.
    const SwappedService<eng::GLStateCache, eng::RecordingGLStateCache> state;
    const SwappedService<eng::GLDevice, eng::RecordingGLDevice> device;

    eng::resetEngineServices();

    // The reference was taken before the reset, so the Director has to be restored in place and
    // not replaced by a new object.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getContentScaleFactor(), 1.0f);
    EXPECT_FALSE(eng::Clock::instance().isManual());
    EXPECT_EQ(eng::FileUtils::instance().assetRoot(), "");
    EXPECT_TRUE(eng::FileUtils::instance().searchPaths().empty());
    EXPECT_EQ(eng::TextureCache::instance().size(), 0u);
    EXPECT_FALSE(eng::Audio::instance().isBackgroundMusicPlaying());
    // The pointer form of dynamic_cast gives null for another type, so null means that the
    // recording bridge is gone.
    EXPECT_EQ(dynamic_cast<eng::RecordingAds*>(&eng::AdsBridge::instance()), nullptr);
    // Compares addresses: the current cache must be another object than the one swapped in above.
    EXPECT_NE(&eng::GLStateCache::instance(), state.get());
    // Headless program runs keep no record of their draws.
    EXPECT_NE(dynamic_cast<eng::SilentGLDevice*>(&eng::GLDevice::instance()), nullptr);
}

TEST_F(EngineServicesTest, AFontFileMendedAfterAFailedOpenIsReadAgainAfterTheReset)
{
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no DejaVu font (package fonts-dejavu-core)";
    TempFolder folder;
    const std::string font = folder.write("font.ttf", "not a font");
    eng::TextRasterizer& rasterizer = eng::TextRasterizer::instance();
    eng::Image image;
    std::string error;
    // The failed attempt has to come first, on the same path that later holds a valid font. The
    // second render can then succeed only if nothing remembered from the failure stands in its
    // way.
    EXPECT_FALSE(rasterizer.render(font, 20, "A", eng::TextHAlignment::LEFT, image, error));

    // The broken file is still there, and without overwrite_existing the copy would report an
    // error.
    std::filesystem::copy_file(kSystemFont, font, std::filesystem::copy_options::overwrite_existing);
    eng::resetEngineServices();

    error.clear();
    EXPECT_TRUE(rasterizer.render(font, 20, "A", eng::TextHAlignment::LEFT, image, error)) << error;
    EXPECT_GT(image.width, 0);
}

TEST_F(EngineServicesTest, AMissingFontIsSaidOncePerAssetFolderAndOnceMoreAfterTheReset)
{
    TempFolder assets;
    eng::LogCapture logs;
    eng::FileUtils::instance().setAssetRoot(assets.path().string());
    // A missing font does not make the creation of a label fail, so the log is where it shows.
    ASSERT_NE(eng::Label::createWithTTF("1", "Missing.ttf", 20.0f), nullptr);
    ASSERT_NE(eng::Label::createWithTTF("2", "Missing.ttf", 20.0f), nullptr);
    EXPECT_EQ(logs.count("cannot find font Missing.ttf"), 1);

    eng::resetEngineServices();
    eng::FileUtils::instance().setAssetRoot(assets.path().string());
    ASSERT_NE(eng::Label::createWithTTF("3", "Missing.ttf", 20.0f), nullptr);
    // The capture spans the reset, so 2 means one message before it and one after.
    EXPECT_EQ(logs.count("cannot find font Missing.ttf"), 2);
}

} // namespace
