#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "fuzz/SceneMutator.h"
#include "runtime/scene/LHScene.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Loads each input as a scene file, headless, with the demo content as the asset folder (so
// that sprites, sheets and particle files resolve), and steps it a few frames.
namespace {

constexpr int kFrames = 3;
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::string& scenePath()
{
    static std::string path;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ballnet-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    scenePath() = (dir / "scene.lhplist").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const eng::LogCapture quiet(true);
    {
        std::ofstream out(scenePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::Director& director = eng::Director::instance();
    if (LHScene* scene = LHScene::createWithContentOfFile(scenePath())) {
        director.runWithScene(scene);
        for (int i = 0; i < kFrames; ++i)
            director.tick(kFrameSeconds);
    }
    director.reset();
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    SceneMutator mutator(seed);
    // Now and then plain byte mutations too: they reach the reader's own error paths.
    if (mutator.chance(8)) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t mutated = mutator.mutate(data, size, maxSize);
    return mutated > 0 ? mutated : LLVMFuzzerMutate(data, size, maxSize);
}
