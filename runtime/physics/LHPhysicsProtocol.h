#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/data/Value.h"
#include "engine/scene/TreeLookup.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/physics/LHPhysicsRecord.h"

#include <string>
#include <vector>

class LHBodyShape;
class LHScene;
class LHSprite;
class b2Body;
class b2World;
namespace eng {
class Node;
class PlistObject;
} // namespace eng

// The mix-in through which a node owns a Box2D body: builds it from the node record's
// "nodePhysics", keeps body and node in step both ways, rescales the fixtures with the node and
// removes the body when the node goes. Bodies live in the game-world node's space, in metres
// (32 points each), angles in radians counter-clockwise; node rotations are degrees clockwise.
class LHPhysicsProtocol {
public:
    LHPhysicsProtocol();
    // Releases the body shapes; the body itself was dealt with by shouldRemoveBody.
    virtual ~LHPhysicsProtocol();
    LHPhysicsProtocol(const LHPhysicsProtocol&) = delete;
    LHPhysicsProtocol& operator=(const LHPhysicsProtocol&) = delete;

    // The node kind's transform setters, which also move or rescale the body.
    virtual void setPosition(const eng::Vec2& position) = 0;
    virtual void setRotation(float degreesCW) = 0;
    virtual void setScaleX(float sx) = 0;
    virtual void setScaleY(float sy) = 0;
    virtual void setScale(float sx, float sy) = 0;
    // Set the node's position or rotation only, leaving the body alone (body-to-node sync).
    virtual void updatePosition(const eng::Vec2& position) = 0;
    virtual void updateRotation(float degreesCW) = 0;

    // The body, or null when the node has none.
    b2Body* getBox2dBody() const { return body_; }
    // The body of any node carrying this protocol; null otherwise.
    static b2Body* LHGetBox2dBody(eng::Node* node);
    // The node this protocol is part of; null for null.
    static eng::Node* LHGetNode(LHPhysicsProtocol* protocol);

    // The physics world a body of `node` lives in: that of the nearest game-world node above it,
    // else the scene's. Null when there is neither.
    static b2World* worldForBodyOf(eng::Node* node, LHScene* scene);

    // Builds the body from a "nodePhysics" record; a null view does nothing. Call once the node
    // is attached and placed: the body is created at the node's world position.
    void loadPhysicsFromDictionary(LHDictionary physics, LHScene* scene);
    void loadPhysicsFromValueMap(const eng::ValueMap& physics, LHScene* scene);

    // Node to body: moves the body to the node's place and angle and wakes it. Also finishes a
    // removal that a locked world put off.
    void updatePhysicsTransform();
    // Rescales the fixtures to the node's current world scale.
    void updatePhysicsScale();
    // A force at the body's centre in Box2D's units (newtons), waking the body; Box2D clears it
    // after the next step. Nothing without a body.
    void applyForceToCenter(const eng::Vec2& force);
    // An impulse at the body's centre in Box2D's units (newton seconds), waking the body.
    // Nothing without a body.
    void applyLinearImpulseToCenter(const eng::Vec2& impulse);
    // A disabled body stays in the world but takes no part in the simulation. Nothing without a body.
    void setBodyEnabled(bool enabled);
    // Body to node: the node takes the body's position and angle (every drawing traversal).
    void visitPhysicsProtocol();
    // The node's content coordinates to game-world coordinates as the body places it.
    eng::AffineTransform absoluteTransform();

    // Takes a body made for this node (it is the body's user data) with the shape of its
    // fixtures, as a boundary holder does with its edge.
    void adoptBody(b2Body* body, LHBodyShape* shape);

    // First step of a node kind's destructor: removes its body, unless the world is being torn
    // down as a whole.
    void shouldRemoveBody();
    // Drops the node's queued contact records (records name a node only while it has a body in
    // that world), then destroys the body now, or puts it off while the world is locked.
    void removeBody();
    // The joint nodes attached to the body.
    std::vector<eng::Node*> jointList();
    // Removes those joint nodes from their parents; true.
    bool removeAllAttachedJoints();
    // The nearest asset among the node and its ancestors (the topmost node excepted), or null.
    eng::Node* assetParent();

    // The game-world node is deleting the world with every body in it: forget the body without
    // touching Box2D beyond clearing the fixtures' user data.
    void forgetBodyOfDeletedWorld();

    bool isScheduledForRemoval() const { return scheduledForRemoval_; }
    // The world scale at which the fixtures were last sized.
    const eng::Vec2& getPreviousScale() const { return previousScale_; }
    const std::vector<eng::RefPtr<LHBodyShape>>& getSubShapes() const { return subShapes_; }

protected:
    // A node kind that knows its engine node at construction names it, sparing the cast.
    void setOwnNode(eng::Node* node) { node_ = node; }
    // Geometry that some node kinds give their bodies, in node points with y up: the triangle
    // list of shape kind 2 and the line of shape kind 3. None by default.
    virtual const std::vector<eng::Vec2>* bodyTrianglePoints() const { return nullptr; }
    virtual const std::vector<eng::Vec2>* bodyChainPoints(bool& closed) const { return nullptr; }
    // An asset's traced fixture data for shape kind 5; none by default.
    virtual eng::PlistObject* assetTracedFixturesWithUUID(const std::string& uuid) const { return nullptr; }

private:
    // The node this protocol is part of; found once, after construction.
    eng::Node* ownNode();
    // Both loaders: builds the body from a record in either form.
    void loadPhysics(const LHPhysicsRecord::Record& physics, LHScene* scene);
    void createShapes(int shapeKind, const LHPhysicsRecord::Record& physics, eng::Node* node, LHScene* scene,
                      float sx, float sy);
    // Shape kind 5's polygons: the scene's traced fixtures, else those of the asset holding the node.
    eng::PlistObject* tracedFixtures(const std::string& uuid, LHScene* scene);
    // Shape kind 6: the shapes the scene's editor-body data gives the sprite's image.
    void addEditorBodyShapes(LHSprite* sprite, LHScene* scene, float sx, float sy);
    void addShape(LHBodyShape* shape);
    void releaseShapes();

    // Where the body-to-node sync's walks up from the node end: the first layer at or above
    // the parent, and the first runtime scene above the node (null: the root's parent).
    struct SyncEnds {
        eng::Node* layer = nullptr;
        eng::Node* scene = nullptr;
    };

    eng::Node* node_ = nullptr;
    // Found again only after the tree has changed: the sync runs for every body at every visit.
    eng::TreeLookup<SyncEnds> syncEnds_;
    bool scheduledForRemoval_ = false;
    eng::Vec2 previousScale_;
    b2Body* body_ = nullptr;
    // The shapes are the user data of the body's fixtures.
    std::vector<eng::RefPtr<LHBodyShape>> subShapes_;
};

// `node`'s coordinates to those of the game-world, UI or back-UI layer above it.
eng::AffineTransform LHNodeToWorldNodeTransform(eng::Node* node);
// `node`'s content coordinates to its parent's, as its body places it.
eng::AffineTransform LHBodyTransformInParent(eng::Node* node, LHPhysicsProtocol* protocol);
