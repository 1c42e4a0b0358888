/*
 * Builds the level map's scene and registers it with the pack plan, which calls the builder when
 * the file is written. Positions are worked out from the level number alone, then turned into
 * offsets from the background's centre, since the buttons are children of that sprite. The
 * background gets all its buttons before it is handed to the game world.
 */
#include "tools/content/MapScene.h"

#include "app/MapLayer.h"
#include "tools/content/LevelArt.h"
#include "tools/content/PackScene.h"

#include <cstdio>
#include <string>

namespace content {
namespace {

constexpr int kRows = 3;
constexpr double kFirstColumnX = 110.0;
constexpr double kColumnStep = 138.0;
constexpr double kRowY[kRows] = {760.0, 560.0, 360.0};
constexpr double kIconScale = 1.8; // the map pulses the current level from here to 1.9

std::string levelName(const char* format, int level)
{
    char text[32];
    std::snprintf(text, sizeof text, format, level);
    return text;
}

// For level 1 the point (110, 760) on a 1024-high design gives a vertical offset of 760 - 512 =
// 248.
sw::NodeRecord levelButton(const char* format, const char* image, int level, int z)
{
    // Buttons are placed from the centre of the background, which spans the map's width and the design
    // height.
    const sw::Point at = mapLevelPosition(level);
    const double centreX = art::kMapWidth / 2, centreY = sw::DesignSpace::standard().resolution().height / 2;
    const std::string name = levelName(format, level);
    return sw::NodeRecord::sprite(name, art::kFolder, image)
        .uuid("map-" + name)
        .anchor(0.5, 0.5)
        .scale(kIconScale, kIconScale)
        .zOrder(z)
        .offsetFromParent({at.x - centreX, at.y - centreY});
}

} // namespace

sw::Point mapLevelPosition(int level)
{
    // A path that snakes down one column and up the next.
    const int column = (level - 1) / kRows;
    // Odd columns run in reverse: level 3 is at (110, 360) and level 4 beside it at (248, 360).
    // Levels count from 1; level 0 would give row -1, outside kRowY.
    int row = (level - 1) % kRows;
    if (column % 2 == 1) row = kRows - 1 - row;
    return {kFirstColumnX + column * kColumnStep, kRowY[row]};
}

sw::SceneFile mapScene()
{
    sw::SceneFile scene = packScene(false);
    const sw::Size design = scene.space().resolution();
    sw::NodeRecord bg = sw::NodeRecord::sprite(MapLayer::kBgName, art::kFolder, art::kMapBackground)
                            .uuid("map-bg")
                            .anchor(0.5, 0.5)
                            .at({art::kMapWidth / 2, design.height / 2});
    for (int level = 1; level <= MapLayer::kLevelCount; ++level) {
        bg.child(levelButton(MapLayer::kLockedNameFormat, art::kLevelLocked, level, 1));
        // The higher z order puts the open button over the locked one at the same place.
        bg.child(levelButton(MapLayer::kOpenNameFormat, art::kLevelOpen, level, 2));
    }
    scene.child(sw::NodeRecord::gameWorld().uuid("map-world").child(bg));
    scene.child(sw::NodeRecord::ui().uuid("map-ui").zOrder(1));
    return scene;
}

void addMapScene(PackPlan& plan)
{
    plan.add(MapLayer::kSceneFile, [](const std::string& path) { return mapScene().write(path); });
}

} // namespace content
