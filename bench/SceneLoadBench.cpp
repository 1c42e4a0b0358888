// Loading a scene of 300 sprites with bodies, beside only reading its property list.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"
#include "runtime/scene/LHScene.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <filesystem>
#include <stb/stb_image_write.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSpriteCount = 300;
const char* const SceneName = "LH2-Published/bench.lhplist";

// One sprite with a dynamic circle body, on a grid over the design area.
sw::NodeRecord spriteRecord(int i)
{
    // Integer division picks the row and the remainder the column: 20 columns by 15 rows hold the
    // 300 sprites. Dividing by 19 and 14 spreads the centres from 0.05 to 0.95 on both axes, so
    // sprite 0 sits at (0.05, 0.05) and sprite 299, column 19 of row 14, at (0.95, 0.95). Changing
    // the sprite count means changing these divisors too.
    const double x = 0.05 + 0.9 * (i % 20) / 19.0;
    const double y = 0.05 + 0.9 * (i / 20) / 14.0;
    return sw::NodeRecord::sprite("ball" + std::to_string(i), "images", "ball.png")
        .uuid("u" + std::to_string(i))
        .unitPosition({x, y})
        .physics(
            sw::BodyRecord::dynamic(sw::BodyRecord::Shape::Circle).fixture(sw::FixtureRecord::named("ball")));
}

sw::SceneFile sceneFile()
{
    sw::NodeRecord world = sw::NodeRecord::gameWorld();
    // The names and uuids come from the index, so they stay distinct within the scene.
    for (int i = 0; i < kSpriteCount; ++i)
        world.child(spriteRecord(i));
    return sw::SceneFile::standard().child(world);
}

// The scene file and its image in a folder of their own, made once per run.
class BenchAssets {
public:
    BenchAssets()
        : root_(std::filesystem::temp_directory_path() /
                ("ballnet-scene-load-bench-" + std::to_string(getpid())))
    {
        sceneFile().write((root_ / SceneName).string());
        // The PNG writer does not create folders, so this one has to exist before the image is
        // written.
        std::filesystem::create_directories(root_ / "images");
        // 32 by 32 pixels of four bytes, all 255: an opaque white square. The last argument of the
        // write below is the row stride, 128 bytes.
        const std::vector<unsigned char> pixels(32 * 32 * 4, 255);
        stbi_write_png((root_ / "images/ball.png").string().c_str(), 32, 32, 4, pixels.data(), 32 * 4);
        eng::FileUtils::instance().setAssetRoot(root_.string());
    }
    ~BenchAssets() { std::filesystem::remove_all(root_); }
    std::string scenePath() const { return (root_ / SceneName).string(); }

private:
    std::filesystem::path root_;
};

BenchAssets& assets()
{
    // Built on the first call and shared by both benchmarks, whichever runs first; its destructor
    // removes the folder at normal program exit.
    static BenchAssets made;
    return made;
}

// The figure means nothing unless every sprite and its body were built.
bool loadsEverySprite()
{
    LHScene* scene = LHScene::createWithContentOfFile(SceneName);
    int bodies = 0;
    // A scene that failed to load gives an empty walk and a count of 0, so the check fails without
    // touching a null scene.
    for (const b2Body* body = scene ? scene->getBox2dWorld()->GetBodyList() : nullptr; body;
         body = body->GetNext()) {
        bodies += body->GetType() == b2_dynamicBody ? 1 : 0;
    }
    // Draining comes after the count, because it may free the scene and the bodies being walked.
    eng::AutoreleasePool::current().drain();
    return bodies == kSpriteCount;
}

void BM_LoadScene(benchmark::State& state)
{
    // Must come before the first load: it writes the files and sets the asset root that the
    // relative scene name depends on. Doing it here also keeps that work out of the timed loop.
    assets();
    const eng::LogCapture quiet(true);
    if (!loadsEverySprite()) {
        state.SkipWithError("the scene did not load all its sprites with bodies");
        return;
    }
    for (auto _ : state) {
        LHScene* scene = LHScene::createWithContentOfFile(SceneName);
        benchmark::DoNotOptimize(scene);
        if (!scene) {
            state.SkipWithError("the scene did not load");
            break;
        }
        // The drain is left out of the figure, so this times loading alone, yet it still runs each
        // round to keep loaded scenes from piling up.
        state.PauseTiming();
        eng::AutoreleasePool::current().drain();
        state.ResumeTiming();
    }
    state.counters["sprites"] = kSpriteCount;
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

void BM_ReadPropertyListOnly(benchmark::State& state)
{
    // Asking for the path also creates the files, so this benchmark can run without the other one.
    const std::string path = assets().scenePath();
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::PlistReader::readFile(path));
        state.PauseTiming();
        eng::AutoreleasePool::current().drain();
        state.ResumeTiming();
    }
    state.counters["sprites"] = kSpriteCount;
}
BENCHMARK(BM_ReadPropertyListOnly)->Unit(benchmark::kMillisecond);

} // namespace
