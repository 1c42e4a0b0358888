#pragma once

#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/BodyRecord.h"
#include "tools/scenewriter/JointRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

class LHRopeJointNode;

// Keeps the ropes it is told were cut and counts the searches of the whole scene by unique id.
class JointScene : public LHScene {
public:
    static JointScene* createWithContentOfFile(const std::string& file);
    void didCutRopeJoint(LHRopeJointNode* rope) override;
    eng::Node* getChildNodeWithUUID(const std::string& uuid) override;
    std::vector<LHRopeJointNode*> cuts;
    int uuidSearches = 0;
};

// Small scenes of bodies and the joints between them: a 768 x 1024 design area at ratio 1, a
// game-world layer at the origin, no boundaries.
class JointSceneTest : public SceneTestFixture {
public:
    // Gravity in m/s^2, straight down; the device's image suffix.
    static sw::SceneFile world(double gravity = 0.0, const std::string& deviceSuffix = "");
    // A 20 x 20 point box whose unique id is its name, placed at design point `at`.
    static sw::NodeRecord box(const std::string& name, sw::Point at,
                              sw::BodyRecord::Type type = sw::BodyRecord::Type::Dynamic);

protected:
    // Writes the file, loads it into a JointScene and runs it; fails the test when loading fails.
    JointScene* start(const sw::SceneFile& file);

    b2World* physicsWorld() const;
    eng::Node* node(const std::string& name) const;
    b2Body* body(const std::string& name) const;
    // The node's joint (of whatever kind), or null.
    b2Joint* jointOf(const std::string& name) const;
    template <class Kind> Kind* nodeOf(const std::string& name) const
    {
        return dynamic_cast<Kind*>(node(name));
    }
    // Engine log lines containing `text`.
    int logged(const std::string& text) const { return log_.count(text); }

    JointScene* scene_ = nullptr;
};
