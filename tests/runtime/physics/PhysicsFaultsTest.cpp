/*
 * Loads small scenes and takes away nodes, bodies or the whole game world at awkward moments:
 * inside a contact callback, while the Box2D world is locked, or while another owner still holds
 * the node. Each test starts a scene, usually lets some frames pass, does the removal, and then
 * checks that no record, fixture or node still names what has gone. Removals inside a step are
 * triggered through the hooks onBegin and disable of scene_, so those hooks must be set before the
 * tick that is to fire them.
 */
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/GeometryNode.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/NodeRecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// One regression test per fault found in the physics code, named for the fault.
namespace {

using sw::BodyRecord;
using sw::NodeRecord;

// With its anchor at the centre, a 32 point crate placed at y 16 has its lower edge at y 0.
NodeRecord crate(const std::string& name, sw::Point at)
{
    return NodeRecord::node(name).size({32, 32}).anchor(0.5, 0.5).at(at).physics(
        BodyRecord::dynamic(BodyRecord::Shape::Rectangle));
}

// Counts the records from index from onward that have the node on either side; one naming it on
// both sides counts once. The node is compared by address alone, so it may already be freed.
int recordsNaming(const std::vector<LHContactInfo>& list, std::size_t from, const eng::Node* node)
{
    int n = 0;
    for (std::size_t i = from; i < list.size(); ++i)
        n += (list[i].nodeA == node || list[i].nodeB == node) ? 1 : 0;
    return n;
}

using PhysicsFaults = PhysicsSceneTest;

// A boundary holder owns no body, yet records and the boundary's body name it. Destroying it in a
// callback left both pointing at freed memory.
TEST_F(PhysicsFaults, aNodeWithoutABodyDestroyedInAContactCallbackLeavesNoRecordOrBodyNamingIt)
{
    start(sw::SceneFile::standard().child(
        NodeRecord::gameWorld().child(crate("left", {300, 16})).child(crate("right", {468, 16}))));
    tick(10);
    eng::Node* floor = node("LHPhysicsBottomBoundary");
    ASSERT_NE(floor, nullptr);
    std::size_t removedAt = 0;
    scene_->onBegin = [&](const LHContactInfo& r) {
        if (removedAt == 0 && (r.nodeA == floor || r.nodeB == floor)) {
            // Zero doubles as "not removed yet". The count taken here marks where the later check
            // begins, so records delivered up to now, while the floor still existed, are left out.
            removedAt = scene_->begins.size();
            floor->removeFromParent();
        }
    };
    scene_->begins.clear();

    tick(5);

    ASSERT_GT(removedAt, 0u);
    EXPECT_EQ(recordsNaming(scene_->begins, removedAt, floor), 0);
    // The pointer to the floor may be dead by now, so it is compared and not followed.
    for (b2Body* b = world()->GetBodyList(); b; b = b->GetNext())
        EXPECT_NE(LHBox2dUserData::node(b), floor);
}

TEST_F(PhysicsFaults, aNodeWithABodyDestroyedInAContactCallbackTakesItsQueuedRecordsWithIt)
{
    start(sw::SceneFile::standard().child(NodeRecord::gameWorld().child(crate("crate", {384, 16}))));
    tick(10);
    eng::Node* floor = node("LHPhysicsBottomBoundary");
    eng::Node* crateNode = node("crate");
    bool removed = false;
    // Queued from this sub-step: a record that names the crate and stays in the queue.
    scene_->onBegin = [&](const LHContactInfo&) {
        if (removed) return;
        removed = true;
        LHContactInfo extra;
        extra.nodeA = crateNode;
        extra.nodeB = floor;
        // The record has to be queued before the crate goes; otherwise the queue would hold
        // nothing for the crate's destruction to take out.
        gameWorld()->scheduleDidBeginContact(extra);
        crateNode->removeFromParent();
    };
    scene_->begins.clear();

    tick(1);

    ASSERT_TRUE(removed);
    // Record 0 is the one whose callback removed the crate and may name it. Counting starts after
    // it.
    EXPECT_EQ(recordsNaming(scene_->begins, 1, crateNode), 0);
    EXPECT_TRUE(gameWorld()->scheduledBeginContacts().empty());
}

// The removal is put off inside a step; the fixtures' user data must not keep naming the body
// shapes that are freed at once.
TEST_F(PhysicsFaults, removingABodyWhileTheWorldIsLockedClearsTheFixturesUserDataFirst)
{
    start(sw::SceneFile::standard().child(NodeRecord::gameWorld().child(crate("crate", {384, 16}))));
    tick(10);
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(node("crate"));
    ASSERT_NE(protocol, nullptr);
    // Kept as a raw pointer because the fixtures are inspected after removeBody(). It stays usable
    // there since the body is still in the locked world.
    b2Body* crateBody = protocol->getBox2dBody();
    bool removedInsideStep = false;
    bool fixturesCleared = false;
    // The hook answers false for each pair, so it leaves the contacts alone and serves purely as a
    // way into the running step.
    scene_->disable = [&](eng::Node* a, eng::Node* b) {
        if (removedInsideStep || (a != node("crate") && b != node("crate"))) return false;
        // Takes the lock state itself, so the assertion after the tick fails if the hook was
        // reached outside a step and the removal was not a postponed one.
        removedInsideStep = world()->IsLocked();
        protocol->removeBody();
        fixturesCleared = true;
        for (b2Fixture* f = crateBody->GetFixtureList(); f; f = f->GetNext()) {
            fixturesCleared = fixturesCleared && LHBox2dUserData::shape(f) == nullptr;
        }
        return false;
    };
    const int bodies = world()->GetBodyCount();
    scene_->begins.clear();

    tick(2);

    ASSERT_TRUE(removedInsideStep);
    EXPECT_TRUE(fixturesCleared);
    EXPECT_TRUE(protocol->isScheduledForRemoval());
    EXPECT_TRUE(protocol->getSubShapes().empty());
    EXPECT_EQ(recordsNaming(scene_->begins, 0, node("crate")), 0) << "its body names no node any more";
    EXPECT_EQ(world()->GetBodyCount(), bodies) << "still in the world until the node moves";

    // Moving the node is what carries out the postponed removal: the body pointer and the flag are
    // cleared and the world loses one body.
    node("crate")->setPosition(eng::Vec2(100, 100));

    EXPECT_EQ(protocol->getBox2dBody(), nullptr);
    EXPECT_FALSE(protocol->isScheduledForRemoval());
    EXPECT_EQ(world()->GetBodyCount(), bodies - 1);
}

// A body built at scale 0 on x would divide by zero when scaled back.
TEST_F(PhysicsFaults, rescalingABodyWhosePreviousScaleIsZeroSkipsThatAxisWithTheWarning)
{
    start(tinyWorld().child(NodeRecord::gameWorld()));
    GeometryNode* path = GeometryNode::create(gameWorld(), {0, 0});
    path->line = {{32, 32}, {32, 96}};
    // The scale is set before the body is built, so the line's x of 32 points collapses to 0,
    // while its y values 32 and 96 become 1 and 3 metres.
    path->setScale(0.0f, 1.0f);
    path->buildBody(3, scene_);
    ASSERT_NE(path->getBox2dBody(), nullptr);
    ASSERT_NE(path->getBox2dBody()->GetFixtureList(), nullptr);
    log_.clear();

    // On y the ratio is 2 / 1, which takes 1 and 3 to 2 and 6. On x the ratio would be 1 / 0, so
    // that axis stays at 0.
    path->setScale(1.0f, 2.0f);

    EXPECT_TRUE(log_.contains("WARNING - SCALE X value CANNOT BE 0 - BODY WILL NOT GET SCALED."));
    for (b2Fixture* f = path->getBox2dBody()->GetFixtureList(); f; f = f->GetNext()) {
        const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
        for (int i = 0; i < chain->m_count; ++i) {
            EXPECT_EQ(chain->m_vertices[i].x, 0.0f);
            EXPECT_TRUE(chain->m_vertices[i].y == 2.0f || chain->m_vertices[i].y == 6.0f)
                << chain->m_vertices[i].y;
        }
        // The chain's neighbour vertices are scaled too, and a division by zero would show here as
        // a value that is not finite.
        EXPECT_TRUE(chain->m_prevVertex.IsValid());
        EXPECT_TRUE(chain->m_nextVertex.IsValid());
    }
    // The axes are remembered separately: y takes the new scale, x keeps the 0 that its vertices
    // still have.
    EXPECT_EQ(path->getPreviousScale(), eng::Vec2(0.0f, 2.0f));
}

// The whole world goes in one piece; a node that outlives it must not keep a dangling body.
TEST_F(PhysicsFaults, aNodeHeldElsewhereOutlivesItsWorldWithoutABody)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(crate("crate", {384, 512}))));
    tick(1);
    eng::Node* crateNode = node("crate");
    // This reference keeps the node alive when the game world drops its children; release() at the
    // end gives it back.
    crateNode->retain();
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(crateNode);

    scene_->removeChild(gameWorld());

    EXPECT_EQ(protocol->getBox2dBody(), nullptr);
    EXPECT_TRUE(protocol->getSubShapes().empty());
    crateNode->setPosition(eng::Vec2(10, 10));
    crateNode->release();
}

TEST_F(PhysicsFaults, aNodeOutsideTheGameWorldWithABodyOfItsWorldOutlivesTheWorldWithoutABody)
{
    // The stray is a child of the scene, beside the game world, so taking the world's children
    // apart does not reach it.
    start(tinyWorld().child(NodeRecord::gameWorld()).child(crate("stray", {384, 512})));
    tick(1);
    eng::Node* stray = node("stray");
    ASSERT_NE(stray, nullptr);
    ASSERT_NE(stray->getParent(), gameWorld());
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(stray);
    ASSERT_NE(protocol->getBox2dBody(), nullptr);

    scene_->removeChild(gameWorld());

    EXPECT_EQ(protocol->getBox2dBody(), nullptr);
    stray->setPosition(eng::Vec2(1, 1));
    // A frame must also pass with the body gone and the game world no longer in the scene.
    tick(1);
    stray->removeFromParent();
}

} // namespace
