#pragma once

#include "tools/scenewriter/AssetFile.h"
#include "tools/scenewriter/SceneFile.h"

#include <string>
#include <utility>
#include <vector>

// The seeds of fuzz_scene: small scenes on the demo content that together hold every record kind
// the runtime reads (bodies of every shape, the seven rigid joints, ropes and gears, water, cameras
// and parallax, every animation property, a skeleton, textured shapes, beziers, gravity areas and
// asset instances), so that mutations start from each loader.
class SceneSeeds {
public:
    // The asset file that the asset seed instantiates; the harness writes it beside each input.
    static constexpr const char* kAssetName = "fuzz_asset";

    // File name (".lhplist") and scene, one per group of record kinds.
    static std::vector<std::pair<std::string, sw::SceneFile>> scenes();
    static sw::AssetFile asset();
};
