/*
 * Builds the scenes the joint tests load and gives access to what came out of them. `world` and
 * `box` produce records; `start` writes them to a file, loads it into a `JointScene` and keeps the
 * result in `scene_`, which the lookups by name then read. Until a scene has loaded, `node` and
 * `physicsWorld` return null.
 */
#include "tests/runtime/joints/JointSceneTest.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointsProtocol.h"
#include "runtime/physics/LHPhysicsProtocol.h"

JointScene* JointScene::createWithContentOfFile(const std::string& file)
{
    return eng::create<JointScene>([&](JointScene* scene) { return scene->initWithContentOfFile(file); });
}

void JointScene::didCutRopeJoint(LHRopeJointNode* rope)
{
    cuts.push_back(rope);
}

// Counts the call and leaves the search itself to the base class, so results are unchanged.
eng::Node* JointScene::getChildNodeWithUUID(const std::string& uuid)
{
    ++uuidSearches;
    return LHScene::getChildNodeWithUUID(uuid);
}

sw::SceneFile JointSceneTest::world(double gravity, const std::string& deviceSuffix)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, deviceSuffix});
    // With zero gravity the record gets no gravity entry at all.
    if (gravity != 0.0) file.gravity({0.0, -1.0}, gravity);
    return file;
}

sw::NodeRecord JointSceneTest::box(const std::string& name, sw::Point at, sw::BodyRecord::Type type)
{
    const sw::BodyRecord body = type == sw::BodyRecord::Type::Dynamic
                                    ? sw::BodyRecord::dynamic(sw::BodyRecord::Shape::Rectangle)
                                    : sw::BodyRecord::fixed(sw::BodyRecord::Shape::Rectangle);
    return sw::NodeRecord::node(name).uuid(name).at(at).size({20, 20}).anchor(0.5, 0.5).physics(body);
}

JointScene* JointSceneTest::start(const sw::SceneFile& file)
{
    const std::string path = "LH2-Published/joints.lhplist";
    writeFile(path, file.xml());
    scene_ = JointScene::createWithContentOfFile(path);
    // Not fatal, since gtest's ASSERT macros need a function returning void; hence the null check
    // before running.
    EXPECT_NE(scene_, nullptr);
    if (scene_) run(scene_);
    return scene_;
}

b2World* JointSceneTest::physicsWorld() const
{
    return scene_ ? scene_->getBox2dWorld() : nullptr;
}

eng::Node* JointSceneTest::node(const std::string& name) const
{
    return scene_ ? scene_->getChildNodeWithName(name) : nullptr;
}

b2Body* JointSceneTest::body(const std::string& name) const
{
    return LHPhysicsProtocol::LHGetBox2dBody(node(name));
}

b2Joint* JointSceneTest::jointOf(const std::string& name) const
{
    // Null both for an unknown name and for a node that is not a joint.
    const auto* joint = dynamic_cast<LHJointsProtocol*>(node(name));
    return joint ? joint->getJoint() : nullptr;
}
