/*
 * Gives a scene node a Box2D body built from its physics record and then carries changes between
 * the two. The loaders meet in loadPhysics, which checks the world and the pose, creates the body
 * and hands over to createShapes for the fixtures. Node changes reach the body through
 * updatePhysicsTransform and updatePhysicsScale, and visitPhysicsProtocol brings the body's pose
 * back to the node. They share body_, previousScale_ (the scale the fixtures were sized for) and
 * subShapes_ (the objects the fixtures point to). Box2D forbids creating, moving or destroying a
 * body inside a step, so a removal asked for then waits for a later updatePhysicsTransform.
 */
#include "runtime/physics/LHPhysicsProtocol.h"

#include "engine/core/Log.h"
#include "engine/core/RetainedSnapshot.h"
#include "engine/data/PlistObject.h"
#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsMessages.h"
#include "runtime/physics/LHPhysicsRecord.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHConfig.h"
#include "runtime/util/LHNodeTransform.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace {

namespace Key = LHPhysicsRecord;

// Below this magnitude a world scale counts as 0.
constexpr float kSmallestScale = 0.01f;

// The numbers are the values a record stores under its shape key, so they must not be renumbered.
// EditorBody also stands in when a record has no shape key.
enum ShapeKind { Rectangle = 0, Circle = 1, Triangles = 2, Chain = 3, Oval = 4, Traced = 5, EditorBody = 6 };

// The bounds are exclusive: 0.01 and -0.01 count as usable scales, 0.009 does not.
bool isSmallScale(float s)
{
    return s > -kSmallestScale && s < kSmallestScale;
}

// One cast per node.
bool isLayer(eng::Node* node)
{
    const LHNodeProtocol* p = LHNodeProtocol::LHGetNodeProtocol(node);
    return p && (p->isGameWorldNode() || p->isUINode() || p->isBackUINode());
}

// The first layer among `node` and its ancestors; null when none.
eng::Node* layerFrom(eng::Node* node)
{
    while (node && !isLayer(node))
        node = node->getParent();
    return node;
}

// `node`'s coordinates to those of `end`, one of its ancestors; a null `end` takes in the root too.
eng::AffineTransform transformUpTo(eng::Node* node, const eng::Node* end)
{
    eng::AffineTransform transform = eng::AffineTransform::identity();
    // Each pass appends the parent's transform after those below it, so a point goes through the
    // innermost node first. `end` must be above `node` or null, otherwise the walk runs past the
    // root. When `end` is `node` itself the result is the identity.
    for (eng::Node* current = node; current != end; current = current->getParent())
        transform = transform.then(current->getNodeToParentTransform());
    return transform;
}

// LHBodyTransformInParent with the layer above the parent known.
eng::AffineTransform bodyTransformInParent(LHPhysicsProtocol* protocol, eng::Node* parent,
                                           const eng::Node* layer)
{
    const eng::AffineTransform transform =
        protocol ? protocol->absoluteTransform() : eng::AffineTransform::identity();
    // A body right in its layer, the usual case, has no parent transform to undo.
    if (parent == layer) return transform;
    // The body's transform ends in layer space. The inverse of the parent-to-layer transform takes
    // it back down into the parent's space.
    return transform.then(transformUpTo(parent, layer).inverted());
}

// Values other than 1 and 2 give a static body.
b2BodyType bodyType(int type)
{
    if (type == 1) return b2_kinematicBody;
    if (type == 2) return b2_dynamicBody;
    return b2_staticBody;
}

// Radians counter-clockwise from the node's world rotation (degrees clockwise).
float bodyAngleOf(eng::Node* node)
{
    // The sign turns clockwise into counter-clockwise: a node standing at 90 degrees in the world
    // gives about -1.571 radians.
    return -LHNodeTransform::globalAngleFromLocalAngle(node, node->getRotation()) *
           LHConfig::kDegreesToRadians;
}

std::string nameOf(eng::Node* node)
{
    return node ? node->getName() : std::string();
}

// One coordinate moved from the previous scale to the current one: x / previous * current.
float rescaled(float value, float previous, float current, bool skip)
{
    // An unchanged scale returns the value untouched, so repeated calls add no rounding error;
    // `skip` keeps a previous scale of 0 out of the division. Otherwise a vertex at 2 m built at
    // scale 1 lands at 3 m for scale 1.5.
    if (skip || current == previous) return value;
    return value / previous * current;
}

} // namespace

LHPhysicsProtocol::LHPhysicsProtocol() = default;

// Defined here, where LHBodyShape is a complete type; the header only declares it, and destroying
// subShapes_ has to release such objects.
LHPhysicsProtocol::~LHPhysicsProtocol() = default;

b2Body* LHPhysicsProtocol::LHGetBox2dBody(eng::Node* node)
{
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(node);
    return protocol ? protocol->getBox2dBody() : nullptr;
}

eng::Node* LHPhysicsProtocol::LHGetNode(LHPhysicsProtocol* protocol)
{
    return dynamic_cast<eng::Node*>(protocol);
}

eng::Node* LHPhysicsProtocol::ownNode()
{
    // The cast is left until first use because inside this class's own constructor the object is
    // not yet a whole node and the cast would give null.
    if (!node_) node_ = LHGetNode(this);
    return node_;
}

void LHPhysicsProtocol::loadPhysicsFromDictionary(LHDictionary physics, LHScene* scene)
{
    // Read where it lies: a value-map copy of the record would read the same.
    if (physics) loadPhysics(physics.plist(), scene);
}

b2World* LHPhysicsProtocol::worldForBodyOf(eng::Node* node, LHScene* scene)
{
    if (LHGameWorldNode* gameWorld = LHGameWorldNode::gameWorldOf(node)) return gameWorld->getBox2dWorld();
    return scene ? scene->getBox2dWorld() : nullptr;
}

void LHPhysicsProtocol::loadPhysicsFromValueMap(const eng::ValueMap& physics, LHScene* scene)
{
    loadPhysics(physics, scene);
}

// Everything that can refuse the record is checked before the body is created, so a refusal leaves
// the node without a body. While a body exists, even one waiting for removal, a further call does
// nothing.
void LHPhysicsProtocol::loadPhysics(const LHPhysicsRecord::Record& physics, LHScene* scene)
{
    eng::Node* node = ownNode();
    if (!node || !scene || body_) return;
    b2World* world = worldForBodyOf(node, scene);
    if (!world) return;
    if (world->IsLocked()) {
        eng::log(LHPhysicsMessages::kWorldLocked, nameOf(node).c_str(), "body creation");
        return;
    }

    const int shapeKind = physics.has(Key::kShape) ? physics.intFor(Key::kShape) : EditorBody;

    // Created where the node stands in world space, which is the game world's space while the
    // game-world node sits at the origin unscaled, as it does during loading.
    eng::Vec2 position = node->getPosition();
    if (eng::Node* parent = node->getParent()) position = parent->convertToWorldSpace(position);
    b2BodyDef definition;
    definition.type = bodyType(physics.intFor(Key::kType));
    definition.position = LHScene::metersFromPoint(position);
    definition.angle = bodyAngleOf(node);
    LHBox2dUserData::setNode(definition, node);
    // Checked before CreateBody, since Box2D asserts on a position or angle that is not finite.
    if (!LHBox2dGeometry::isWithinWorld(definition.position) || !std::isfinite(definition.angle)) {
        eng::log(LHPhysicsMessages::kBodyPoseInvalid, nameOf(node).c_str(), LHLimits::kMaximumCoordinate);
        return;
    }

    body_ = world->CreateBody(&definition);

    const std::string name = nameOf(node);
    const auto held = [&](const LHLimits::Bound& bound, const char* key) {
        return LHBox2dBounds::held(world, name, bound, physics.floatFor(key));
    };
    // Must come before the angular velocity is set: when Box2D changes the fixed-rotation flag it
    // also resets the angular velocity to zero.
    body_->SetFixedRotation(physics.boolFor(Key::kFixedRotation));
    body_->SetGravityScale(held(LHLimits::kGravityScale, Key::kGravityScale));
    body_->SetSleepingAllowed(physics.boolFor(Key::kAllowSleep));
    body_->SetBullet(physics.boolFor(Key::kBullet));
    body_->SetAngularDamping(held(LHLimits::kAngularDamping, Key::kAngularDamping));
    body_->SetAngularVelocity(held(LHLimits::kAngularVelocity, Key::kAngularVelocity));
    body_->SetLinearDamping(held(LHLimits::kLinearDamping, Key::kLinearDamping));
    // A missing velocity reads as "", which is no point: (0, 0).
    const eng::Vec2 v = LHTextForms::point(physics.stringFor(Key::kLinearVelocity));
    body_->SetLinearVelocity(LHBox2dBounds::held(world, name, LHLimits::kLinearVelocity, b2Vec2(v.x, v.y)));

    const eng::Vec2 worldScale =
        LHNodeTransform::convertToWorldScale(node, eng::Vec2(node->getScaleX(), node->getScaleY()));
    // The fixtures made next are sized for this scale, and updatePhysicsScale later multiplies
    // them by new scale over this one.
    previousScale_ = worldScale;
    createShapes(shapeKind, physics, node, scene, worldScale.x, worldScale.y);
}

void LHPhysicsProtocol::createShapes(int shapeKind, const LHPhysicsRecord::Record& physics, eng::Node* node,
                                     LHScene* scene, float sx, float sy)
{
    const LHPhysicsRecord::Record fixture = physics.recordFor(Key::kGenericFixture);
    const eng::Size content = node->getContentSize();
    // In metres with the scale already applied: content 64 points wide at sx 1.5 gives 64 / 32 *
    // 1.5 = 3 m. Rectangles and circles take this size; the other kinds take sx and sy and work
    // from their own points.
    const eng::Size bodySize(LHScene::metersFromValue(content.width) * sx,
                             LHScene::metersFromValue(content.height) * sy);

    switch (shapeKind) {
    case Rectangle:
        addShape(LHBodyShape::createRectangleWithDictionary(fixture, body_, node, scene, bodySize));
        break;
    case Circle:
        addShape(LHBodyShape::createCircleWithDictionary(fixture, body_, node, scene, bodySize));
        break;
    case Triangles:
        // A node kind that supplies no triangles still keeps its body, just without fixtures. The
        // same holds for the other kinds below when their data is absent.
        if (const std::vector<eng::Vec2>* triangles = bodyTrianglePoints()) {
            addShape(LHBodyShape::createWithDictionaryAndTriangles(fixture, *triangles, body_, node, scene,
                                                                   sx, sy));
        }
        break;
    case Chain: {
        bool closed = false;
        if (const std::vector<eng::Vec2>* points = bodyChainPoints(closed)) {
            addShape(LHBodyShape::createChainWithDictionaryAndPoints(fixture, *points, closed, body_, node,
                                                                     scene, sx, sy));
        }
        break;
    }
    case Oval:
        if (physics.has(Key::kOvalShape)) {
            addShape(LHBodyShape::createWithDictionary(fixture, physics.listFor(Key::kOvalShape), body_, node,
                                                       scene, sx, sy));
        }
        break;
    case Traced:
        if (eng::PlistObject* traced = tracedFixtures(physics.stringFor(Key::kFixtureUUID), scene)) {
            const eng::Value& polygons = scene->tracedFixtureValue(traced);
            addShape(LHBodyShape::createWithDictionary(fixture, polygons.asValueVector(), body_, node, scene,
                                                       sx, sy));
        }
        break;
    case EditorBody:
        if (auto* sprite = dynamic_cast<LHSprite*>(node)) addEditorBodyShapes(sprite, scene, sx, sy);
        break;
    default:
        break;
    }
}

eng::PlistObject* LHPhysicsProtocol::tracedFixtures(const std::string& uuid, LHScene* scene)
{
    // The scene's own data wins; the nearest asset above the node is asked only when the scene
    // does not know the uuid.
    if (eng::PlistObject* traced = scene->tracedFixturesWithUUID(uuid)) return traced;
    auto* asset = dynamic_cast<LHPhysicsProtocol*>(assetParent());
    return asset ? asset->assetTracedFixturesWithUUID(uuid) : nullptr;
}

void LHPhysicsProtocol::addEditorBodyShapes(LHSprite* sprite, LHScene* scene, float sx, float sy)
{
    const eng::Value* info =
        scene->getEditorBodyInfoForSpriteName(sprite->getSpriteFrameName(), sprite->getImageFilePath());
    if (!info) return;
    const eng::Value* shapes = Key::find(info->asValueMap(), Key::kShapes);
    if (!shapes) return;
    // An image may have several shapes, and each entry becomes its own LHBodyShape on the same
    // body.
    for (const eng::Value& entry : shapes->asValueVector()) {
        addShape(LHBodyShape::createWithValueMap(entry.asValueMap(), body_, sprite, scene, sx, sy));
    }
}

void LHPhysicsProtocol::addShape(LHBodyShape* shape)
{
    // Takes the result of the LHBodyShape creators directly, so null, meaning no shape was made,
    // is dropped here. The kept reference holds the shape alive while fixtures name it in their
    // user data.
    if (shape) subShapes_.push_back(shape);
}

// Callers clear the fixtures' user data first, otherwise the fixtures would go on naming shapes
// that may be freed here.
void LHPhysicsProtocol::releaseShapes()
{
    subShapes_.clear();
}

void LHPhysicsProtocol::applyForceToCenter(const eng::Vec2& force)
{
    if (body_) body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void LHPhysicsProtocol::applyLinearImpulseToCenter(const eng::Vec2& impulse)
{
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void LHPhysicsProtocol::setBodyEnabled(bool enabled)
{
    if (body_) body_->SetEnabled(enabled);
}

void LHPhysicsProtocol::updatePhysicsTransform()
{
    // Finishes a removal put off by a locked world. If the world is still locked, removeBody puts
    // it off again and body_ stays set, so the checks below still matter.
    if (body_ && scheduledForRemoval_) removeBody();
    eng::Node* node = ownNode();
    if (!node || !body_) return;
    if (body_->GetWorld()->IsLocked()) {
        eng::log(LHPhysicsMessages::kWorldLocked, nameOf(node).c_str(), "moving the body");
        return;
    }

    eng::Vec2 p = node->getPosition();
    eng::Node* gameWorld = LHBox2dWorld::of(body_)->getGameWorldNode();
    eng::Node* parent = node->getParent();
    // A direct child of the game-world node already has its position in the space bodies use.
    // Deeper nodes go up to world space and back down into the game world's.
    if (parent && parent != gameWorld) {
        p = parent->convertToWorldSpace(p);
        if (gameWorld) p = gameWorld->convertToNodeSpace(p);
    }
    const float angle = bodyAngleOf(node);
    const b2Vec2 position = LHScene::metersFromPoint(p);
    // The body keeps its last valid pose rather than passing Box2D a bad one. The notice is
    // limited to once per world because a node may be moved on each frame.
    if (!LHBox2dGeometry::isWithinWorld(position) || !std::isfinite(angle)) {
        if (LHBox2dWorld::firstNotice(body_->GetWorld(), LHPhysicsMessages::kBodyMovedBeyondWorld)) {
            eng::log(LHPhysicsMessages::kBodyMovedBeyondWorld, nameOf(node).c_str(),
                     LHLimits::kMaximumCoordinate);
        }
        return;
    }
    body_->SetTransform(position, angle);
    // SetTransform alone does not wake a sleeping body, which would then hang at its new place
    // without falling or colliding.
    body_->SetAwake(true);
}

void LHPhysicsProtocol::updatePhysicsScale()
{
    eng::Node* node = ownNode();
    if (!body_ || !node) return;

    const eng::Vec2 s =
        LHNodeTransform::convertToWorldScale(node, eng::Vec2(node->getScaleX(), node->getScaleY()));
    // Returning here leaves previousScale_ alone, so the fixtures can still be scaled later from
    // their last size. After 1, then 0.005 (ignored), then 2, the factor is 2 / 1.
    if (isSmallScale(s.x)) {
        eng::log("%s", LHPhysicsMessages::kScaleXZero);
        return;
    }
    if (isSmallScale(s.y)) {
        eng::log("%s", LHPhysicsMessages::kScaleYZero);
        return;
    }

    // A body built at scale 0 on an axis cannot be scaled back from it: that axis stays. A small
    // but non-zero scale divides safely and is scaled back like any other.
    const eng::Vec2 previous = previousScale_;
    const bool skipX = previous.x == 0.0f;
    const bool skipY = previous.y == 0.0f;
    if (skipX) eng::log("%s", LHPhysicsMessages::kScaleXZero);
    if (skipY) eng::log("%s", LHPhysicsMessages::kScaleYZero);
    // Exactly one negative axis mirrors the outline and turns its winding round. Box2D wants
    // polygons counter-clockwise, so the vertices are then stored in reverse, index 0 of 4 going
    // to 3.
    const bool mirrored = (s.x < 0.0f) != (s.y < 0.0f);

    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2Shape* shape = fixture->GetShape();
        switch (shape->GetType()) {
        case b2Shape::e_polygon: {
            auto* polygon = static_cast<b2PolygonShape*>(shape);
            const int n = polygon->m_count;
            b2Vec2 points[b2_maxPolygonVertices];
            for (int i = 0; i < n; ++i) {
                const b2Vec2& v = polygon->m_vertices[i];
                const b2Vec2 moved(rescaled(v.x, previous.x, s.x, skipX),
                                   rescaled(v.y, previous.y, s.y, skipY));
                points[mirrored ? n - 1 - i : i] = moved;
            }
            // `mirrored` looks only at the new scale. Going from (-1, 1) to (-2, 1) the factors
            // are 2 and 1, so the winding does not change although the points were reversed above;
            // an order that fails the check is turned round here.
            if (!LHBodyShape::LHValidateCentroid(points, n)) std::reverse(points, points + n);
            if (!LHBox2dGeometry::setPolygon(*polygon, points, n)) {
                eng::log(LHPhysicsMessages::kRescaledPolygonDegenerate, nameOf(node).c_str());
            }
            break;
        }
        case b2Shape::e_circle: {
            if (skipX) break;
            auto* circle = static_cast<b2CircleShape*>(shape);
            // A circle has one radius, so it follows the x scale alone, and signs are dropped to
            // keep it positive: 0.5 m going from scale -1 to 2 becomes 1 m.
            const float radius = circle->m_radius / std::fabs(previous.x) * std::fabs(s.x);
            const b2Vec2 reach(std::fabs(circle->m_p.x) + radius, std::fabs(circle->m_p.y) + radius);
            // The farthest extent on each axis is tested before the radius is written, so a circle
            // that would leave the allowed range keeps its old one.
            if (LHBox2dGeometry::isWithinWorld(reach)) {
                circle->m_radius = radius;
            } else {
                eng::log(LHPhysicsMessages::kRescaledBeyondWorld, nameOf(node).c_str(),
                         LHLimits::kMaximumCoordinate);
            }
            break;
        }
        case b2Shape::e_edge:
            eng::log("%s", LHPhysicsMessages::kEdgeShape);
            break;
        case b2Shape::e_chain:
            // Chains are scaled by a factor rather than vertex by vertex here: from 2 to 3 it is
            // 1.5. An axis that cannot be scaled gets 1, which leaves it as it is.
            if (!LHBox2dGeometry::scaleChain(*static_cast<b2ChainShape*>(shape),
                                             skipX ? 1.0f : s.x / previous.x,
                                             skipY ? 1.0f : s.y / previous.y)) {
                eng::log(LHPhysicsMessages::kRescaledBeyondWorld, nameOf(node).c_str(),
                         LHLimits::kMaximumCoordinate);
            }
            break;
        default:
            break;
        }
    }
    // A skipped axis keeps its 0, so later calls skip it too instead of scaling from a size the
    // fixtures never had.
    previousScale_ = eng::Vec2(skipX ? previous.x : s.x, skipY ? previous.y : s.y);
}

void LHPhysicsProtocol::visitPhysicsProtocol()
{
    eng::Node* node = ownNode();
    if (!body_ || !node) return;

    // The two walks up the tree run only when the cached ends are out of date; see syncEnds_.
    const SyncEnds& ends = syncEnds_.get([node] {
        return SyncEnds{layerFrom(node->getParent()), LHNodeTransform::walkEnd(node)};
    });
    const eng::AffineTransform toParent = bodyTransformInParent(this, node->getParent(), ends.layer);
    // A node's position is where its anchor point lies in its parent, so the anchor is what gets
    // mapped. With a centred anchor that is the body's origin.
    const eng::Vec2 position = toParent.apply(node->getAnchorPointInPoints());
    // Negated because the body turns counter-clockwise and nodes clockwise; the rotations of the
    // nodes above are then taken off to leave the node's own.
    const float angle = LHNodeTransform::localAngleFromGlobalAngle(
        node, -body_->GetAngle() * LHConfig::kRadiansToDegrees, ends.scene);
    // updatePosition and updateRotation touch the node only. The ordinary setters would write the
    // pose back into the body and wake it at each visit.
    updatePosition(position);
    updateRotation(angle);
}

eng::AffineTransform LHPhysicsProtocol::absoluteTransform()
{
    eng::Node* node = ownNode();
    if (!node || !body_) return eng::AffineTransform::identity();

    const eng::Vec2 origin = LHScene::pointFromMeters(body_->GetPosition());
    // Box2D keeps the cosine and sine of the body's angle beside it.
    const b2Rot& rotation = body_->GetTransform().q;
    const float c = rotation.c;
    const float s = rotation.s;
    const eng::Size size = node->getContentSize();
    // Shifting by half the content size puts the content's centre on the body's origin. For
    // content of 64 x 32 points and an unrotated body at (3, 2) m, the origin is (96, 64), so
    // content point (0, 0) maps to (64, 48) and (32, 16) to (96, 64).
    const float hx = -size.width / 2.0f;
    const float hy = -size.height / 2.0f;
    // translate(origin) * rotate(angle) * translate(-w/2, -h/2)
    return eng::AffineTransform{c, s, -s, c, origin.x + c * hx - s * hy, origin.y + s * hx + c * hy};
}

void LHPhysicsProtocol::adoptBody(b2Body* body, LHBodyShape* shape)
{
    eng::Node* node = ownNode();
    if (!node || !body || body_) return;
    body_ = body;
    addShape(shape);
    // The adopted fixtures are taken to fit the node's present scale, so later rescaling starts
    // from here.
    previousScale_ =
        LHNodeTransform::convertToWorldScale(node, eng::Vec2(node->getScaleX(), node->getScaleY()));
}

void LHPhysicsProtocol::shouldRemoveBody()
{
    // This cast needs the node kind's destructor to be still running. Once destruction has reached
    // this base class, the object no longer counts as an LHNodeProtocol.
    auto* protocol = dynamic_cast<LHNodeProtocol*>(this);
    if (protocol && protocol->isB2WorldDirty()) return;
    removeBody();
}

void LHPhysicsProtocol::removeBody()
{
    if (!body_) return;
    LHBox2dWorld* world = LHBox2dWorld::of(body_);
    // Done while the node is still known; the user data naming it is cleared further down.
    if (LHGameWorldNode* owner = world->getGameWorldNode()) owner->removeScheduledContactsWithNode(ownNode());

    // Fixtures may stay in a locked world for a while: they must not name freed shapes.
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        LHBox2dUserData::setShape(fixture, nullptr);
    }
    releaseShapes();
    // If the body outlives this call in a locked world, lookups through its user data find no node
    // instead of one that may be gone.
    LHBox2dUserData::setNode(body_, nullptr);

    if (world->IsLocked()) {
        // body_ is kept so that updatePhysicsTransform can find the body and call this method
        // again after the step.
        scheduledForRemoval_ = true;
        return;
    }
    // The joint nodes leave the tree first; kept alive until Box2D has told them their joints are
    // gone with the body.
    const eng::RetainedSnapshot<eng::Node> joints(jointList());
    removeAllAttachedJoints();
    // Gear joints over the body's joints go first: Box2D would leave them dangling.
    LHBox2dWorld::destroyBody(body_);
    body_ = nullptr;
    scheduledForRemoval_ = false;
}

std::vector<eng::Node*> LHPhysicsProtocol::jointList()
{
    std::vector<eng::Node*> joints;
    if (!body_) return joints;
    // Box2D lists a body's joints as linked edges. Joints whose user data names no node are left
    // out.
    for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) {
        if (eng::Node* jointNode = LHBox2dUserData::node(edge->joint)) joints.push_back(jointNode);
    }
    return joints;
}

bool LHPhysicsProtocol::removeAllAttachedJoints()
{
    // jointList returns a finished copy, so the loop does not depend on Box2D's edge list, which
    // changes when a joint is destroyed.
    for (eng::Node* jointNode : jointList())
        jointNode->removeFromParent();
    return true;
}

eng::Node* LHPhysicsProtocol::assetParent()
{
    eng::Node* current = ownNode();
    // The condition on the parent is what leaves out the topmost node: a node without a parent
    // ends the search before it is tested.
    while (current && current->getParent()) {
        LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(current);
        if (protocol && protocol->isAsset()) return current;
        current = current->getParent();
    }
    return nullptr;
}

void LHPhysicsProtocol::forgetBodyOfDeletedWorld()
{
    if (body_) {
        // Must run before the world is deleted, since it reads the body's fixture list. The user
        // data is cleared before releaseShapes, in the same order as in removeBody.
        for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            LHBox2dUserData::setShape(fixture, nullptr);
        }
    }
    releaseShapes();
    // With body_ null, a later shouldRemoveBody or removeBody returns without reaching into the
    // deleted world.
    body_ = nullptr;
    scheduledForRemoval_ = false;
}

eng::AffineTransform LHNodeToWorldNodeTransform(eng::Node* node)
{
    // The search starts at the node itself, so a layer gives the identity. Without a layer the
    // transform runs through the root into world space.
    return transformUpTo(node, layerFrom(node));
}

eng::AffineTransform LHBodyTransformInParent(eng::Node* node, LHPhysicsProtocol* protocol)
{
    eng::Node* parent = node ? node->getParent() : nullptr;
    // A null node has neither parent nor layer, so the body's own transform comes back unchanged.
    return bodyTransformInParent(protocol, parent, layerFrom(parent));
}
