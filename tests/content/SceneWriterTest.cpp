/*
 * Builds scene and sprite-sheet files in memory with the scene writer and parses the resulting XML
 * with the engine's own property-list reader, so a value passes only if both sides agree on its
 * form. Most checks are tables of slash-separated paths with the text expected at the end of each
 * path, looked up in the parsed root. Callers give points with y pointing up, while the written
 * values have y pointing down, and scene positions and rectangles also become fractions of the
 * design size. The last tests cover files on disk and the frames and bodies of a sprite sheet.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "tests/content/PlistPath.h"
#include "tests/engine/TempFolder.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/SpriteSheetFile.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using contenttest::countAt;
using contenttest::textAt;
using sw::BodyRecord;
using sw::NodeRecord;
using sw::SceneFile;

// One expected value. A number in the path picks an array element, counted from 0, so
// "children/0/tags/1" is the second tag of the first child. The text "<missing>" stands for a path
// that leads to nothing, which lets a table also check that a key was left out.
struct PathText {
    const char* path;
    const char* text;
};

// Reads what the writer wrote through the engine's property-list reader.
class ReadBack : public ::testing::Test {
protected:
    // The tests never release the dictionaries they get from the reader. Draining here ends them
    // with the test, so a root pointer must not be kept beyond the test that read it.
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    // Any log entry during parsing fails the test, even when a dictionary comes back, so XML that
    // the reader merely tolerates with a complaint does not pass.
    const eng::PlistDict* read(const std::string& xml)
    {
        eng::LogCapture log;
        const eng::PlistDict* dict = eng::PlistReader::readText(xml, "written");
        // The streamed message is evaluated only when the expectation fails. That is why front()
        // can be used here: on success the list is empty and front() is not reached.
        EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
        return dict;
    }

    void expectTexts(const eng::PlistDict* root, const std::vector<PathText>& table)
    {
        // A fatal assertion leaves only this helper, not the test that called it. Tests that go on
        // to use the root themselves need their own null check.
        ASSERT_NE(root, nullptr);
        for (const PathText& row : table)
            EXPECT_EQ(textAt(root, row.path), row.text) << row.path;
    }
};

TEST_F(ReadBack, StandardSceneHasDeviceWorldBoundariesAndGravity)
{
    // The world and boundary rectangles cover the whole design area, so as fractions they start at
    // 0 and have size 1 whatever the design size is.
    expectTexts(read(SceneFile::standard().xml()), {
                                                       {"designResolution", "{768,1024}"},
                                                       {"aspect", "0"},
                                                       {"devices/0/size", "{768,1024}"},
                                                       {"devices/0/ratio", "1"},
                                                       {"devices/0/suffix", ""},
                                                       {"gameWorld/general", "{{0,0},{1,1}}"},
                                                       {"physicsBoundaries/general", "{{0,0},{1,1}}"},
                                                       {"useGlobalGravity", "true"},
                                                       {"globalGravityDirection", "{0,-1}"},
                                                       {"globalGravityForce", "10"},
                                                   });
}

TEST_F(ReadBack, BareSceneHasOnlyItsDesignResolution)
{
    const eng::PlistDict* root = read(SceneFile({480, 320}).xml());
    ASSERT_NE(root, nullptr);
    // Exactly one key: a scene built from a size alone gets no aspect, device list or gravity keys
    // by default. A new key written without being asked for would fail here.
    EXPECT_EQ(root->size(), 1u);
    EXPECT_EQ(textAt(root, "designResolution"), "{480,320}");
}

TEST_F(ReadBack, RectanglesAreUnitFractionsWithYFromTheTop)
{
    // Rectangles come in as origin and size in design points, measured from the bottom left, and
    // are divided by 768 x 1024. The strip {{192,0},{384,256}} gives x 192/768 = 0.25, y (1024 - 0
    // - 256)/1024 = 0.75, width 0.5 and height 0.25. The y value is thus the distance from the top
    // edge of the design area to the top edge of the rectangle.
    SceneFile scene;
    scene.aspect(SceneFile::Aspect::Fit)
        .device({{768, 1024}, 1, ""})
        .device({{1536, 2048}, 2, "-hd"})
        .gameWorld({{0, 512}, {768, 512}})         // the upper half
        .physicsBoundaries({{192, 0}, {384, 256}}) // a strip at the bottom
        .physicsBoundaries({{0, 0}, {768, 1024}}, {1536, 2048});
    expectTexts(read(scene.xml()), {
                                       {"aspect", "2"},
                                       {"devices/1/size", "{1536,2048}"},
                                       {"devices/1/ratio", "2"},
                                       {"devices/1/suffix", "-hd"},
                                       {"gameWorld/general", "{{0,0},{1,0.5}}"},
                                       {"physicsBoundaries/general", "{{0.25,0.75},{0.5,0.25}}"},
                                       {"physicsBoundaries/1536x2048", "{{0,0},{1,1}}"},
                                   });
}

TEST_F(ReadBack, PositionsOfTopLevelAndNestedNodes)
{
    // A position in the game world is turned into a fraction of the design size with y counted
    // from the top: {384,768} gives 384/768 = 0.5 and (1024 - 768)/1024 = 0.25. A nested node is
    // given by its offset, where y only changes sign: {384,-256} gives 0.5 and 256/1024 = 0.25.
    // The divisor is the design size there too, not the 200 x 100 of the parent.
    SceneFile scene = SceneFile::standard();
    scene.child(
        NodeRecord::gameWorld()
            .child(NodeRecord::node("top").at({384, 768}))
            .child(NodeRecord::node("corner").at({0, 1024}))
            .child(NodeRecord::node("parent")
                       .size({200, 100})
                       // Lands at (484, -206) in a 200 x 100 parent: 384 + 100 and 100 - 256 - 50.
                       .child(NodeRecord::node("nested").offsetFromParent({384, -256}))
                       .child(NodeRecord::node("left").offsetFromParent({-384, 512})))
            .child(NodeRecord::node("perDevice").at({384, 512}).devicePosition({1536, 2048}, {0, 0})));
    expectTexts(read(scene.xml()), {
                                       {"children/0/nodeType", "LHGameWorldNode"},
                                       {"children/0/children/0/generalPosition", "{0.5,0.25}"},
                                       {"children/0/children/1/generalPosition", "{0,0}"},
                                       {"children/0/children/2/size", "{200,100}"},
                                       {"children/0/children/2/children/0/generalPosition", "{0.5,0.25}"},
                                       {"children/0/children/2/children/1/generalPosition", "{-0.5,-0.5}"},
                                       {"children/0/children/3/generalPosition", "{0.5,0.5}"},
                                       {"children/0/children/3/devicePositions/1536x2048", "{0,1}"},
                                   });
}

TEST_F(ReadBack, SpriteRecordKeys)
{
    // The fractional alpha, 127.5, must come through neither rounded nor scaled. The uneven scale,
    // 2 and 0.5, would show swapped axes.
    SceneFile scene;
    scene.child(NodeRecord::sheetSprite("Ball", "images", "objects.png", "ball")
                    .uuid("u-1")
                    .tags({"round", "red"})
                    .scale(2, 0.5)
                    .anchor(0.25, 0.25)
                    .alpha(127.5)
                    .zOrder(3)
                    .rotation(30)
                    .color({1, 0.5, 0, 1}));
    // A sprite made from a plain image has no frame name. The key must be absent rather than
    // empty, which the "<missing>" row at the end of the table checks.
    scene.child(NodeRecord::sprite("Wall", "images", "block.png"));
    expectTexts(read(scene.xml()), {
                                       {"children/0/nodeType", "LHSprite"},
                                       {"children/0/name", "Ball"},
                                       {"children/0/uuid", "u-1"},
                                       {"children/0/tags/0", "round"},
                                       {"children/0/tags/1", "red"},
                                       {"children/0/imageFileName", "objects.png"},
                                       {"children/0/relativeImagePath", "images"},
                                       {"children/0/spriteName", "ball"},
                                       {"children/0/scale", "{2,0.5}"},
                                       {"children/0/anchor", "{0.25,0.25}"},
                                       {"children/0/alpha", "127.5"},
                                       {"children/0/zOrder", "3"},
                                       {"children/0/rotation", "30"},
                                       {"children/0/colorOverlay", "{{1,0.5},{0,1}}"},
                                       {"children/1/imageFileName", "block.png"},
                                       {"children/1/spriteName", "<missing>"},
                                   });
}

TEST_F(ReadBack, BodyRecordKeys)
{
    // The sensor flag and shape id differ from the other bodies' values, so the rows for the
    // second child prove that the given fixture is written and not a default one.
    sw::FixtureRecord sensor = sw::FixtureRecord::named("goal");
    sensor.sensor = true;
    sensor.shapeID = 7;
    SceneFile scene;
    // No fixture is given for this body, so its genericFixture rows state the writer's defaults:
    // mask 65535, category 1, density 1 and no sensor.
    scene.child(NodeRecord::node("a").physics(BodyRecord::dynamic(BodyRecord::Shape::Circle)));
    // Fixed and dynamic bodies differ in more than their type: the dynamic one is written with
    // gravity scale 1 and may not sleep, the fixed one with gravity scale 0 and may. A traced
    // shape refers to its outline by uuid, the same kind of key that tracedFixtures uses.
    scene.child(NodeRecord::node("b").physics(
        BodyRecord::fixed(BodyRecord::Shape::Polygons).fixture(sensor).linearVelocity({1.5, -2})));
    scene.child(
        NodeRecord::node("c").physics(BodyRecord::fixed(BodyRecord::Shape::Traced).fixtureUuid("trace-1")));
    expectTexts(read(scene.xml()), {
                                       {"children/0/nodePhysics/shape", "1"},
                                       {"children/0/nodePhysics/type", "2"},
                                       {"children/0/nodePhysics/gravityScale", "1"},
                                       {"children/0/nodePhysics/allowSleep", "false"},
                                       {"children/0/nodePhysics/genericFixture/mask", "65535"},
                                       {"children/0/nodePhysics/genericFixture/category", "1"},
                                       {"children/0/nodePhysics/genericFixture/density", "1"},
                                       {"children/0/nodePhysics/genericFixture/sensor", "false"},
                                       {"children/1/nodePhysics/shape", "4"},
                                       {"children/1/nodePhysics/type", "0"},
                                       {"children/1/nodePhysics/gravityScale", "0"},
                                       {"children/1/nodePhysics/allowSleep", "true"},
                                       {"children/1/nodePhysics/linearVelocity", "{1.5,-2}"},
                                       {"children/1/nodePhysics/genericFixture/name", "goal"},
                                       {"children/1/nodePhysics/genericFixture/shapeID", "7"},
                                       {"children/1/nodePhysics/genericFixture/sensor", "true"},
                                       {"children/2/nodePhysics/shape", "5"},
                                       {"children/2/nodePhysics/fixtureUUID", "trace-1"},
                                   });
}

TEST_F(ReadBack, TracedFixturesAreKeyedByUuid)
{
    SceneFile scene;
    // The outer list holds polygons and the inner ones their points, so path "trace-1/0/2" is the
    // third point of the first polygon. Only the sign of y changes there, {10,-10} to {10,10},
    // with no division by the design size. A uuid with no polygons still gets its key, which makes
    // the count 2.
    scene.tracedFixtures("trace-1", {{{0, 0}, {10, 0}, {10, -10}, {0, -10}}}).tracedFixtures("trace-2", {});
    const eng::PlistDict* root = read(scene.xml());
    EXPECT_EQ(countAt(root, "tracedFixtures"), 2);
    EXPECT_EQ(countAt(root, "tracedFixtures/trace-1/0"), 4);
    EXPECT_EQ(textAt(root, "tracedFixtures/trace-1/0/2"), "{10,10}");
    EXPECT_EQ(countAt(root, "tracedFixtures/trace-2"), 0);
}

TEST_F(ReadBack, TextsWithMarkupCharactersSurvive)
{
    SceneFile scene;
    // Ampersands and angle brackets would break the XML or be taken for tags if written raw. The
    // reader has to turn the escaped forms back, so the expected text equals the input exactly.
    scene.child(NodeRecord::node("A&B <c> \"d\""));
    expectTexts(read(scene.xml()), {{"children/0/name", "A&B <c> \"d\""}});
}

TEST_F(ReadBack, SettingAKeyAgainReplacesItInPlace)
{
    // The standard scene already has an aspect key, so both calls below overwrite an existing
    // entry. Erasing and appending instead would move the key to the end, which the check of
    // position 1 would catch; a plain append would show as a count of 2.
    SceneFile scene = SceneFile::standard();
    scene.aspect(SceneFile::Aspect::Fill).aspect(SceneFile::Aspect::Fit);
    scene.remove("useGlobalGravity");
    const eng::PlistDict* root = read(scene.xml());
    ASSERT_NE(root, nullptr);
    const auto& keys = root->keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "aspect"), 1);
    EXPECT_EQ(keys.front(), "designResolution");
    EXPECT_EQ(keys.at(1), "aspect");
    EXPECT_EQ(textAt(root, "aspect"), "2");
    EXPECT_FALSE(root->hasKey("useGlobalGravity"));
}

TEST_F(ReadBack, EmptyContainersStayContainers)
{
    SceneFile scene;
    // An empty container must still be written as an array or dictionary element, since a reader
    // that finds the key expects to be able to count its entries.
    scene.set("children", sw::PlistValue::array()).set("tracedFixtures", sw::PlistValue::dict());
    const eng::PlistDict* root = read(scene.xml());
    EXPECT_EQ(countAt(root, "children"), 0);
    EXPECT_EQ(countAt(root, "tracedFixtures"), 0);
}

TEST_F(ReadBack, WrittenFileReadsBackAndMissingFoldersAreMade)
{
    const TempFolder dir;
    // Only the temporary folder exists at this point. The writer has to create "deeper" itself
    // before it can open the file.
    const std::string path = (dir.path() / "deeper" / "scene.lhplist").string();
    ASSERT_TRUE(SceneFile::standard().write(path));
    eng::LogCapture log;
    const eng::PlistDict* root = eng::PlistReader::readFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textAt(root, "designResolution"), "{768,1024}");
}

TEST_F(ReadBack, WritingWhereNoFileCanBeMadeFails)
{
    // On Linux, /proc refuses new folders and files even to root, so the failure does not depend
    // on the rights of the user who runs the tests.
    EXPECT_FALSE(SceneFile::standard().write("/proc/ballnet-no-such-place/scene.lhplist"));
}

TEST_F(ReadBack, SpriteSheetFramesWithAndWithoutBody)
{
    // The missing optional means a frame without physics, and the writer must then leave out the
    // body key altogether.
    sw::SheetFrame ball{"ball", {{2, 2}, {48, 48}}, {0, 0}, false, {48, 48}, std::nullopt};
    sw::SheetFrame net{"net", {{52, 2}, {180, 80}}, {0, 0}, false, {180, 80}, sw::EditorBody(2.0)};
    // The first written point, {-180,56}, comes from the last one given: -90 * 2 and 28 * 2.
    // Mirroring y turns the winding of a polygon around, and starting from the other end turns it
    // back. The traced fixtures above keep their order instead. The circle follows as shapes/1,
    // since shapes are numbered in the order they were added.
    net.body->polygons(sw::FixtureRecord::named("net"), {{{-90, -40}, {90, -40}, {90, -28}, {-90, -28}}});
    net.body->circle(sw::FixtureRecord::named("hoop"), {3, 4}, 10);
    sw::SpriteSheetFile sheet("objects.png", {512, 128});
    sheet.frame(ball).frame(net);
    expectTexts(read(sw::plistXml(sheet.value())), {
                                                       {"metadata/textureFileName", "objects.png"},
                                                       {"metadata/size", "{512,128}"},
                                                       {"frames/ball/frame", "{{2,2},{48,48}}"},
                                                       {"frames/ball/offset", "{0,0}"},
                                                       {"frames/ball/rotated", "false"},
                                                       {"frames/ball/sourceSize", "{48,48}"},
                                                       {"frames/ball/body", "<missing>"},
                                                       {"frames/net/body/shapes/0/name", "net"},
                                                       // Two pixels per point, y down.
                                                       {"frames/net/body/shapes/0/points/0/0", "{-180,56}"},
                                                       {"frames/net/body/shapes/1/radius", "20"},
                                                       {"frames/net/body/shapes/1/center", "{6,-8}"},
                                                   });
}

} // namespace
