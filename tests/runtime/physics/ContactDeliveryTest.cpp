/*
 * Runs small scenes and checks which contact records a scene is handed, how often and in what
 * order. Tests assemble blocks with the helpers; startWith adds a clock body and starts the scene,
 * tick advances it, and the scene collects records in begins and ends and calls onBegin and onEnd
 * as they come. A frame runs two sub-steps, with a delivery after each. Callbacks note the clock's
 * x, which moves on with each sub-step, so equal values mean the same delivery.
 */
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/FixtureRecord.h"
#include "tools/scenewriter/NodeRecord.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::FixtureRecord;
using sw::NodeRecord;

FixtureRecord shape(const std::string& name, int id, bool sensor = false)
{
    FixtureRecord f;
    f.name = name;
    f.shapeID = id;
    f.sensor = sensor;
    return f;
}

// The anchor is the centre, so "at" is the middle of the block: the ground at y = 100 and 20 high
// has its top face at 110.
NodeRecord block(const std::string& name, sw::Point at, sw::Size size, BodyRecord body)
{
    return NodeRecord::node(name).size(size).anchor(0.5, 0.5).at(at).physics(body);
}

NodeRecord ground()
{
    return block("ground", {384, 100}, {600, 20},
                 BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(shape("groundShape", 11)));
}

// A fixed sensor the crate falls through.
NodeRecord sensorZone()
{
    return block("zone", {384, 500}, {200, 40},
                 BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(shape("zoneShape", 3, true)));
}

// With 16 points below its centre, the crate rests on the ground at y = 126, hangs 14 points clear
// of it at 140, and at 560 starts 24 above the sensor zone, whose top is 520.
NodeRecord crate(double y)
{
    return block("crate", {384, y}, {32, 32},
                 BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(shape("crateShape", 22)));
}

// Moves at 1 m/s and collides with nothing: its x tells how far the world has stepped.
NodeRecord clock()
{
    FixtureRecord none = shape("clock", 0);
    // Box2D lets a pair collide when each mask takes in the other's category, which a zero mask
    // cannot do.
    none.mask = 0;
    return block("clock", {0, 900}, {8, 8},
                 BodyRecord(BodyRecord::Type::Kinematic, BodyRecord::Shape::Rectangle)
                     .fixture(none)
                     .linearVelocity({1.0, 0.0}));
}

class ContactDelivery : public PhysicsSceneTest {
protected:
    void startWith(std::vector<NodeRecord> nodes)
    {
        NodeRecord layer = NodeRecord::gameWorld();
        layer.child(clock());
        for (const NodeRecord& n : nodes)
            layer.child(n);
        start(tinyWorld().child(layer));
        clock_ = body("clock");
        ASSERT_NE(clock_, nullptr);
    }

    int recordsNaming(const std::vector<LHContactInfo>& list, eng::Node* node) const
    {
        int n = 0;
        for (const LHContactInfo& r : list)
            n += (r.nodeA == node || r.nodeB == node) ? 1 : 0;
        return n;
    }

    b2Body* clock_ = nullptr;
};

TEST_F(ContactDelivery, aRestingPairIsReportedAfterEachSubStepWithThatSolvesImpulse)
{
    startWith({ground(), crate(126)});
    tick(30);
    scene_->begins.clear();
    const int pairCallsBefore = scene_->beginPairCalls;
    std::vector<float> deliveredAt;
    scene_->onBegin = [&](const LHContactInfo&) { deliveredAt.push_back(clock_->GetPosition().x); };

    tick(1);

    ASSERT_EQ(scene_->begins.size(), 2u);
    for (const LHContactInfo& r : scene_->begins) {
        EXPECT_TRUE(names(r, node("ground"), node("crate")));
        EXPECT_GT(r.impulse, 0.0f);
    }
    EXPECT_EQ(scene_->beginPairCalls - pairCallsBefore, 2) << "the pair form follows each record";
    ASSERT_EQ(deliveredAt.size(), 2u);
    // At 1 m/s a sub-step of 1/120 s moves the clock about 0.0083 m.
    EXPECT_NEAR(deliveredAt[1] - deliveredAt[0], 1.0f / 120.0f, 1e-5f) << "one delivery after each sub-step";
}

TEST_F(ContactDelivery, recordsCarryTheShapeNamesIdsAndThePointInPoints)
{
    startWith({ground(), crate(126)});
    tick(10);
    ASSERT_FALSE(scene_->begins.empty());
    const LHContactInfo& r = scene_->begins.back();

    // Which node of the pair is A is left open, so the fields are picked by side.
    const bool groundFirst = r.nodeA == node("ground");
    EXPECT_EQ(groundFirst ? r.nodeAShapeName : r.nodeBShapeName, "groundShape");
    EXPECT_EQ(groundFirst ? r.nodeAShapeID : r.nodeBShapeID, 11);
    EXPECT_EQ(groundFirst ? r.nodeBShapeName : r.nodeAShapeName, "crateShape");
    EXPECT_EQ(groundFirst ? r.nodeBShapeID : r.nodeAShapeID, 22);
    EXPECT_NEAR(r.contactPoint.y, 110.0f, 1.0f) << "on the ground's top face, in points";
    // The crate covers x = 368 to 400, 16 either side of 384; the 17 leaves one point of slack.
    EXPECT_NEAR(r.contactPoint.x, 384.0f, 17.0f);
}

TEST_F(ContactDelivery, aNewContactGivesARecordWithoutImpulseThenOneWithItsFirstSolveInTheSameSubStep)
{
    startWith({ground(), crate(140)});
    std::vector<float> deliveredAt;
    scene_->onBegin = [&](const LHContactInfo&) { deliveredAt.push_back(clock_->GetPosition().x); };

    // Stops at the frame that brings the second record; 60 frames cap the wait if the crate does
    // not land.
    for (int frame = 0; frame < 60 && scene_->begins.size() < 2; ++frame)
        tick(1);

    ASSERT_GE(scene_->begins.size(), 2u);
    // The first record dates from the touch, before the solve, so it has no impulse; the second
    // carries the solve's. Exact equality of the clock values holds because the body does not move
    // between two deliveries of one sub-step.
    EXPECT_EQ(scene_->begins[0].impulse, 0.0f);
    EXPECT_GT(scene_->begins[1].impulse, 0.0f);
    EXPECT_EQ(deliveredAt[0], deliveredAt[1]);
}

// The crate rests on the ground, so every sub-step gives a begin record from its solve; the
// passer leaves the gate in one of them. Box2D reports the parting before it solves, so a
// delivery in arrival order would hand the end record over first.
TEST_F(ContactDelivery, withinOneSubStepEveryBeginRecordIsDeliveredBeforeAnyEndRecord)
{
    // The ground ends at x = 684, so the passer at 740 misses it and falls through the gate, which
    // is a sensor spanning y = 480 to 520.
    startWith({ground(), crate(126),
               block("gate", {740, 500}, {40, 40},
                     BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(shape("gateShape", 4, true))),
               block("passer", {740, 560}, {32, 32},
                     BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(shape("passerShape", 5)))});
    struct Delivery {
        bool begin;
        float at; // the clock, the same for every delivery after one sub-step
    };
    std::vector<Delivery> deliveries;
    scene_->onBegin = [&](const LHContactInfo&) { deliveries.push_back({true, clock_->GetPosition().x}); };
    scene_->onEnd = [&](const LHContactInfo&) { deliveries.push_back({false, clock_->GetPosition().x}); };

    tick(90);

    ASSERT_EQ(scene_->ends.size(), 1u);
    EXPECT_TRUE(names(scene_->ends[0], node("gate"), node("passer")));
    std::size_t end = 0;
    // The one end record asserted above stops this scan before it runs off the vector.
    while (deliveries[end].begin)
        ++end;
    int beginsBefore = 0;
    for (std::size_t i = 0; i < end; ++i)
        beginsBefore += deliveries[i].at == deliveries[end].at ? 1 : 0;
    EXPECT_GE(beginsBefore, 1) << "the resting pair's record of the same sub-step";
    for (std::size_t i = end + 1; i < deliveries.size(); ++i)
        EXPECT_NE(deliveries[i].at, deliveries[end].at) << "a begin record after the end record";
}

TEST_F(ContactDelivery, aSensorOverlapGivesOneBeginAndOneEndAndNoSolveRecords)
{
    startWith({sensorZone(), crate(560)});

    tick(90);

    // The solver skips sensors, so the overlap adds no record per sub-step as a resting pair does.
    ASSERT_EQ(scene_->begins.size(), 1u);
    ASSERT_EQ(scene_->ends.size(), 1u);
    EXPECT_EQ(scene_->begins[0].impulse, 0.0f);
    EXPECT_EQ(scene_->ends[0].impulse, 0.0f);
    EXPECT_TRUE(names(scene_->ends[0], node("zone"), node("crate")));
    EXPECT_EQ(scene_->endPairCalls, 1);
}

TEST_F(ContactDelivery, theContactPointOfAManifoldWithoutPointsIsZero)
{
    startWith({sensorZone(), crate(560)});

    tick(90);

    ASSERT_EQ(scene_->begins.size(), 1u);
    ASSERT_EQ(scene_->ends.size(), 1u);
    EXPECT_EQ(scene_->begins[0].contactPoint, eng::Vec2(0, 0)) << "a sensor overlap has no manifold point";
    EXPECT_EQ(scene_->ends[0].contactPoint, eng::Vec2(0, 0)) << "a parting pair has no manifold point";
}

TEST_F(ContactDelivery, aDisabledPairPassesThroughWithBeginAndEndButNoSolveRecords)
{
    startWith({ground(), crate(140)});
    // True for two different nodes, so the crate and the ground are disabled from their first
    // touch.
    scene_->disable = [&](eng::Node* a, eng::Node* b) { return a != b; };

    tick(120);

    // The ground's underside is at 90, so a 32-point crate is clear of it once its centre is below
    // 74.
    EXPECT_LT(node("crate")->getPositionY(), 60.0f) << "fell through the ground";
    ASSERT_EQ(scene_->begins.size(), 1u);
    EXPECT_EQ(scene_->begins[0].impulse, 0.0f);
    EXPECT_EQ(scene_->ends.size(), 1u);
    EXPECT_FALSE(scene_->disableQuestions.empty());
}

TEST_F(ContactDelivery, aNodeOffTheTreeGetsNoRecordsButTheSceneIsStillAskedAboutIt)
{
    startWith({ground(), crate(126)});
    eng::Node* crateNode = node("crate");
    // Without this reference the node could be freed on leaving its parent, and the comparisons
    // below would use a dangling pointer. The release at the end balances it.
    crateNode->retain();
    crateNode->removeFromParent();
    scene_->begins.clear();
    scene_->disableQuestions.clear();

    tick(5);

    EXPECT_EQ(recordsNaming(scene_->begins, crateNode), 0);
    bool asked = false;
    for (const auto& [a, b] : scene_->disableQuestions)
        asked = asked || a == crateNode || b == crateNode;
    EXPECT_TRUE(asked);
    crateNode->release();
}

TEST_F(ContactDelivery, aFixtureMadeOutsideTheLoaderIsReportedAsAUserShape)
{
    startWith({ground(), crate(126)});
    b2PolygonShape plate;
    plate.SetAsBox(9.0f, 0.3125f);
    b2FixtureDef definition;
    definition.shape = &plate;
    // CreateFixture clones the shape, so plate may be local. The definition carries no user data
    // to name the fixture; records call it userShapeA or userShapeB, after the side it is on, with
    // id 0.
    body("ground")->CreateFixture(&definition);
    scene_->begins.clear();

    tick(2);

    bool sawUserShape = false;
    for (const LHContactInfo& r : scene_->begins) {
        const bool aIsGround = r.nodeA == node("ground");
        const std::string& groundName = aIsGround ? r.nodeAShapeName : r.nodeBShapeName;
        const int groundID = aIsGround ? r.nodeAShapeID : r.nodeBShapeID;
        if (groundName == "groundShape") continue;
        EXPECT_EQ(groundName, aIsGround ? "userShapeA" : "userShapeB");
        EXPECT_EQ(groundID, 0);
        sawUserShape = true;
    }
    EXPECT_TRUE(sawUserShape);
}

// Two records of one sub-step name the plank (one per pillar); the first callback removes it.
TEST_F(ContactDelivery, aNodeRemovedByAnEarlierCallbackOfTheSameDeliveryIsNotDeliveredAgain)
{
    // The pillars' tops are at 110, and the plank, from x = 234 to 534 with its underside at 110,
    // lies on both.
    startWith({block("left", {300, 100}, {20, 20},
                     BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(shape("l", 1))),
               block("right", {468, 100}, {20, 20},
                     BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(shape("r", 2))),
               block("plank", {384, 120}, {300, 20},
                     BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(shape("p", 3)))});
    tick(20);
    eng::Node* plank = node("plank");
    const int bodiesBefore = world()->GetBodyCount();
    // Holds the number of records up to and including the one that removed the plank, so it is
    // also the index of the first record after it. Zero means not yet removed.
    std::size_t removedAt = 0;
    scene_->begins.clear();
    scene_->onBegin = [&](const LHContactInfo& r) {
        if (removedAt == 0 && (r.nodeA == plank || r.nodeB == plank)) {
            removedAt = scene_->begins.size();
            plank->removeFromParent();
        }
    };

    tick(2);

    ASSERT_GT(removedAt, 0u);
    for (std::size_t i = removedAt; i < scene_->begins.size(); ++i) {
        EXPECT_NE(scene_->begins[i].nodeA, plank);
        EXPECT_NE(scene_->begins[i].nodeB, plank);
    }
    EXPECT_EQ(world()->GetBodyCount(), bodiesBefore - 1) << "the body went with its node";
}

} // namespace
