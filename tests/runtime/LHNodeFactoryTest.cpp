/*
 * Tests the step that turns scene records into nodes: picking a creator by type name, asking the
 * scene's subclass hook when a record names a subclass, applying the keys that kinds share, and
 * queueing joints for a second pass. Tests build records, load them as a scene file and look the
 * nodes up by name. Joints depend on order: their nodes enter the tree while records are read, and
 * performLateLoading completes them afterwards. Printed messages are part of the checked result
 * where a record is skipped or a hook returns nothing.
 */
#include "runtime/nodes/LHNodeFactory.h"

#include "engine/data/PlistDict.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/JointRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::NodeRecord;
using sw::PlistValue;

// Names are appended in the order the late pass reaches the joints. The list is shared by the
// whole process, so the fixture's SetUp empties it before each test.
std::vector<std::string> lateLoaded;

// A stand-in joint kind: it joins the tree, then waits for the second pass.
class FakeWeld : public eng::Node, public LHNodeProtocol {
public:
    // The parent keeps the joint alive once addChild has run, so the creator can hand its own
    // reference to the autorelease pool and return a plain pointer.
    static eng::Node* nodeWithDictionary(LHDictionary record, eng::Node* parent)
    {
        auto* joint = new FakeWeld();
        joint->init();
        joint->loadGenericInfoFromDictionary(record);
        parent->addChild(joint);
        return eng::autoreleased(joint);
    }
    bool isLHWeldJointNode() const override { return true; }
    // True tells the scene that this joint is finished, which takes it off the queue; a later pass
    // must not call it again.
    bool lateLoading() override
    {
        lateLoaded.push_back(getName());
        return true;
    }
};

// A scene whose subclass hook builds plain nodes for "MyNode" and ropes for "MyRope".
class HookScene : public LHScene {
public:
    // Every request is noted before the answer is chosen, so a refusal leaves a trace too. An
    // empty creator means the hook does not know the name.
    LHNodeCreator createNodeObjectForSubclassWithName(const std::string& subclassName,
                                                      const std::string& nodeType) override
    {
        asked.push_back(subclassName + "/" + nodeType);
        if (subclassName == "MyRope") {
            return [](LHDictionary record, eng::Node* parent) -> eng::Node* {
                return LHRopeJointNode::nodeWithDictionary(record, parent);
            };
        }
        if (subclassName != "MyNode") return {};
        return [](LHDictionary record, eng::Node* parent) -> eng::Node* {
            LHNode* node = LHNode::nodeWithDictionary(record, parent);
            node->setTag(77);
            return node;
        };
    }
    std::vector<std::string> asked;
};

// Adds one 768 x 1024 device with ratio 1 and stretches to the frame, so expected positions can be
// worked out as plain fractions of 768 and 1024.
sw::SceneFile sceneWith(std::vector<NodeRecord> children)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    for (const NodeRecord& child : children)
        file.child(child);
    return file;
}

class LHNodeFactoryTest : public SceneTestFixture {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        lateLoaded.clear();
    }
};

// The skipped record takes inner with it even though that is a known type, but its sibling after
// still loads: one unknown record does not end the scene.
TEST_F(LHNodeFactoryTest, AnUnknownTypeIsLoggedAndSkippedWithItsChildren)
{
    LHScene* scene =
        load(sceneWith({NodeRecord::ofType("LHSprite2").name("odd").child(NodeRecord::node("inner")),
                        NodeRecord::node("after")}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(printedCount("UNKNOWN NODE TYPE LHSprite2\n"), 1);
    EXPECT_EQ(scene->getChildNodeWithName("odd"), nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("inner"), nullptr);
    EXPECT_NE(scene->getChildNodeWithName("after"), nullptr);
}

// Kinds that have not landed yet are unknown types until their row is registered.
TEST_F(LHNodeFactoryTest, RegisteringAKindMakesItsRecordsLoad)
{
    const sw::SceneFile file = sceneWith({NodeRecord::ofType("LHTestKind").name("made")});
    ASSERT_NE(load(file), nullptr);
    EXPECT_TRUE(log_.contains("UNKNOWN NODE TYPE LHTestKind"));
    // Without this the message from the first load would still be in the log and fail the check
    // below.
    log_.clear();
    LHNodeFactory::instance().registerType("LHTestKind",
                                           [](LHDictionary record, eng::Node* parent) -> eng::Node* {
                                               return LHNode::nodeWithDictionary(record, parent);
                                           });
    LHScene* scene = load(file, "LH2-Published/again.lhplist");
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(log_.contains("UNKNOWN NODE TYPE"));
    EXPECT_NE(scene->getChildNodeWithName("made"), nullptr);
}

struct KindCase {
    const char* nodeType;
    // A pointer to a virtual member, so calling it through the protocol pointer still reaches the
    // override of the node's real class.
    bool (LHNodeProtocol::*query)() const;
};

class RuntimeKinds : public LHNodeFactoryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RuntimeKinds, DispatchOnTheNodeType)
{
    LHScene* scene = load(sceneWith({NodeRecord::ofType(GetParam().nodeType).name("it")}));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    LHNodeProtocol* p = LHNodeProtocol::LHGetNodeProtocol(scene->getChildren()[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE((p->*GetParam().query)()) << GetParam().nodeType;
}

// Type names in records and query names do not match one to one: LHTexturedShape answers isShape
// and LHAreaGravity answers isGravityArea.
INSTANTIATE_TEST_SUITE_P(Types, RuntimeKinds,
                         ::testing::Values(KindCase{"LHGameWorldNode", &LHNodeProtocol::isGameWorldNode},
                                           KindCase{"LHUINode", &LHNodeProtocol::isUINode},
                                           KindCase{"LHBackUINode", &LHNodeProtocol::isBackUINode},
                                           KindCase{"LHNode", &LHNodeProtocol::isNode},
                                           KindCase{"LHBezier", &LHNodeProtocol::isBezier},
                                           KindCase{"LHTexturedShape", &LHNodeProtocol::isShape},
                                           KindCase{"LHAsset", &LHNodeProtocol::isAsset},
                                           KindCase{"LHAreaGravity", &LHNodeProtocol::isGravityArea}),
                         namedBy(&KindCase::nodeType));

TEST_F(LHNodeFactoryTest, JointKindsJoinTheTreeAndLoadLateInFileOrder)
{
    LHNodeFactory::instance().registerType("LHWeldJoint", FakeWeld::nodeWithDictionary, LHLoading::Late);
    LHScene* scene =
        load(sceneWith({NodeRecord::ofType("LHWeldJoint").name("w1"),
                        NodeRecord::node("holder").child(NodeRecord::ofType("LHWeldJoint").name("w2"))}));
    ASSERT_NE(scene, nullptr);
    // w2 sits one level deeper, yet still follows w1: the queue keeps the order in which records
    // are read, whatever their depth.
    EXPECT_EQ(lateLoaded, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_NE(scene->getChildNodeWithName("w1"), nullptr);
    EXPECT_NE(scene->getChildNodeWithName("w2"), nullptr);

    // Asked directly, the factory builds and queues the joint but answers null.
    eng::PlistDict* record = parse(NodeRecord::ofType("LHWeldJoint").name("w3").value());
    // Null here does not mean failure, so a caller must not retry or report it: the joint is
    // already a child of the scene and waits for its late pass.
    EXPECT_EQ(LHNodeProtocol::createLHNodeWithDictionary(record, scene), nullptr);
    EXPECT_NE(scene->getChildNodeWithName("w3"), nullptr);
    // Still 2, because building alone does not run the late step; the explicit pass below adds w3,
    // and the pass after it finds nothing left to do.
    EXPECT_EQ(lateLoaded.size(), 2u);
    scene->performLateLoading();
    EXPECT_EQ(lateLoaded.back(), "w3");
    scene->performLateLoading();
    EXPECT_EQ(lateLoaded.size(), 3u);
}

TEST_F(LHNodeFactoryTest, TheSubclassHookBuildsOrWarnsAndFallsBack)
{
    writeFile("LH2-Published/hook.lhplist",
              sceneWith({NodeRecord::node("mine").set("subclassNodeType", PlistValue::string("MyNode")),
                         NodeRecord::node("theirs").set("subclassNodeType", PlistValue::string("Other"))})
                  .xml());
    auto* scene = new HookScene();
    ASSERT_TRUE(scene->initWithContentOfFile("LH2-Published/hook.lhplist"));
    EXPECT_EQ(scene->asked, (std::vector<std::string>{"MyNode/LHNode", "Other/LHNode"}));
    ASSERT_NE(scene->getChildNodeWithName("mine"), nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("mine")->getTag(), 77);
    ASSERT_NE(scene->getChildNodeWithName("theirs"), nullptr);
    // An unanswered subclass name still yields a node of the base type, so the scene stays
    // complete and the warning below tells of it.
    EXPECT_NE(scene->getChildNodeWithName("theirs")->getTag(), 77);
    EXPECT_EQ(
        printedCount("\n\nWARNING: Expected a class of type Other subclassed from LHNode but nothing was "
                     "returned. Check your \"createNodeObjectForSubclassWithName\" method and make sure you "
                     "return a valid creation function.\n\n"),
        1);
    scene->release();
}

// The uuid equals the name because the rope record names its two ends by uuid, here a and b. The
// fixed body gives the rope something to attach to that does not fall.
NodeRecord fixedBox(const std::string& name, sw::Point at)
{
    return NodeRecord::node(name).uuid(name).at(at).size({20, 20}).anchor(0.5, 0.5).physics(
        sw::BodyRecord::fixed(sw::BodyRecord::Shape::Rectangle));
}

NodeRecord myRope(const std::string& name)
{
    return sw::JointRecord::rope(name, "a", "b", 300, 4, 10)
        .node()
        .set("subclassNodeType", PlistValue::string("MyRope"));
}

// A rope gets its joint from the late pass alone: the hook's node must be queued for it.
TEST_F(LHNodeFactoryTest, AJointNodeFromTheSubclassHookIsLoadedLate)
{
    sw::SceneFile file = sceneWith({});
    file.child(NodeRecord::gameWorld()
                   .child(fixedBox("a", {100, 600}))
                   .child(fixedBox("b", {400, 600}))
                   .child(myRope("hooked")));
    writeFile("LH2-Published/hook.lhplist", file.xml());
    auto* scene = new HookScene();
    ASSERT_TRUE(scene->initWithContentOfFile("LH2-Published/hook.lhplist"));
    auto* hooked = dynamic_cast<LHRopeJointNode*>(scene->getChildNodeWithName("hooked"));
    ASSERT_NE(hooked, nullptr);
    // The test has not called performLateLoading yet, so a joint here shows that
    // initWithContentOfFile runs a late pass itself.
    EXPECT_NE(hooked->getJoint(), nullptr);

    // Asked directly, the factory answers the hook's node, queued for the next late pass.
    eng::PlistDict* record = parse(myRope("later").value());
    // Unlike the weld kind registered as Late, a joint from the hook is returned to the caller as
    // well as queued. Until the next pass its getJoint stays null, so the pointer is usable as a
    // node but not yet as a rope.
    eng::Node* later = LHNodeProtocol::createLHNodeWithDictionary(record, scene->getGameWorldNode());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later, scene->getChildNodeWithName("later"));
    EXPECT_EQ(static_cast<LHRopeJointNode*>(later)->getJoint(), nullptr);
    scene->performLateLoading();
    EXPECT_NE(static_cast<LHRopeJointNode*>(later)->getJoint(), nullptr);
    scene->release();
}

// Each check gets the same object twice, as engine node and as protocol, since position and colour
// are read from one side and uuid and tags from the other.
struct GenericCase {
    const char* title;
    NodeRecord record;
    std::function<void(eng::Node*, LHNodeProtocol*)> check;
};

class GenericInfo : public LHNodeFactoryTest, public ::testing::WithParamInterface<GenericCase> {};

TEST_P(GenericInfo, AppliesTheSharedKeys)
{
    LHScene* scene = load(sceneWith({GetParam().record}));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    eng::Node* node = scene->getChildren()[0];
    SCOPED_TRACE(GetParam().title);
    GetParam().check(node, LHNodeProtocol::LHGetNodeProtocol(node));
}

NodeRecord plain()
{
    return NodeRecord::node("n");
}

// Alpha is cut to a whole number and then to its low byte: 300 is 256 + 44, so 44 remains. Anchor
// and unit position count y from the top: anchor 0.25 becomes 1 - 0.25 = 0.75, and unit (0.5,
// 0.25) on 768 x 1024 gives x 384 and y 1024 - 256 = 768. A device position replaces the general
// one when its frame matches, but has no effect if the general one is absent.
INSTANTIATE_TEST_SUITE_P(
    Keys, GenericInfo,
    ::testing::Values(
        GenericCase{"alpha truncates", plain().alpha(127.9),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getOpacity(), 127); }},
        GenericCase{"alpha keeps the low byte", plain().alpha(300),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getOpacity(), 44); }},
        GenericCase{"negative alpha is 0", plain().set("alpha", PlistValue::real(-5)),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getOpacity(), 0); }},
        GenericCase{"no alpha keeps the opacity", plain(),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getOpacity(), 255); }},
        GenericCase{
            "anchor measured from the top", plain().anchor(0.25, 0.25),
            [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getAnchorPoint(), eng::Vec2(0.25f, 0.75f)); }},
        GenericCase{"no uuid or tags", plain(),
                    [](eng::Node*, LHNodeProtocol* p) {
                        EXPECT_EQ(p->getUuid(), "");
                        EXPECT_TRUE(p->getTags().empty());
                    }},
        GenericCase{"uuid and tags", plain().uuid("u-1").tags({"a", "b"}),
                    [](eng::Node*, LHNodeProtocol* p) {
                        EXPECT_EQ(p->getUuid(), "u-1");
                        EXPECT_EQ(p->getTags(), (std::vector<std::string>{"a", "b"}));
                    }},
        GenericCase{"rotation, z-order, scale, size, colour",
                    plain().rotation(30).zOrder(4).scale(2, -0.5).size({10, 20}).color({1, 0.5, 0, 1}),
                    [](eng::Node* n, LHNodeProtocol*) {
                        EXPECT_FLOAT_EQ(n->getRotation(), 30.0f);
                        EXPECT_EQ(n->getLocalZOrder(), 4);
                        EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
                        EXPECT_FLOAT_EQ(n->getScaleY(), -0.5f);
                        EXPECT_EQ(n->getContentSize(), eng::Size(10, 20));
                        EXPECT_EQ(n->getColor(), (eng::Color3B{255, 127, 0}));
                    }},
        GenericCase{"top-level unit position", plain().unitPosition({0.5, 0.25}),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getPosition(), eng::Vec2(384, 768)); }},
        GenericCase{"device position of another frame",
                    plain().unitPosition({0.5, 0.25}).devicePosition({1536, 2048}, {0, 0}),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getPosition(), eng::Vec2(384, 768)); }},
        GenericCase{"device position of this frame",
                    plain().unitPosition({0.5, 0.25}).devicePosition({768, 1024}, {100, 200}),
                    [](eng::Node* n, LHNodeProtocol*) {
                        EXPECT_NEAR(n->getPosition().x, 100, 1e-3);
                        EXPECT_NEAR(n->getPosition().y, 200, 1e-3);
                    }},
        GenericCase{"device positions without a general one", plain().devicePosition({768, 1024}, {100, 200}),
                    [](eng::Node* n, LHNodeProtocol*) { EXPECT_EQ(n->getPosition(), eng::Vec2()); }}),
    namedBy(&GenericCase::title));

TEST_F(LHNodeFactoryTest, NestedUnitPositionsAreOffsetsFromTheParentsCentre)
{
    LHScene* scene = load(sceneWith({NodeRecord::node("parent")
                                         .size({200, 100})
                                         .unitPosition({0, 1})
                                         .child(plain().unitPosition({0.5, 0.25}))}));
    ASSERT_NE(scene, nullptr);
    eng::Node* nested = scene->getChildNodeWithName("n");
    ASSERT_NE(nested, nullptr);
    // The unit values scale by the 768 x 1024 design, not by the parent's size: x is 100 + 384 =
    // 484 and y is 50 - 256 = -206. The parent's own position plays no part.
    EXPECT_EQ(nested->getPosition(), eng::Vec2(484, -206));
}

TEST_F(LHNodeFactoryTest, TheDesignOffsetAppliesUnderTheLayersOnly)
{
    setFrameSize(1536, 2304);
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Fit).device({{1536, 2304}, 2.0, ""});
    file.child(
        NodeRecord::gameWorld().child(NodeRecord::node("top")
                                          .unitPosition({0.5, 0.25})
                                          .size({200, 100})
                                          .child(NodeRecord::node("nested").unitPosition({0.5, 0.25}))));
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    // At 2 pixels per unit the design fills 2048 of the 2304 rows; half of the remaining 256, in
    // units, is 64, so top sits at 768 + 64 = 832. The nested node keeps the -206 it has without
    // an offset, since its parent already carries the shift.
    EXPECT_EQ(scene->getChildNodeWithName("top")->getPosition(), eng::Vec2(384, 832));
    EXPECT_EQ(scene->getChildNodeWithName("nested")->getPosition(), eng::Vec2(484, -206));
}

// Without a scene there is no design resolution to scale by: zero, and no crash.
TEST_F(LHNodeFactoryTest, PositionForANodeOutsideAnySceneIsZero)
{
    LHNode* lone = LHNode::createWithName("lone");
    EXPECT_EQ(LHNodeProtocol::positionForNode(lone, {0.5f, 0.25f}), eng::Vec2());
    LHNode* parent = LHNode::createWithName("parent");
    parent->setContentSize({200, 100});
    parent->addChild(lone);
    // With no scene the design part is still zero, but the parent's centre, half of 200 x 100, is
    // added all the same.
    EXPECT_EQ(LHNodeProtocol::positionForNode(lone, {0.5f, 0.25f}), eng::Vec2(100, 50));
    EXPECT_EQ(LHNodeProtocol::positionForNode(nullptr, {0.5f, 0.25f}), eng::Vec2());
}

} // namespace
