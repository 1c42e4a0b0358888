// One frame of a busy screen: 500 textured sprites (ten images, interleaved so that batching
// gets no help from the tree order) and 50 labels at 768 x 1024. Drawn by the GL renderer on
// Mesa's software rasteriser through the offscreen view (goal: under 16.7 ms), and the same
// scene's visit on the recording backend, the engine's own share of a frame (goal: under 1 ms).
#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/platform/SdlView.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kImages = 10;
constexpr int kImageSide = 48;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Ten small images in a folder of their own, written once.
const std::string& assetFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballnet-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        for (int i = 0; i < kImages; ++i) {
            eng::Image image{kImageSide, kImageSide, {}};
            for (int p = 0; p < kImageSide * kImageSide; ++p)
                image.rgba.insert(image.rgba.end(), {static_cast<unsigned char>(25 * i), 128,
                                                     static_cast<unsigned char>(p % 255),
                                                     static_cast<unsigned char>(p % 2 ? 255 : 160)});
            std::string error;
            if (!eng::writePng(pattern + "/image" + std::to_string(i) + ".png", image, error)) std::abort();
        }
        return pattern;
    }();
    return folder;
}

void buildScene()
{
    eng::Director& director = eng::Director::instance();
    eng::FileUtils::instance().setAssetRoot(assetFolder());
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::create("image" + std::to_string(i % kImages) + ".png");
        sprite->setPosition(static_cast<float>(37 * i % 760), static_cast<float>(53 * i % 1020));
        sprite->setRotation(static_cast<float>(i % 90));
        scene->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        eng::Label* label = eng::Label::createWithTTF("Level " + std::to_string(i + 1), kFont, 30);
        label->setPosition(static_cast<float>(100 + 61 * i % 600), static_cast<float>(40 + 19 * i % 980));
        scene->addChild(label);
    }
    director.runWithScene(scene);
    director.tick(0); // uploads and glyphs happen once, before the timing
}

void tearDown()
{
    eng::Director::instance().reset();
    eng::TextureCache::instance().reset();
    eng::FileUtils::instance().reset();
    eng::AutoreleasePool::current().drain();
}

void BM_SoftwareRenderedFrame(benchmark::State& state)
{
    eng::Director& director = eng::Director::instance();
    director.reset();
    std::string error;
    eng::SdlView* view = eng::SdlView::create("frame bench", eng::SdlView::Mode::Offscreen, error);
    if (!view) {
        state.SkipWithError(error.c_str());
        return;
    }
    director.setOpenGLView(view);
    auto renderer = std::make_unique<eng::GLRenderer>();
    eng::GLRenderer* gl = renderer.get();
    director.setRenderer(std::move(renderer));
    buildScene();
    for (auto _ : state) {
        director.tick(1.0f / 60.0f);
        glFinish(); // the rasteriser's work belongs to the frame
        view->swapBuffers();
    }
    state.counters["batches"] = gl->drawnBatches();
    state.counters["vertices"] = gl->drawnVertices();
    tearDown();
}
BENCHMARK(BM_SoftwareRenderedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineVisitOnRecordingBackend(benchmark::State& state)
{
    eng::Director& director = eng::Director::instance();
    director.reset(); // a headless view and the recording renderer
    buildScene();
    for (auto _ : state)
        director.tick(1.0f / 60.0f);
    state.counters["batches"] = director.getRenderer()->drawnBatches();
    tearDown();
}
BENCHMARK(BM_EngineVisitOnRecordingBackend)->Unit(benchmark::kMillisecond);

} // namespace
