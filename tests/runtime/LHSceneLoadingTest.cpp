/*
 * Checks what loading a scene file leaves behind, from the error texts for unusable files to the
 * finished tree. Each scene is put together with the scene writer, and the window frame is set
 * before loading where the choice of device matters, because device, content scale, scene size and
 * offset follow from it. Rectangles and boundaries in the file are unit values that the loader
 * turns into points with those results. The last test uses a probe node to watch the order of the
 * steps: name and size, then the tree, then gravity and boundaries, then the late pass.
 */
#include "engine/data/FileUtils.h"
#include "engine/data/PlistDict.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::PlistValue;

// 768 x 1024, stretched, one device of that size: what most tests start from.
sw::SceneFile plainScene()
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    return file;
}

PlistValue perDevice(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    // Texts by key, used both for entries that depend on the frame, such as "general" or
    // "768x1024", and for a device record.
    PlistValue dict = PlistValue::dict();
    for (const auto& [key, text] : entries)
        dict.set(key, text);
    return dict;
}

class LHSceneLoading : public SceneTestFixture {};

TEST_F(LHSceneLoading, AMissingFileFailsWithItsText)
{
    EXPECT_EQ(LHScene::createWithContentOfFile("LH2-Published/none.lhplist"), nullptr);
    // The path looked for is named, not the empty answer of the search.
    const std::string lookedFor = eng::FileUtils::instance().assetRoot() + "/LH2-Published/none.lhplist";
    // The count has to be exactly 1: a failed load says so once and not again from a deeper call.
    EXPECT_EQ(
        printedCount("\nERROR: Could not load level file LH2-Published/none.lhplist. The file located at " +
                     lookedFor + " doesn't exist.\n"),
        1);
}

TEST_F(LHSceneLoading, AFileThatIsNoPropertyListFailsWithItsText)
{
    // The array of tags is cut off before the dictionary closes, so the file exists but cannot be
    // parsed.
    const std::string full = writeFile("LH2-Published/bad.lhplist", "<plist><dict><key>a</key>");
    EXPECT_EQ(LHScene::createWithContentOfFile("LH2-Published/bad.lhplist"), nullptr);
    EXPECT_EQ(
        printedCount("\nERROR: Could not load level file LH2-Published/bad.lhplist. The file located at " +
                     full + " does not appear to be valid.\n"),
        1);
}

struct DevicesCase {
    const char* title;
    PlistValue devices;
    bool loads;
};

class DevicesEntry : public LHSceneLoading, public ::testing::WithParamInterface<DevicesCase> {};

// Entries that are not dictionaries are skipped instead of being read as devices.
TEST_P(DevicesEntry, NeedsAtLeastOneDeviceRecord)
{
    sw::SceneFile file;
    // A boolean stands for "leave the key out", as a case always carries some value; it is never
    // written to the file.
    if (GetParam().devices.type() != PlistValue::Type::Boolean) file.set("devices", GetParam().devices);
    LHScene* scene = load(file);
    EXPECT_EQ(scene != nullptr, GetParam().loads) << GetParam().title;
    // The text and the result go together: no scene means one message, a loaded scene means none.
    EXPECT_EQ(printedCount("\nERROR: Level doesn't contain valid devices.\n"), GetParam().loads ? 0 : 1)
        << GetParam().title;
}

PlistValue arrayOf(std::vector<PlistValue> items)
{
    PlistValue a = PlistValue::array();
    // The items were taken by value, so they can be moved out of the parameter.
    for (auto& item : items)
        a.add(std::move(item));
    return a;
}

PlistValue deviceRecord()
{
    // The ratio is written as text like the other fields, not as a number.
    return perDevice({{"size", "{768,1024}"}, {"suffix", ""}, {"ratio", "1"}});
}

// The last case has a text in front of a proper record and still loads, which shows that skipping
// goes on to the next entry instead of giving up.
INSTANTIATE_TEST_SUITE_P(
    Entries, DevicesEntry,
    ::testing::Values(
        DevicesCase{"absent", PlistValue::boolean(false), false},
        DevicesCase{"empty", PlistValue::array(), false},
        DevicesCase{"not an array", PlistValue::string("768x1024"), false},
        DevicesCase{"only texts", arrayOf({PlistValue::string("x"), PlistValue::integer(3)}), false},
        DevicesCase{"text then record", arrayOf({PlistValue::string("x"), deviceRecord()}), true}),
    namedBy(&DevicesCase::title));

// A scene without a layer is not searched again while its tree stands still (animations ask for
// every node they move), and a layer added afterwards is found.
TEST_F(LHSceneLoading, ALayerAddedAfterASearchFoundNoneIsFound)
{
    LHScene* scene = load(plainScene());
    ASSERT_NE(scene, nullptr);
    // These two searches are part of the test: each ends with nothing found, an answer that must
    // not outlive the change of the tree below.
    ASSERT_EQ(scene->getUINode(), nullptr);
    ASSERT_EQ(scene->getBackUINode(), nullptr);

    // The layers are made through the same factory call as nodes from a file, but on a scene that
    // has finished loading.
    sw::NodeRecord layers[] = {sw::NodeRecord::ui(), sw::NodeRecord::backUi()};
    for (const sw::NodeRecord& layer : layers)
        LHNodeProtocol::createLHNodeWithDictionary(LHDictionary(parse(layer.value())), scene);

    ASSERT_EQ(scene->getChildrenCount(), 2u);
    // Children keep the order of creation, so index 0 is the UI layer and 1 the back UI layer.
    EXPECT_EQ(scene->getUINode(), scene->getChildren()[0]);
    EXPECT_EQ(scene->getBackUINode(), scene->getChildren()[1]);
}

TEST_F(LHSceneLoading, AnEmptySceneLoadsAtTheOriginNamedAfterItsFile)
{
    LHScene* scene = load(plainScene(), "LH2-Published/empty.lhplist");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "LH2-Published/empty.lhplist");
    EXPECT_EQ(scene->getPosition(), eng::Vec2());
    EXPECT_EQ(scene->getContentSize(), eng::Size(768, 1024));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(scene->isLoading());
    EXPECT_EQ(scene->getUINode(), nullptr);
    // Asked a second time because the first search found nothing and the repeated answer has to be
    // the same.
    EXPECT_EQ(scene->getUINode(), nullptr);
    EXPECT_EQ(scene->getBackUINode(), nullptr);
    EXPECT_EQ(scene->getGameWorldNode(), nullptr);
    EXPECT_EQ(scene->tracedFixturesWithUUID("any"), nullptr);
    EXPECT_TRUE(scene->isScene());
    EXPECT_TRUE(LHScene::isLHScene(scene));
    // Null is a permitted argument and is simply no scene.
    EXPECT_FALSE(LHScene::isLHScene(nullptr));
}

struct DeviceCase {
    const char* title;
    // The raw file value: 0 stretches, 1 fills and 2 fits.
    int aspect;
    std::vector<sw::DeviceRecord> devices;
    eng::Size frame;
    // In points, so pixels over ratio: 2304 / 2 = 1152 high when fitting or filling, but the
    // design's 1024 when stretching.
    eng::Size sceneSize;
    // Half of what the scene has beyond the design size, when fitting: (1152 - 1024) / 2 = 64. The
    // stretch and fill cases expect none.
    eng::Vec2 offset;
    float contentScale;
    std::string suffix;
};

class DeviceChoice : public LHSceneLoading, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceChoice, SetsScaleSizeAndOffset)
{
    const DeviceCase& c = GetParam();
    // Comes before the load, since the frame is what the listed devices are matched against.
    setFrameSize(c.frame.width, c.frame.height);
    sw::SceneFile file;
    file.set("aspect", PlistValue::integer(c.aspect));
    // The order is kept because the first device is the fallback when none matches the frame.
    for (const auto& d : c.devices)
        file.device(d);
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr) << c.title;
    EXPECT_EQ(scene->getContentSize(), c.sceneSize) << c.title;
    EXPECT_EQ(scene->getDesignOffset(), c.offset) << c.title;
    // The design size is the same in all cases, whichever device was taken.
    EXPECT_EQ(scene->getDesignResolutionSize(), eng::Size(768, 1024)) << c.title;
    EXPECT_FLOAT_EQ(eng::Director::instance().getContentScaleFactor(), c.contentScale) << c.title;
    EXPECT_EQ(scene->getCurrentDeviceSuffix(), c.suffix) << c.title;
}

// The larger device is first on purpose. An exact match at 768 x 1024 then has to pass over it,
// while a 720 x 1280 frame falls back to it and gets scale 2 and "-hd".
const std::vector<sw::DeviceRecord> twoDevices{{{1536, 2048}, 2.0, "-hd"}, {{768, 1024}, 1.0, ""}};

// A device without a positive ratio is taken at ratio 1 instead of an infinite size.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceChoice,
    ::testing::Values(
        DeviceCase{"exact match", 2, twoDevices, {768, 1024}, {768, 1024}, {}, 1.0f, ""},
        DeviceCase{"no match takes the first", 2, twoDevices, {720, 1280}, {768, 1024}, {}, 2.0f, "-hd"},
        DeviceCase{"fit with a taller device",
                   2,
                   {{{1536, 2304}, 2.0, "-hd"}},
                   {1536, 2304},
                   {768, 1152},
                   {0, 64},
                   2.0f,
                   "-hd"},
        DeviceCase{"stretch takes the design size",
                   0,
                   {{{1536, 2304}, 2.0, "-hd"}},
                   {1536, 2304},
                   {768, 1024},
                   {},
                   2.0f,
                   "-hd"},
        DeviceCase{"fill keeps the device size",
                   1,
                   {{{1536, 2304}, 2.0, "-hd"}},
                   {1536, 2304},
                   {768, 1152},
                   {},
                   2.0f,
                   "-hd"},
        DeviceCase{"ratio zero counts as one",
                   2,
                   {{{768, 1024}, 0.0, "-z"}},
                   {768, 1024},
                   {768, 1024},
                   {},
                   1.0f,
                   "-z"}),
    namedBy(&DeviceCase::title));

TEST_F(LHSceneLoading, TheAspectChoosesTheViewPolicy)
{
    const std::pair<int, eng::ResolutionPolicy> cases[] = {{0, eng::ResolutionPolicy::EXACT_FIT},
                                                           {1, eng::ResolutionPolicy::NO_BORDER},
                                                           {2, eng::ResolutionPolicy::SHOW_ALL}};
    for (const auto& [aspect, policy] : cases) {
        // Each round starts from a fresh director, so a policy left by the round before cannot
        // make the check pass.
        eng::Director::instance().reset();
        sw::SceneFile file;
        file.set("aspect", PlistValue::integer(aspect)).device({{768, 1024}, 1.0, ""});
        ASSERT_NE(load(file), nullptr);
        const eng::GLView* view = eng::Director::instance().getOpenGLView();
        EXPECT_TRUE(view->hasDesignResolution()) << aspect;
        EXPECT_EQ(view->getResolutionPolicy(), policy) << aspect;
        EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(768, 1024)) << aspect;
    }
}

struct RectCase {
    const char* title;
    PlistValue entries;
    // The origin is the top left corner in a space where y grows upward, hence the negative
    // height.
    eng::Rect expected;
    // The defaults let the cases that do not depend on an offset leave out aspect and device.
    sw::SceneFile::Aspect aspect = sw::SceneFile::Aspect::Stretch;
    sw::DeviceRecord device = {{768, 1024}, 1.0, ""}; // the frame is its size in pixels
};

class GameWorldRect : public LHSceneLoading, public ::testing::WithParamInterface<RectCase> {};

TEST_P(GameWorldRect, ComesFromTheFrameEntryElseGeneral)
{
    const sw::DeviceRecord& device = GetParam().device;
    // The frame equals the device's pixels, so the device matches and the key for a frame entry is
    // this size.
    setFrameSize(device.pixels.width, device.pixels.height);
    sw::SceneFile file;
    file.aspect(GetParam().aspect).device(device);
    file.set("gameWorld", GetParam().entries);
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGameWorldRect(), GetParam().expected) << GetParam().title;
}

// The frame entry {{0.5,0.25},{2,1}} gives x = 0.5 * 768 = 384, y = 1024 - 0.25 * 1024 = 768,
// width 1536 and height -1024. The offset is added to the origin alone: with (0, 64) the top
// becomes 1024 - 128 + 64 = 960, and with (128, 0) the left becomes 192 + 128 = 320. Without a
// matching or general entry, or with an empty text, the rectangle stays zero.
INSTANTIATE_TEST_SUITE_P(
    Entries, GameWorldRect,
    ::testing::Values(RectCase{"general", perDevice({{"general", "{{0,0},{1,1}}"}}), {0, 1024, 768, -1024}},
                      RectCase{"frame entry wins",
                               perDevice({{"general", "{{0,0},{1,1}}"}, {"768x1024", "{{0.5,0.25},{2,1}}"}}),
                               {384, 768, 1536, -1024}},
                      RectCase{"other frame only", perDevice({{"1536x2048", "{{0.5,0.5},{1,1}}"}}), {}},
                      RectCase{"empty text", perDevice({{"general", ""}}), {}},
                      RectCase{"offset upward",
                               perDevice({{"general", "{{0.25,0.125},{0.5,0.5}}"}}),
                               {192, 960, 384, -512},
                               sw::SceneFile::Aspect::Fit,
                               {{1536, 2304}, 2.0, ""}},
                      RectCase{"offset sideways",
                               perDevice({{"general", "{{0.25,0.125},{0.5,0.5}}"}}),
                               {320, 896, 384, -512},
                               sw::SceneFile::Aspect::Fit,
                               {{2048, 2048}, 2.0, ""}}),
    namedBy(&RectCase::title));

TEST_F(LHSceneLoading, BackgroundColourBecomesTheClearColour)
{
    sw::SceneFile file = plainScene();
    // The two pairs are read as red and green, then blue and alpha.
    file.set("backgroundColor", PlistValue::string("{{1,0.5},{0,1}}"));
    ASSERT_NE(load(file), nullptr);
    const eng::Color4F clear = eng::Director::instance().getClearColor();
    EXPECT_FLOAT_EQ(clear.r, 1.0f);
    // Half of 255 is 127.5 and is cut to 127, so the colour passes through whole bytes and does
    // not come out as 0.5.
    EXPECT_FLOAT_EQ(clear.g, 127 / 255.0f);
    EXPECT_FLOAT_EQ(clear.b, 0.0f);
    EXPECT_FLOAT_EQ(clear.a, 1.0f);
}

struct GravityCase {
    const char* title;
    bool use;
    eng::Vec2 expected;
};

class GlobalGravity : public LHSceneLoading, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GlobalGravity, IsSetOnlyWhenAskedFor)
{
    sw::SceneFile file = plainScene();
    // The game world is there in both cases, so the flag alone decides. Direction and force are
    // written either way.
    file.child(sw::NodeRecord::gameWorld())
        .set("useGlobalGravity", PlistValue::boolean(GetParam().use))
        .set("globalGravityDirection", PlistValue::string("{0,-1}"))
        .set("globalGravityForce", PlistValue::real(10));
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGlobalGravity(), GetParam().expected) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Flags, GlobalGravity,
                         ::testing::Values(GravityCase{"off", false, {0, 0}},
                                           GravityCase{"on", true, {0, -10}}),
                         namedBy(&GravityCase::title));

struct Edge {
    std::string name;
    // In points; the bodies hold metres and are multiplied by 32 for the comparison.
    eng::Vec2 from, to;
};

struct BoundaryCase {
    const char* title;
    sw::SceneFile::Aspect aspect;
    sw::DeviceRecord device; // the frame is its size in pixels
    const char* rect;        // the file's unit rectangle
    // The index matters, as entry i is compared with child i of the game world. The edges run top,
    // right, bottom, left, each starting where the one before ended. For {{0.25,0.125},{0.5,0.5}}
    // x goes from 192 to 576, the top is 1024 - 128 = 896 and the bottom 896 - 512 = 384; a device
    // offset shifts all four edges.
    std::vector<Edge> edges; // in the order they are made
};

class PhysicsBoundaries : public LHSceneLoading, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(PhysicsBoundaries, AreFourNamedEdgesUnderTheGameWorld)
{
    const BoundaryCase& c = GetParam();
    setFrameSize(c.device.pixels.width, c.device.pixels.height);
    sw::SceneFile file;
    file.aspect(c.aspect).device(c.device);
    file.child(sw::NodeRecord::gameWorld()).set("physicsBoundaries", perDevice({{"general", c.rect}}));
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    LHGameWorldNode* world = scene->getGameWorldNode();
    ASSERT_NE(world, nullptr);
    // Stops here on a wrong count, because the loop below indexes the children.
    ASSERT_EQ(world->getChildrenCount(), c.edges.size());
    std::vector<b2Body*> bodies;
    // Box2D puts new bodies at the head of its list, so this order is not that of the children;
    // they are paired through the user data further down.
    for (b2Body* b = scene->getBox2dWorld()->GetBodyList(); b; b = b->GetNext())
        bodies.push_back(b);
    ASSERT_EQ(bodies.size(), 4u);
    for (std::size_t i = 0; i < c.edges.size(); ++i) {
        const Edge& expected = c.edges[i];
        eng::Node* holder = world->getChildren()[i];
        EXPECT_EQ(holder->getName(), expected.name);
        EXPECT_EQ(scene->getChildNodeWithName(expected.name), holder);
        bool found = false;
        for (b2Body* body : bodies) {
            // A body belongs to the edge whose node it carries as user data.
            if (LHBox2dUserData::node(body) != holder) continue;
            found = true;
            EXPECT_EQ(body->GetType(), b2_staticBody);
            // The cast is unchecked and relies on the boundary's fixture being an edge.
            const auto* edge = static_cast<const b2EdgeShape*>(body->GetFixtureList()->GetShape());
            // Both ends are compared in order, so an edge made in the opposite direction fails
            // too.
            EXPECT_FLOAT_EQ(edge->m_vertex1.x * 32, expected.from.x) << expected.name;
            EXPECT_FLOAT_EQ(edge->m_vertex1.y * 32, expected.from.y) << expected.name;
            EXPECT_FLOAT_EQ(edge->m_vertex2.x * 32, expected.to.x) << expected.name;
            EXPECT_FLOAT_EQ(edge->m_vertex2.y * 32, expected.to.y) << expected.name;
        }
        // Without this, a holder that has no body would skip the checks above and pass.
        EXPECT_TRUE(found) << expected.name;
    }
}

// Fit on 1536 x 2304 at ratio 2 gives the offset (0, 64); on 2048 x 2048 at ratio 2, (128, 0).
INSTANTIATE_TEST_SUITE_P(Rectangles, PhysicsBoundaries,
                         ::testing::Values(BoundaryCase{"the unit rectangle",
                                                        sw::SceneFile::Aspect::Stretch,
                                                        {{768, 1024}, 1.0, ""},
                                                        "{{0,0},{1,1}}",
                                                        {{"LHPhysicsTopBoundary", {0, 1024}, {768, 1024}},
                                                         {"LHPhysicsRightBoundary", {768, 1024}, {768, 0}},
                                                         {"LHPhysicsBottomBoundary", {768, 0}, {0, 0}},
                                                         {"LHPhysicsLeftBoundary", {0, 0}, {0, 1024}}}},
                                           BoundaryCase{"an inner rectangle",
                                                        sw::SceneFile::Aspect::Stretch,
                                                        {{768, 1024}, 1.0, ""},
                                                        "{{0.25,0.125},{0.5,0.5}}",
                                                        {{"LHPhysicsTopBoundary", {192, 896}, {576, 896}},
                                                         {"LHPhysicsRightBoundary", {576, 896}, {576, 384}},
                                                         {"LHPhysicsBottomBoundary", {576, 384}, {192, 384}},
                                                         {"LHPhysicsLeftBoundary", {192, 384}, {192, 896}}}},
                                           BoundaryCase{"an inner rectangle offset upward",
                                                        sw::SceneFile::Aspect::Fit,
                                                        {{1536, 2304}, 2.0, ""},
                                                        "{{0.25,0.125},{0.5,0.5}}",
                                                        {{"LHPhysicsTopBoundary", {192, 960}, {576, 960}},
                                                         {"LHPhysicsRightBoundary", {576, 960}, {576, 448}},
                                                         {"LHPhysicsBottomBoundary", {576, 448}, {192, 448}},
                                                         {"LHPhysicsLeftBoundary", {192, 448}, {192, 960}}}},
                                           BoundaryCase{"an inner rectangle offset sideways",
                                                        sw::SceneFile::Aspect::Fit,
                                                        {{2048, 2048}, 2.0, ""},
                                                        "{{0.25,0.125},{0.5,0.5}}",
                                                        {{"LHPhysicsTopBoundary", {320, 896}, {704, 896}},
                                                         {"LHPhysicsRightBoundary", {704, 896}, {704, 384}},
                                                         {"LHPhysicsBottomBoundary", {704, 384}, {320, 384}},
                                                         {"LHPhysicsLeftBoundary", {320, 384}, {320, 896}}}}),
                         namedBy(&BoundaryCase::title));

// A map scene may have no game world: boundaries, gravity and contacts then have nowhere to go.
TEST_F(LHSceneLoading, ASceneWithoutGameWorldLoadsWithoutPhysics)
{
    sw::SceneFile file = plainScene();
    // Boundaries and gravity are asked for although nothing can take them; loading has to carry on
    // and build the plain node.
    file.set("physicsBoundaries", perDevice({{"general", "{{0,0},{1,1}}"}}))
        .gravity({0, -1}, 10)
        .child(sw::NodeRecord::node("level").unitPosition({0.5, 0.5}));
    LHScene* scene = loadAndRun(file);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getBox2dWorld(), nullptr);
    EXPECT_EQ(scene->getGlobalGravity(), eng::Vec2());
    EXPECT_NE(scene->getChildNodeWithName("level"), nullptr);
    // The dropped boundaries leave a trace in the log instead of stopping the load.
    EXPECT_TRUE(log_.contains("has physics boundaries but no game-world node"));
    // Runs frames with no physics world to step.
    tick(3);
}

TEST_F(LHSceneLoading, TracedFixturesAreKeptByUuid)
{
    sw::SceneFile file = plainScene();
    file.tracedFixtures("fx-1", {{{0, 0}, {10, 0}, {10, 10}}});
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    // The stored list comes back as the raw array from the file, and an unknown id gives null.
    const eng::PlistObject* traced = scene->tracedFixturesWithUUID("fx-1");
    ASSERT_NE(traced, nullptr);
    EXPECT_EQ(traced->kind(), eng::PlistObject::Kind::Array);
    EXPECT_EQ(scene->tracedFixturesWithUUID("fx-2"), nullptr);
}

TEST_F(LHSceneLoading, AssetFilesAreReadFromBesideTheSceneOnce)
{
    LHScene* scene = load(plainScene(), "LH2-Published/Level_1.lhplist");
    ASSERT_NE(scene, nullptr);
    // Asked before the file exists. The miss must not be remembered, or the call after writing it
    // would fail as well.
    EXPECT_EQ(scene->assetInfoForFile("Crate"), nullptr);
    // Placed in the scene file's folder and named without the folder in the call, which is how the
    // lookup is tied to the scene's own path.
    writeFile("LH2-Published/Crate.plist", "<plist><dict><key>children</key><array/></dict></plist>");
    eng::PlistDict* first = scene->assetInfoForFile("Crate");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasKey("children"));
    // With the file gone, the same pointer can come just from what the scene has kept.
    std::filesystem::remove(root_ / "LH2-Published/Crate.plist");
    EXPECT_EQ(scene->assetInfoForFile("Crate"), first);
}

TEST_F(LHSceneLoading, EditorBodyInfoKeepsTheFirstBodyPerFrame)
{
    LHScene* scene = load(plainScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->hasEditorBodyInfoForImageFilePath("sheet.png"));
    // A null body still marks the image as known, so "has info" and "has a body for this frame"
    // are separate questions.
    scene->setEditorBodyInfoForSpriteName("a", "sheet.png", nullptr);
    EXPECT_TRUE(scene->hasEditorBodyInfoForImageFilePath("sheet.png"));
    EXPECT_EQ(scene->getEditorBodyInfoForSpriteName("a", "sheet.png"), nullptr);
    const eng::Value none;
    // An empty value counts like null and does not take the slot, which is why "first" can still
    // be stored below.
    scene->setEditorBodyInfoForSpriteName("a", "sheet.png", &none);
    EXPECT_EQ(scene->getEditorBodyInfoForSpriteName("a", "sheet.png"), nullptr);
    const eng::Value first(std::string("first"));
    const eng::Value second(std::string("second"));
    scene->setEditorBodyInfoForSpriteName("a", "sheet.png", &first);
    // The slot is filled by now, so this one is dropped.
    scene->setEditorBodyInfoForSpriteName("a", "sheet.png", &second);
    ASSERT_NE(scene->getEditorBodyInfoForSpriteName("a", "sheet.png"), nullptr);
    EXPECT_EQ(scene->getEditorBodyInfoForSpriteName("a", "sheet.png")->asString(), "first");
    // Sprite name and image path form the key together.
    EXPECT_EQ(scene->getEditorBodyInfoForSpriteName("a", "other.png"), nullptr);
}

TEST_F(LHSceneLoading, LayersAreFoundInTheTree)
{
    sw::SceneFile file = plainScene();
    // The back layer comes first and the UI last, to show that the layers are told apart by their
    // kind and not by position.
    file.child(sw::NodeRecord::backUi()).child(sw::NodeRecord::gameWorld()).child(sw::NodeRecord::ui());
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_EQ(scene->getBackUINode(), scene->getChildren()[0]);
    EXPECT_EQ(scene->getGameWorldNode(), scene->getChildren()[1]);
    EXPECT_EQ(scene->getUINode(), scene->getChildren()[2]);
    // The physics world exists because the scene has a game-world node.
    EXPECT_NE(scene->getBox2dWorld(), nullptr);
}

// What a node saw of its scene when it was built, and when its late loading ran.
struct Sighting {
    bool loading = false;
    std::string sceneName;
    eng::Size sceneSize;
    bool gameWorldFound = false;
    bool boundariesBuilt = false;
    eng::Vec2 gravity;
};

// At namespace scope because the probe is created through a plain static function with no way to
// reach the test. A test must clear it before use.
std::vector<Sighting> sightings;

Sighting sight(eng::Node* node)
{
    // Used without a check, so the node must already hang in an LHScene when it is sighted.
    auto* scene = dynamic_cast<LHScene*>(node->getScene());
    Sighting s;
    s.loading = scene->isLoading();
    s.sceneName = scene->getName();
    s.sceneSize = scene->getContentSize();
    s.gameWorldFound = scene->getGameWorldNode() != nullptr;
    s.boundariesBuilt = scene->getChildNodeWithName("LHPhysicsTopBoundary") != nullptr;
    s.gravity = scene->getGlobalGravity();
    return s;
}

class Probe : public eng::Node, public LHNodeProtocol {
public:
    static eng::Node* nodeWithDictionary(LHDictionary, eng::Node* parent)
    {
        auto* probe = new Probe();
        probe->init();
        // Attached before the sighting, which finds the scene through the parent.
        parent->addChild(probe);
        sightings.push_back(sight(probe));
        // The parent holds the node by now, so the pool may drop the creation reference.
        return eng::autoreleased(probe);
    }
    bool isGearJointNode() const override { return true; }
    bool lateLoading() override
    {
        // Second sighting of the same node, taken in the late pass.
        sightings.push_back(sight(this));
        return true;
    }
};

// The tree is built with the scene already named and sized; gravity, boundaries and then the
// late pass follow, all before loading ends.
TEST_F(LHSceneLoading, StepsRunInTheirOrder)
{
    // Entries from an earlier run would spoil the count and the indexes.
    sightings.clear();
    // The probe takes the place of the gear joint type, marked Late so that its lateLoading is
    // called once the tree is there.
    LHNodeFactory::instance().registerType("LHGearJoint", Probe::nodeWithDictionary, LHLoading::Late);
    sw::SceneFile file;
    // Fitting to 1152 makes the scene taller than the design's 1024, so the size seen by the probe
    // tells whether the device was applied before the tree was built.
    file.aspect(sw::SceneFile::Aspect::Fit).device({{768, 1152}, 1.0, ""});
    setFrameSize(768, 1152);
    file.child(sw::NodeRecord::gameWorld().child(sw::NodeRecord::ofType("LHGearJoint")))
        .set("physicsBoundaries", perDevice({{"general", "{{0,0},{1,1}}"}}))
        .gravity({0, -1}, 10);
    LHScene* scene = load(file, "LH2-Published/order.lhplist");
    ASSERT_NE(scene, nullptr);
    // One sighting from building and one from the late pass: lateLoading ran a single time.
    ASSERT_EQ(sightings.size(), 2u);
    const Sighting& built = sightings[0];
    EXPECT_TRUE(built.loading);
    EXPECT_EQ(built.sceneName, "LH2-Published/order.lhplist");
    EXPECT_EQ(built.sceneSize, eng::Size(768, 1152));
    // The game world is already found while its own child is being built, so a parent joins the
    // tree before its children are made.
    EXPECT_TRUE(built.gameWorldFound);
    // Neither boundaries nor gravity are in place yet; a node that needs them has to wait for the
    // late pass.
    EXPECT_FALSE(built.boundariesBuilt);
    EXPECT_EQ(built.gravity, eng::Vec2());
    const Sighting& late = sightings[1];
    // Still loading during the late pass; the flag drops after it.
    EXPECT_TRUE(late.loading);
    EXPECT_TRUE(late.boundariesBuilt);
    EXPECT_EQ(late.gravity, eng::Vec2(0, -10));
    EXPECT_FALSE(scene->isLoading());
}

} // namespace
