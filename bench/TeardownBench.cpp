// Tearing down a loaded scene of 300 bodies: the whole scene at once, and the playing field
// emptied node by node (a level clearing its boxes), which must stay linear in the bodies.
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBodyCount = 300;
constexpr int kColumns = 20;
const char* const SceneName = "LH2-Published/teardown-bench.lhplist";

// A plain node with a dynamic box body, on a grid over the design area.
sw::NodeRecord boxRecord(int i)
{
    const double x = 40.0 + 34.0 * (i % kColumns);
    const double y = 100.0 + 34.0 * (i / kColumns);
    return sw::NodeRecord::node("box" + std::to_string(i))
        .size({16.0, 16.0})
        .anchor(0.5, 0.5)
        .at({x, y})
        .physics(sw::BodyRecord::dynamic(sw::BodyRecord::Shape::Rectangle)
                     .fixture(sw::FixtureRecord::named("box")));
}

sw::SceneFile sceneFile()
{
    sw::NodeRecord world = sw::NodeRecord::gameWorld();
    for (int i = 0; i < kBodyCount; ++i)
        world.child(boxRecord(i));
    return sw::SceneFile::standard().child(world);
}

// The scene file in a folder of its own, made once per run.
class BenchAssets {
public:
    BenchAssets()
        : root_(std::filesystem::temp_directory_path() /
                ("ballnet-teardown-bench-" + std::to_string(getpid())))
    {
        sceneFile().write((root_ / SceneName).string());
        eng::FileUtils::instance().setAssetRoot(root_.string());
    }
    ~BenchAssets() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

// A loaded scene the caller holds one reference to; null unless every body was built.
LHScene* loadedScene()
{
    static BenchAssets assets;
    LHScene* scene = LHScene::createWithContentOfFile(SceneName);
    if (!scene || !scene->getBox2dWorld() || scene->getBox2dWorld()->GetBodyCount() < kBodyCount)
        return nullptr;
    scene->retain();
    eng::AutoreleasePool::current().drain();
    return scene;
}

void BM_TearDownScene(benchmark::State& state)
{
    const eng::LogCapture quiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        LHScene* scene = loadedScene();
        state.ResumeTiming();
        if (!scene) {
            state.SkipWithError("the scene did not load with all its bodies");
            break;
        }
        scene->release();
        eng::AutoreleasePool::current().drain();
    }
    state.counters["bodies"] = kBodyCount;
}
BENCHMARK(BM_TearDownScene)->Unit(benchmark::kMicrosecond);

void BM_RemoveEveryBodyNode(benchmark::State& state)
{
    const eng::LogCapture quiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        LHScene* scene = loadedScene();
        LHGameWorldNode* world = scene ? scene->getGameWorldNode() : nullptr;
        std::vector<eng::Node*> nodes = world ? world->getChildren() : std::vector<eng::Node*>();
        state.ResumeTiming();
        if (!scene) {
            state.SkipWithError("the scene did not load with all its bodies");
            break;
        }
        for (eng::Node* node : nodes)
            node->removeFromParent();
        eng::AutoreleasePool::current().drain();
        state.PauseTiming();
        scene->release();
        eng::AutoreleasePool::current().drain();
        state.ResumeTiming();
    }
    state.counters["bodies"] = kBodyCount;
}
BENCHMARK(BM_RemoveEveryBodyNode)->Unit(benchmark::kMicrosecond);

} // namespace
