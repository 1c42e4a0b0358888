/*
 * Builds a small map scene from a MapLayout and writes it to the path the map loads, so a later
 * call replaces the file of an earlier one.
 */
#include "tests/app/MapSceneFile.h"

#include "app/MapLayer.h"
#include "tests/engine/TempFolder.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

std::string writeMapScene(const TempFolder& assets, const MapLayout& layout)
{
    sw::SceneFile scene(sw::Size{768.0, 1024.0});
    scene.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, ""});
    sw::NodeRecord bg = sw::NodeRecord::node("bg");
    bg.size({2143.0, 1024.0}).anchor(0.5, 0.5).at({layout.bgCentreX, layout.bgCentreY});
    for (int n = 1; n <= 45; ++n) {
        // Level 1 lies at (-955, 100) and level 2 at (-910, -100).
        const sw::Point offset{-1000.0 + 45.0 * n, n % 2 == 1 ? 100.0 : -100.0};
        for (const std::string& prefix : {std::string("non_complete"), std::string("complete")}) {
            const std::string name = prefix + std::to_string(n);
            // Drops this one node; the other node of the pair stays.
            if (name == layout.missingNode) continue;
            bg.child(sw::NodeRecord::node(name).size({40.0, 40.0}).anchor(0.5, 0.5).offsetFromParent(offset));
        }
    }
    if (layout.withBg) scene.child(bg);
    const std::string path = assets / MapLayer::kSceneFile;
    scene.write(path);
    return path;
}
