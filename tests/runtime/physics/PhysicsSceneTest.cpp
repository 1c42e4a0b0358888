/*
 * Loads a scene file into a scene that records its contacts, so a test can tick the world and then
 * compare what was reported. start() writes the file, loads it and keeps the scene in scene_,
 * which the lookups for the world, nodes and bodies read, so it has to run before them. While
 * scene_ is null, the world and node lookups answer null.
 */
#include "tests/runtime/physics/PhysicsSceneTest.h"

#include "engine/core/Ref.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tools/scenewriter/NodeRecord.h"

#include <algorithm>

RecordingScene* RecordingScene::createWithContentOfFile(const std::string& file)
{
    return eng::create<RecordingScene>(
        [&](RecordingScene* scene) { return scene->initWithContentOfFile(file); });
}

bool RecordingScene::shouldDisableContactBetweenNodes(eng::Node* a, eng::Node* b)
{
    // Recorded before the hook decides, so a pair that gets disabled is still listed. Without a
    // hook the answer is false.
    disableQuestions.emplace_back(a, b);
    return disable ? disable(a, b) : false;
}

void RecordingScene::didBeginContact(const LHContactInfo& contact)
{
    begins.push_back(contact);
    if (onBegin) onBegin(contact);
}

void RecordingScene::didBeginContactBetweenNodes(eng::Node*, eng::Node*, eng::Vec2, float)
{
    ++beginPairCalls;
}

void RecordingScene::didEndContact(const LHContactInfo& contact)
{
    ends.push_back(contact);
    if (onEnd) onEnd(contact);
}

void RecordingScene::didEndContactBetweenNodes(eng::Node*, eng::Node*)
{
    ++endPairCalls;
}

sw::SceneFile PhysicsSceneTest::tinyWorld()
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, ""}).gravity({0.0, -1.0}, 10.0);
    return file;
}

RecordingScene* PhysicsSceneTest::start(const sw::SceneFile& file)
{
    // The same relative name serves writing and loading: writeFile puts it under root_, which
    // SetUp made the asset root.
    const std::string path = "LH2-Published/physics.lhplist";
    writeFile(path, file.xml());
    scene_ = RecordingScene::createWithContentOfFile(path);
    // ASSERT_NE would not compile here, as it returns void, so the null case is carried on by
    // hand.
    EXPECT_NE(scene_, nullptr);
    if (scene_) run(scene_);
    return scene_;
}

LHGameWorldNode* PhysicsSceneTest::gameWorld() const
{
    return scene_ ? scene_->getGameWorldNode() : nullptr;
}

b2World* PhysicsSceneTest::world() const
{
    return scene_ ? scene_->getBox2dWorld() : nullptr;
}

eng::Node* PhysicsSceneTest::node(const std::string& name) const
{
    return scene_ ? scene_->getChildNodeWithName(name) : nullptr;
}

b2Body* PhysicsSceneTest::body(const std::string& name) const
{
    return LHPhysicsProtocol::LHGetBox2dBody(node(name));
}

std::vector<b2Fixture*> PhysicsSceneTest::fixtures(b2Body* body)
{
    std::vector<b2Fixture*> list;
    // A null body gives an empty list.
    for (b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext())
        list.push_back(f);
    std::reverse(list.begin(), list.end());
    return list;
}

bool PhysicsSceneTest::names(const LHContactInfo& record, eng::Node* a, eng::Node* b)
{
    return (record.nodeA == a && record.nodeB == b) || (record.nodeA == b && record.nodeB == a);
}
