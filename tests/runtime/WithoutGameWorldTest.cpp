/*
 * Loads scenes that have no game-world node, one for each kind that would act on it: gravity area,
 * asset, camera and parallax. One test body writes any asset files, loads the scene, runs frames
 * around an optional action, and then checks that a watched node kept its position and that the
 * expected line was logged once. The small builder functions supply the records for the table at
 * the end.
 */
#include "runtime/camera/LHCamera.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/AssetFile.h"
#include "tools/scenewriter/CameraRecord.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The kinds that work on the game world, in a scene that has none: each says so once, and what
// it stands for is built and left where it was loaded.
namespace {

using sw::AssetFile;
using sw::NodeRecord;

// An empty act means that nothing is done between the two runs of frames.
struct NoWorldCase {
    const char* name;
    std::vector<std::pair<const char*, AssetFile>> assetFiles; // written beside the scene
    std::vector<NodeRecord> records;                           // at the top of the scene
    const char* stays;                 // built, and where it was loaded after the frames
    std::function<void(LHScene*)> act; // between the frames
    const char* line;                  // logged once
};

class WithoutGameWorld : public SceneTestFixture, public ::testing::WithParamInterface<NoWorldCase> {};

TEST_P(WithoutGameWorld, AKindSaysSoOnceAndMovesNothing)
{
    const NoWorldCase& c = GetParam();
    // Asset files have to exist before the scene loads, because its records refer to them by file
    // name.
    for (const auto& [name, asset] : c.assetFiles)
        writeFile(std::string("LH2-Published/") + name + ".plist", asset.xml());
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    for (const NodeRecord& record : c.records)
        file.child(record);
    LHScene* scene = loadAndRun(file);
    ASSERT_NE(scene, nullptr);
    eng::Node* stays = scene->getChildNodeWithName(c.stays);
    ASSERT_NE(stays, nullptr);
    // The reference position is read from the loaded node, so the check holds whatever conversion
    // loading applied to the record.
    const eng::Vec2 loadedAt = stays->getPosition();

    // Frames run on both sides of the action: a warning repeated per frame would push the count
    // above one, and a late effect of the action has two frames in which to show.
    tick(3);
    if (c.act) c.act(scene);
    tick(2);

    EXPECT_EQ(stays->getPosition(), loadedAt);
    EXPECT_EQ(log_.count(c.line), 1);
}

// A lid whose body is traced in the asset file.
AssetFile crate()
{
    // The text "lid-shape" ties the body to its traced outline, so both places must agree. The
    // outline runs from -8 to 8 on each axis, matching the 16 x 16 size around the centre.
    return AssetFile()
        .tracedFixtures("lid-shape", {{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}})
        .child(NodeRecord::node("lid").offsetFromParent({0, 0}).size({16, 16}).physics(
            sw::BodyRecord(sw::BodyRecord::Type::Static, sw::BodyRecord::Shape::Traced)
                .fixtureUuid("lid-shape")));
}

NodeRecord area()
{
    return sw::GravityAreaRecord::radial("area", 320, 64).node().at({384, 512});
}

NodeRecord zoomingCamera()
{
    // The camera follows "target-id", the uuid given to the target node in the table. With zoom
    // enabled and a followed node, it has reasons both to move and to zoom.
    sw::CameraRecord camera("camera");
    camera.active(true).follow("target-id").offset({0, 0}).zoomOnPinchOrScroll(true).zoomValue(2);
    return camera.node().at({384, 512});
}

NodeRecord parallax()
{
    return sw::ParallaxRecord("parallax")
        .node()
        .child(sw::ParallaxRecord::layer("full", 1, 1))
        .at({384, 512});
}

void pinchAndZoom(LHScene* scene)
{
    // Zoom is asked for in two ways, by a pinch through the scene and by setting the value
    // directly, and still one log line is allowed. The scene must contain an LHCamera named
    // "camera".
    scene->didPinchAtLocation(eng::Vec2(300, 400), 10, false);
    dynamic_cast<LHCamera*>(scene->getChildNodeWithName("camera"))->setZoomValue(3);
}

// The watched node is the one that would be moved, which need not be the kind under test: the lid
// inside the asset, the target beside the camera, the layer inside the parallax.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WithoutGameWorld,
    ::testing::Values(
        NoWorldCase{"gravity area",
                    {},
                    {area()},
                    "area",
                    {},
                    "gravity area area is in a scene without a game-world node"},
        NoWorldCase{"asset",
                    {{"crate", crate()}},
                    {AssetFile::instance("crate1", "crate").at({300, 300})},
                    "lid",
                    {},
                    "without a game-world node; its scale and position are left alone"},
        NoWorldCase{
            "camera",
            {},
            {NodeRecord::node("target").uuid("target-id").at({100, 100}), zoomingCamera()},
            "target",
            pinchAndZoom,
            "WARNING: camera camera is in a scene without a game-world node; it moves and zooms nothing"},
        NoWorldCase{
            "parallax",
            {},
            {parallax()},
            "full",
            {},
            "WARNING: parallax parallax is in a scene without a game-world node; its layers stay where "
            "they are"}),
    namedBy(&NoWorldCase::name));

} // namespace
