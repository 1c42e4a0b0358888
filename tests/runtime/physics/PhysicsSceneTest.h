#pragma once

#include "runtime/physics/LHContactInfo.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <functional>
#include <string>
#include <vector>

class LHGameWorldNode;

// A scene that keeps every contact it is told about and lets a test react inside the callbacks.
class RecordingScene : public LHScene {
public:
    static RecordingScene* createWithContentOfFile(const std::string& file);

    bool shouldDisableContactBetweenNodes(eng::Node* a, eng::Node* b) override;
    void didBeginContact(const LHContactInfo& contact) override;
    void didBeginContactBetweenNodes(eng::Node* a, eng::Node* b, eng::Vec2 point, float impulse) override;
    void didEndContact(const LHContactInfo& contact) override;
    void didEndContactBetweenNodes(eng::Node* a, eng::Node* b) override;

    std::vector<LHContactInfo> begins;
    std::vector<LHContactInfo> ends;
    int beginPairCalls = 0;
    int endPairCalls = 0;
    std::vector<std::pair<eng::Node*, eng::Node*>> disableQuestions;

    std::function<bool(eng::Node*, eng::Node*)> disable;
    std::function<void(const LHContactInfo&)> onBegin;
    std::function<void(const LHContactInfo&)> onEnd;
};

// Tiny physics worlds built from scene files: a 768 x 1024 design area at ratio 1, a game-world
// layer, and gravity of 10 m/s^2 downward unless a test says otherwise.
class PhysicsSceneTest : public SceneTestFixture {
protected:
    // No boundaries, so only the test's own bodies collide.
    static sw::SceneFile tinyWorld();
    // Writes the file, loads it into a RecordingScene and runs it; fails the test when loading fails.
    RecordingScene* start(const sw::SceneFile& file);

    LHGameWorldNode* gameWorld() const;
    b2World* world() const;
    eng::Node* node(const std::string& name) const;
    b2Body* body(const std::string& name) const;
    // Fixtures of the body in creation order (Box2D lists them newest first).
    static std::vector<b2Fixture*> fixtures(b2Body* body);
    // True when `record` names `a` and `b` in either order.
    static bool names(const LHContactInfo& record, eng::Node* a, eng::Node* b);

    RecordingScene* scene_ = nullptr;
};
