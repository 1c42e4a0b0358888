// One frame of a busy screen: 500 textured sprites over ten images and 50 labels at 768 x 1024.
// Drawn by the GL renderer on Mesa's software rasteriser through the offscreen view (goal: under
// 16.7 ms), and the same scene's visit on the recording backend, the engine's own share of a
// frame (goal: under 1 ms). Two layouts: the images interleaved, so that batching gets no help
// from the tree order (every sprite a run of its own), and in ten runs of 50, as sprites of one
// sheet come together in a level. Each reports its draw calls ("batches") beside its runs of
// one texture ("texture_runs", every label one): goal, at most 2 batches per run.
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

enum class Layout { Interleaved, InRuns };

int imageOfSprite(int i, Layout layout)
{
    return layout == Layout::Interleaved ? i % kImages : i / (kSprites / kImages);
}

// Builds and runs the scene; answers its runs of one texture in drawing order.
int buildScene(Layout layout)
{
    eng::Director& director = eng::Director::instance();
    eng::FileUtils::instance().setAssetRoot(assetFolder());
    eng::Scene* scene = eng::Scene::create();
    int runs = 0;
    const eng::Texture2D* last = nullptr;
    auto count = [&](const eng::Texture2D* texture) {
        if (texture != last) ++runs;
        last = texture;
    };
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite =
            eng::Sprite::create("image" + std::to_string(imageOfSprite(i, layout)) + ".png");
        sprite->setPosition(static_cast<float>(37 * i % 760), static_cast<float>(53 * i % 1020));
        sprite->setRotation(static_cast<float>(i % 90));
        scene->addChild(sprite);
        count(sprite->getTexture());
    }
    for (int i = 0; i < kLabels; ++i) {
        eng::Label* label = eng::Label::createWithTTF("Level " + std::to_string(i + 1), kFont, 30);
        label->setPosition(static_cast<float>(100 + 61 * i % 600), static_cast<float>(40 + 19 * i % 980));
        scene->addChild(label);
        count(label->getTexture());
    }
    director.runWithScene(scene);
    director.tick(0); // uploads and glyphs happen once, before the timing
    return runs;
}

void report(benchmark::State& state, const eng::Renderer& renderer, int runs)
{
    state.counters["batches"] = renderer.drawnBatches();
    state.counters["texture_runs"] = runs;
    state.counters["vertices"] = renderer.drawnVertices();
}

void tearDown()
{
    eng::Director::instance().reset();
    eng::TextureCache::instance().reset();
    eng::FileUtils::instance().reset();
    eng::AutoreleasePool::current().drain();
}

void BM_SoftwareRenderedFrame(benchmark::State& state, Layout layout)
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
    director.setRenderer(std::make_unique<eng::GLRenderer>());
    const int runs = buildScene(layout);
    for (auto _ : state) {
        director.tick(1.0f / 60.0f);
        glFinish(); // the rasteriser's work belongs to the frame
        view->swapBuffers();
    }
    report(state, *director.getRenderer(), runs);
    tearDown();
}
BENCHMARK_CAPTURE(BM_SoftwareRenderedFrame, interleaved, Layout::Interleaved)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SoftwareRenderedFrame, in_runs, Layout::InRuns)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EngineVisitOnRecordingBackend(benchmark::State& state, Layout layout)
{
    eng::Director& director = eng::Director::instance();
    director.reset(); // a headless view and the recording renderer
    const int runs = buildScene(layout);
    for (auto _ : state)
        director.tick(1.0f / 60.0f);
    report(state, *director.getRenderer(), runs);
    tearDown();
}
BENCHMARK_CAPTURE(BM_EngineVisitOnRecordingBackend, interleaved, Layout::Interleaved)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineVisitOnRecordingBackend, in_runs, Layout::InRuns)->Unit(benchmark::kMillisecond);

} // namespace
