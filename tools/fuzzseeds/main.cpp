#include "tools/fuzzseeds/SceneSeeds.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Writes the seeds of fuzz_scene and their asset file into the folder given (made when missing).
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, scene] : SceneSeeds::scenes()) {
        if (!scene.write((folder / name).string())) {
            std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    // Beside them, so that a seed loads with its asset anywhere (the harness writes its own).
    const std::string asset = (folder / (std::string(SceneSeeds::kAssetName) + ".plist")).string();
    if (!SceneSeeds::asset().write(asset)) {
        std::fprintf(stderr, "cannot write %s\n", asset.c_str());
        return 1;
    }
    return 0;
}
