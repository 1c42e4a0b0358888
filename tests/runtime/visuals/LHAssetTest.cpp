/*
 * Checks how an asset instance in a scene is built from its own asset file: the children and
 * traced bodies it gets, what is left when the file cannot be found, and the caps on nesting and
 * on node count. A test writes its asset files first and then loads a scene whose game world holds
 * the instances, since it is the load that reads the files. Results are read back from the node
 * tree by name, from Box2D fixture lists and from the number of matching log lines.
 */
#include "runtime/nodes/LHAsset.h"

#include "engine/scene/Node.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/AssetFile.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::AssetFile;
using sw::BodyRecord;
using sw::NodeRecord;

// One square of 16 by 16 points centred on the origin, as large as the lid that uses it. Four
// corners fit into a single Box2D polygon, so a lid built from it has exactly one fixture.
const std::vector<sw::Polygon> kSquare{{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}};

// Asset files sit beside the scene file, in "LH2-Published/".
class LHAssetTest : public SceneTestFixture {
protected:
    // The name carries neither folder nor extension, just as AssetFile::instance() refers to it:
    // "crate" is written to LH2-Published/crate.plist.
    void writeAsset(const std::string& name, const AssetFile& file) const
    {
        writeFile("LH2-Published/" + name + ".plist", file.xml());
    }
    // "crate": a lid whose body is traced in the asset file.
    void writeCrate() const
    {
        // The uuid joins the two halves: the polygons are stored in the file under "lid-shape",
        // and the lid's body record refers to them by that uuid alone. If the two strings differ,
        // the body has no shape to find.
        writeAsset("crate",
                   AssetFile()
                       .tracedFixtures("lid-shape", kSquare)
                       .child(NodeRecord::node("lid").offsetFromParent({0, 0}).size({16, 16}).physics(
                           BodyRecord(BodyRecord::Type::Static, BodyRecord::Shape::Traced)
                               .fixtureUuid("lid-shape"))));
    }
    // Puts the records into a game world, so that their bodies have a physics world to live in,
    // then loads and runs the scene. Callers must check the result for null before they use it.
    LHScene* loadWorld(std::vector<NodeRecord> children)
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        NodeRecord world = NodeRecord::gameWorld();
        for (const NodeRecord& child : children)
            world.child(child);
        file.child(world);
        return loadAndRun(file);
    }
    // Null when no node has the name and also when the node found is not an LHAsset, so one null
    // check covers both. The scene itself must not be null.
    static LHAsset* asset(LHScene* scene, const std::string& name)
    {
        return dynamic_cast<LHAsset*>(scene->getChildNodeWithName(name));
    }
    // Walks Box2D's linked list of fixtures. A node without a body counts as 0, so a missing body
    // shows up as a wrong count and not as a crash.
    static int fixtureCount(eng::Node* node)
    {
        int n = 0;
        b2Body* body = LHPhysicsProtocol::LHGetBox2dBody(node);
        for (b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext())
            ++n;
        return n;
    }
};

TEST_F(LHAssetTest, EachInstanceBuildsTheAssetFilesChildrenWithTheirTracedBodies)
{
    writeCrate();
    // Two instances of the same file, so the second one shows that building the first did not use
    // up the file's children or shapes.
    LHScene* scene = loadWorld({AssetFile::instance("left", "crate").at({200, 300}).size({16, 16}),
                                AssetFile::instance("right", "crate").at({500, 300}).size({16, 16})});
    ASSERT_NE(scene, nullptr);
    for (const char* name : {"left", "right"}) {
        LHAsset* instance = asset(scene, name);
        ASSERT_NE(instance, nullptr) << name;
        EXPECT_TRUE(instance->isAsset());
        EXPECT_NE(instance->tracedFixturesWithUUID("lid-shape"), nullptr);
        EXPECT_EQ(instance->tracedFixturesWithUUID("other"), nullptr);
        eng::Node* lid = instance->getChildNodeWithName("lid");
        ASSERT_NE(lid, nullptr) << name;
        // Both instances hold a node called "lid", so the name alone does not tell them apart. The
        // parent shows that each instance got a lid of its own.
        EXPECT_EQ(lid->getParent(), instance);
        EXPECT_EQ(fixtureCount(lid), 1) << name;
    }
    EXPECT_EQ(log_.count("COULD NOT FIND INFORMATION"), 0);
}

TEST_F(LHAssetTest, TheAssetFilesChildrenReplaceTheRecordsOwn)
{
    writeCrate();
    LHScene* scene =
        loadWorld({AssetFile::instance("crate1", "crate").at({200, 300}).child(NodeRecord::node("own"))});
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getChildNodeWithName("lid"), nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("own"), nullptr);
}

// The two ways for an asset to have no file behind it: its record names a file that was never
// written, or the record has no such key at all.
struct MissingCase {
    const char* name;
    bool withAssetFileKey;
};

class LHAssetMissing : public LHAssetTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(LHAssetMissing, AnAssetWithoutItsFileWarnsAndBuildsTheRecordsChildren)
{
    NodeRecord record = AssetFile::instance("ghost", "nowhere").at({200, 300}).child(NodeRecord::node("own"));
    // Without the key there is no file name to look up, and this must end in the same warning and
    // the same fallback as a name that leads nowhere.
    if (!GetParam().withAssetFileKey) record.remove("assetFile");
    LHScene* scene = loadWorld({record});
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(asset(scene, "ghost"), nullptr);
    EXPECT_NE(scene->getChildNodeWithName("own"), nullptr);
    // The line names the instance, "ghost", and not the file, because in one of the two cases
    // there is no file name. The count of 1 also rules out a repeated warning.
    EXPECT_EQ(
        log_.count("WARNING: COULD NOT FIND INFORMATION FOR ASSET ghost. This usually means that the asset "
                   "was created but not saved. Check your level and in the Scene Navigator, click on the "
                   "lock icon next to the asset name."),
        1);
    EXPECT_EQ(asset(scene, "ghost")->tracedFixturesWithUUID("lid-shape"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Records, LHAssetMissing,
                         ::testing::Values(MissingCase{"UnreadableFile", true},
                                           MissingCase{"NoAssetFileKey", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHAssetTest, AnAssetFileMayHoldAnotherAsset)
{
    writeCrate();
    // One instance in the scene now leads through two files: "stack" holds "inner", which in turn
    // takes its lid from "crate".
    writeAsset("stack", AssetFile().child(AssetFile::instance("inner", "crate").offsetFromParent({0, 20})));
    LHScene* scene = loadWorld({AssetFile::instance("outer", "stack").at({300, 300})});
    ASSERT_NE(scene, nullptr);
    LHAsset* inner = asset(scene, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), asset(scene, "outer"));
    EXPECT_NE(inner->getChildNodeWithName("lid"), nullptr);
}

// An asset file that names itself would recurse without end.
TEST_F(LHAssetTest, ASelfNamingAssetStopsAtTheNestingCapWithOneLine)
{
    // The file holds an instance of itself under the same name as the one in the scene, so each
    // level built adds exactly one node below the last.
    writeAsset("loop", AssetFile().child(AssetFile::instance("again", "loop")));
    LHScene* scene = loadWorld({AssetFile::instance("again", "loop").at({300, 300})});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log_.count("nests assets more than"), 1);
    int depth = 0;
    // With at most one child per node, following the first child visits the whole chain. The
    // starting node counts too: 16 instances that build a child and 1 left empty make 17. The
    // lookup must return the outermost "again", or the count would come out short.
    for (eng::Node* node = asset(scene, "again"); node;
         node = node->getChildren().empty() ? nullptr : node->getChildren()[0])
        ++depth;
    // The instances that build their children, and the one beyond the cap, left empty.
    EXPECT_EQ(depth, 17);
}

// Counts the nodes below the given one at all depths, without the node itself, so a node without
// children gives 0. The node must not be null.
int descendants(const eng::Node* node)
{
    int count = 0;
    for (const eng::Node* child : node->getChildren())
        count += 1 + descendants(child);
    return count;
}

// Three instances at each of sixteen levels built 3^16 nodes and ran out of memory.
TEST_F(LHAssetTest, AnAssetHoldingThreeInstancesOfItselfBuildsAtMostTheNodeLimitWithOneLine)
{
    // The nesting cap alone does not bound this file: 3^16 is 43,046,721 nodes at the deepest
    // level. Only a limit on the number of nodes built stops it in time.
    writeAsset("tree", AssetFile()
                           .child(AssetFile::instance("left", "tree"))
                           .child(AssetFile::instance("middle", "tree"))
                           .child(AssetFile::instance("right", "tree")));
    LHScene* scene = loadWorld({AssetFile::instance("first", "tree").at({300, 300}),
                                AssetFile::instance("second", "tree").at({400, 300})});
    ASSERT_NE(scene, nullptr);

    // The first asset uses up the whole limit, so nothing is left for the second, which still
    // exists as an empty node. Many instances are refused on the way, yet the log gets a single
    // line.
    EXPECT_EQ(descendants(asset(scene, "first")), 10000);
    EXPECT_EQ(descendants(asset(scene, "second")), 0) << "the scene's assets share the limit";
    EXPECT_EQ(log_.count("have built"), 1);
    // One more frame runs over the cut-off tree, so that instances left without children are also
    // updated.
    tick(1);
}

TEST_F(LHAssetTest, CreatedInCodeItLeavesTheGameWorldsScaleAndPositionAsTheyWere)
{
    writeCrate();
    LHScene* scene = loadWorld({});
    ASSERT_NE(scene, nullptr);
    LHGameWorldNode* world = scene->getGameWorldNode();
    // Neither value is a default, so a creation that reset the parent's scale or position would be
    // noticed.
    world->setScale(2.0f);
    world->setPosition(eng::Vec2(10, 20));
    LHAsset* made = LHAsset::createWithName("made", "crate", world);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "made");
    EXPECT_EQ(made->getParent(), world);
    EXPECT_NE(made->getChildNodeWithName("lid"), nullptr);
    EXPECT_NE(made->tracedFixturesWithUUID("lid-shape"), nullptr);
    EXPECT_EQ(world->getScale(), 2.0f);
    EXPECT_EQ(world->getPosition(), eng::Vec2(10, 20));
}

// The old contract kept an empty, detached instance and reported success.
TEST_F(LHAssetTest, CreatedInCodeWithoutAnAssetFileItIsNullWithOneLine)
{
    LHScene* scene = loadWorld({});
    ASSERT_NE(scene, nullptr);
    // The count is taken before the attempt, so that a half-made node left under the parent would
    // show up.
    const std::size_t before = scene->getGameWorldNode()->getChildrenCount();
    EXPECT_EQ(LHAsset::createWithName("made", "nowhere", scene->getGameWorldNode()), nullptr);
    EXPECT_EQ(log_.count("no information for asset file nowhere; asset made not created"), 1);
    EXPECT_EQ(scene->getGameWorldNode()->getChildrenCount(), before);
}

} // namespace
