#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "fuzz/SceneMutator.h"
#include "runtime/scene/LHScene.h"
#include "tools/fuzzseeds/SceneSeeds.h"

#include <box2d/box2d.h>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <unistd.h>

// Loads each input as a scene file, headless, with the demo content as the asset folder (so
// that sprites, sheets and particle files resolve) and the seeds' asset file beside it, steps it
// a few frames, and treats a body left at a non-finite place or angle as a finding.
namespace {

constexpr int kFrames = 3;
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::filesystem::path& folder()
{
    static std::filesystem::path path;
    return path;
}

std::string& scenePath()
{
    static std::string path;
    return path;
}

constexpr const char* kFolderPrefix = "ballnet-fuzz-";

void removeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

// A run that ends in a finding exits without its exit handlers: its folder is left behind, and
// the next run removes the folders of processes that are gone.
void removeFoldersOfEndedRuns()
{
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kFolderPrefix)) continue;
        const std::string digits = name.substr(std::string(kFolderPrefix).size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

void abortOnNonFiniteBody(LHScene* scene)
{
    b2World* world = scene->getBox2dWorld();
    for (b2Body* body = world ? world->GetBodyList() : nullptr; body; body = body->GetNext()) {
        if (body->GetPosition().IsValid() && std::isfinite(body->GetAngle())) continue;
        std::fprintf(stderr, "fuzz_scene: a body is at (%g, %g), angle %g, after %d frames\n",
                     body->GetPosition().x, body->GetPosition().y, body->GetAngle(), kFrames);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
    removeFoldersOfEndedRuns();
    folder() = std::filesystem::temp_directory_path() / (kFolderPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(folder());
    std::atexit(removeFolder);
    scenePath() = (folder() / "scene.lhplist").string();
    SceneSeeds::asset().write((folder() / (std::string(SceneSeeds::kAssetName) + ".plist")).string());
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
        abortOnNonFiniteBody(scene);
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
