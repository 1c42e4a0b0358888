/*
 * Holds two nodes within a rope's length and rebuilds the rope's picture at each visit.
 * drawRopeShape takes a polyline from ropePointsFromPointA, widens it with
 * shapePointsFromRopePoints and hands textured triangles to a draw node. cutWithLineFromPointA
 * tests the swipe against the same kind of polyline, and cutAt then swaps the joint for two half
 * ropes with a free body each, whose positions later visits read to draw the halves. The bodies
 * and joints are raw pointers into the Box2D world, so shouldRemoveJoint, jointDestroyedByWorld
 * and worldDestroyed null them when they go.
 */
#include "runtime/joints/LHRopeJointNode.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/data/LHValue.h"
#include "runtime/joints/LHJointMessages.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHRopeCatenary.h"
#include "runtime/nodes/LHDrawNode.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHRecordTexture.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHLimits.h"
#include "runtime/util/LHUtils.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// A rope drawn taut is this much longer than the distance between its ends (points).
constexpr double kTautSlack = 0.01;
// Widest bracket accepted for the catenary parameter k, which is a pure number and not a length.
constexpr double kBisectionTolerance = 1e-6;
constexpr const char* kRemovalKey = "LHRopeJointNode.remove";

// Counter-clockwise by `radians` about `centre`; the identity for 0, exactly.
eng::Vec2 rotated(eng::Vec2 p, eng::Vec2 centre, double radians)
{
    if (radians == 0.0) return p;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return eng::Vec2(static_cast<float>(centre.x + c * dx - s * dy),
                     static_cast<float>(centre.y + s * dx + c * dy));
}

// Compares only the whole parts, cut towards zero: 12.2 and 12.9 match, 12.9 and 13.0 do not.
bool sameWhole(eng::Vec2 a, eng::Vec2 b)
{
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

float distance(eng::Vec2 a, eng::Vec2 b)
{
    return LHUtils::LHPointLength(eng::Vec2(a.x - b.x, a.y - b.y));
}

eng::Vec2 plus(eng::Vec2 a, eng::Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}

eng::Vec2 minus(eng::Vec2 a, eng::Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

// The left normal of the direction p1 -> p2, thickness / 2 long (unchanged when zero).
eng::Vec2 halfWidth(eng::Vec2 p1, eng::Vec2 p2, float thickness)
{
    const eng::Vec2 d = minus(p1, p2);
    const eng::Vec2 k(d.y, -d.x);
    // Coincident points have no direction to normalize, so the zero vector goes back and the strip
    // has no width there.
    if (!(LHUtils::LHPointLength(k) > 0.0f)) return k;
    return LHUtils::LHPointScaled(LHUtils::LHPointNormalize(k), thickness * 0.5f);
}

std::int64_t wallClock()
{
    return static_cast<std::int64_t>(LHUtils::LHMillisecondNow());
}

} // namespace

LHRopeJointNode* LHRopeJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHRopeJointNode>(
        [&](LHRopeJointNode* node) { return node->initWithDictionary(record, parent); });
}

LHRopeJointNode::~LHRopeJointNode()
{
    // Runs while this class's members still exist, so the cut bodies and joints are dealt with
    // before the base classes are torn down.
    shouldRemoveJoint();
}

void LHRopeJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    // Overwrites any clock set earlier, so setClock has to be called after the record is loaded.
    clock_ = wallClock;
    thickness_ = record.floatForKey(LHJointKey::kThickness);
    segments_ = record.intForKey(LHJointKey::kSegments);
    // Every segment is sampled and drawn at every frame.
    if (segments_ > LHLimits::kMaximumRopeSegments) {
        eng::log(LHJointMessages::kTooManyRopeSegments, getName().c_str(), segments_,
                 LHLimits::kMaximumRopeSegments);
        segments_ = LHLimits::kMaximumRopeSegments;
    }
    canBeCut_ = record.boolForKey(LHJointKey::kCanBeCut);
    fadeOutDelay_ = record.floatForKey(LHJointKey::kFadeOutDelay);
    removeAfterCut_ = record.boolForKey(LHJointKey::kRemoveAfterCut);
    if (record.boolForKey(LHJointKey::kShouldDraw)) {
        ropeShape_ = LHDrawNode::create();
        addChild(ropeShape_);
        if (record.hasKey(LHKey::kRelativeImagePath) && record.boolForKey(LHJointKey::kUseTexture)) {
            eng::Texture2D* texture = LHRecordTexture::forRelativePath(
                record.stringForKey(LHKey::kRelativeImagePath), LHScene::sceneOf(getParent()));
            if (texture) {
                // Texture coordinates pass 1 as soon as uvRepetitions_ does, so the texture has to
                // wrap in both directions.
                texture->setTexParameters(eng::TexFilter::Nearest, eng::TexFilter::Nearest,
                                          eng::TexWrap::Repeat, eng::TexWrap::Repeat);
                ropeShape_->setTexture(texture);
            }
        }
    }
    const eng::Rect overlay = record.rectForKey(LHKey::kColorOverlay);
    alpha_ = record.floatForKey(LHKey::kAlpha) / 255.0f;
    // The overlay rectangle carries red, green and blue in its x, y and width. color_.a keeps the
    // full opacity for good, while alpha_ is what the fade lowers.
    color_ = eng::Color4F{overlay.origin.x, overlay.origin.y, overlay.size.width, alpha_};
    length_ = record.floatForKey(LHJointKey::kLength);
    // Without it the texture would repeat zero times across and along the rope.
    uvRepetitions_ = record.hasKey(LHJointKey::kUvRepetitions)
                         ? record.pointForKey(LHJointKey::kUvRepetitions)
                         : eng::Vec2(1.0f, 1.0f);
}

b2Joint* LHRopeJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Rope d;
    // The local anchors serve as body-local anchors directly.
    d.localAnchorA = LHScene::metersFromPoint(getLocalAnchorA());
    d.localAnchorB = LHScene::metersFromPoint(getLocalAnchorB());
    d.maxLength = LHScene::metersFromValue(length_);
    return LHBox2dJoints::createRope(ends, d);
}

// The cast drops fractions of a degree. Gravity straight down gives 360 - 0, which the modulus
// turns into 0, so rotated returns its points untouched in the usual case.
int LHRopeJointNode::gravityDirectionAngle() const
{
    const auto* scene = dynamic_cast<const eng::Scene*>(LHScene::sceneOf(const_cast<LHRopeJointNode*>(this)));
    if (!scene || !scene->hasPhysics()) return 0;
    const eng::Vec2 g = scene->getPhysicsGravity();
    const double theta = std::atan2(static_cast<double>(g.x), -static_cast<double>(g.y));
    const int degrees = static_cast<int>(theta / 3.141592653589793 * 180.0);
    return (360 - degrees) % 360;
}

// Turns both ends by -g about their midpoint, solves the catenary there and turns each sample back
// by g. The curve maths needs x1 < x2, so ends in the other order are swapped, and the polyline
// then starts at the caller's b.
std::vector<eng::Vec2> LHRopeJointNode::ropePointsFromPointA(eng::Vec2 a, eng::Vec2 b, float length,
                                                             float segments, bool* flipped) const
{
    const double g = gravityDirectionAngle() * std::numbers::pi / 180.0;
    const eng::Vec2 middle((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    const eng::Vec2 mappedA = rotated(a, middle, -g);
    const eng::Vec2 mappedB = rotated(b, middle, -g);
    LHRopeCatenary::Input in{mappedA.x, mappedA.y, mappedB.x, mappedB.y, length};
    const bool flip = mappedA.x > mappedB.x;
    if (flip) {
        std::swap(in.x1, in.x2);
        std::swap(in.y1, in.y2);
        // From here on a is the start of the polyline and b its far end, whichever way the caller
        // gave them.
        std::swap(a, b);
    }
    if (flipped) *flipped = flip;

    std::vector<eng::Vec2> points;
    eng::Vec2 previous;
    const double h = in.x2 - in.x1;
    const double v = in.y2 - in.y1;
    const double span = std::sqrt(h * h + v * v);
    // The solver needs a length above the straight distance, otherwise q below is not above 1 and
    // the bracket collapses or becomes NaN. Ends 100 apart with a length of 80 are solved with
    // 100.01.
    if (in.L <= span) in.L = span + kTautSlack;
    // Ends straight above one another have no curve to sample, and a count of none or fewer
    // would never reach the far end.
    if (h > 0.0 && segments > 0.0f) {
        // k solves sinh(k) / k = q. The bracket is sure to hold it: sinh(x) / x lies below
        // cosh(x), so f is negative at lo = acosh(q), and above 1 + x^2 / 6, so f is positive at
        // hi. For q = 2 that is 1.317 to 2.449, with the root near 2.18.
        const double q = std::sqrt(in.L * in.L - v * v) / h;
        const double lo = std::log(q + std::sqrt(q * q - 1.0));
        const double hi = std::sqrt(6.0 * (q - 1.0));
        const double k = LHRopeCatenary::bisection(lo, hi, kBisectionTolerance, LHRopeCatenary::f, &in);
        const double curveA = h / (2.0 * k);
        // Moves the lowest point sideways for ends of unequal height; with level ends v and s are
        // 0 and x0 is the middle of the span.
        const double s = (v / (2.0 * curveA)) / std::sinh(h / (2.0 * curveA));
        const double x0 = in.x1 + h / 2.0 - LHRopeCatenary::asinh(s) * curveA;
        // Chosen so that the curve passes exactly through the first end: fcat at x1 gives y1.
        const double y0 = in.y1 - (std::cosh((in.x1 - x0) / curveA) - 1.0) * curveA;
        const LHRopeCatenary::Curve curve{x0, y0, curveA};
        const double step = h / segments;
        for (float x = static_cast<float>(in.x1); static_cast<double>(x) < in.x2;
             x = static_cast<float>(static_cast<double>(x) + step)) {
            const float y = static_cast<float>(LHRopeCatenary::fcat(x, &curve));
            const eng::Vec2 p = rotated(eng::Vec2(x, y), middle, g);
            points.push_back(p);
            // A step too small to change x as a float repeats the same sample; stopping here keeps
            // the loop from running forever.
            if (p.x == previous.x && p.y == previous.y) break;
            previous = p;
        }
    }
    // The loop stops short of x2, so the far end is added here unless the last sample already
    // shares its whole coordinates.
    if (!sameWhole(b, previous)) points.push_back(b);
    if (!flip && !points.empty()) {
        // A copy, because the first insertion would invalidate a reference while the second test
        // still needs the old front.
        const eng::Vec2 first = points.front();
        if (!sameWhole(a, first)) points.insert(points.begin(), a);
        if (a.x != first.x || a.y != first.y) points.insert(points.begin(), a);
    }
    return points;
}

std::vector<eng::Vec2> LHRopeJointNode::thickLinePointsFrom(eng::Vec2 p1, eng::Vec2 p2, float thickness)
{
    const eng::Vec2 k = halfWidth(p1, p2, thickness);
    return {minus(p2, k), plus(p2, k), minus(p1, k), plus(p1, k)};
}

// Each point but the last two gives a pair set off by the normal of the segment that follows it;
// the last pair stands at the end point. Four points P0 to P3 give pairs at P0, P1 and P3, hence
// two quads. A flipped polyline runs from B, so the sides are exchanged to keep left and right as
// seen from A.
std::vector<eng::Vec2> LHRopeJointNode::shapePointsFromRopePoints(const std::vector<eng::Vec2>& points,
                                                                  float thickness, bool flipped)
{
    std::vector<eng::Vec2> strip;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const eng::Vec2 p = points[i - 1];
        const eng::Vec2 c = points[i];
        const eng::Vec2 k = halfWidth(p, c, thickness);
        // The last segment uses its far point, so the strip reaches the end of the rope.
        const eng::Vec2 at = i + 1 < points.size() ? p : c;
        const eng::Vec2 left = flipped ? minus(at, k) : plus(at, k);
        const eng::Vec2 right = flipped ? plus(at, k) : minus(at, k);
        strip.push_back(left);
        strip.push_back(right);
    }
    return strip;
}

// Joins neighbouring pairs of the strip into quads of two triangles each. v grows with the
// distance covered along the left edge: with length_ 200 and 4 repetitions, 50 points along gives
// v = 1. It is divided by the whole rope's length_ and not by the length argument, so the halves
// of a cut rope keep the texture's scale.
void LHRopeJointNode::drawRopeShape(LHDrawNode* node, eng::Vec2 a, eng::Vec2 b, float length,
                                    int segments) const
{
    if (!node) return;
    std::vector<eng::Vec2> triangles;
    std::vector<eng::Vec2> uvs;
    const eng::Color4F color{color_.r, color_.g, color_.b, alpha_};
    // The texture runs along the rope's own length; without a length it stays at its first row.
    const bool runsAlong = length_ > 0.0f && std::isfinite(length_);
    // A length that is not finite has no curve: the rope is drawn taut.
    const float hanging = std::isfinite(length) ? length : 0.0f;
    bool flipped = false;
    const std::vector<eng::Vec2> points =
        ropePointsFromPointA(a, b, hanging, static_cast<float>(segments), &flipped);
    const std::vector<eng::Vec2> strip = shapePointsFromRopePoints(points, thickness_, flipped);
    const float u = uvRepetitions_.x;
    float previousV = flipped ? 1.0f : 0.0f;
    float travelled = 0.0f;
    // Needs two pairs, so a polyline of fewer than three points yields no triangles and the node
    // is given empty lists.
    for (std::size_t i = 2; i + 1 < strip.size(); i += 2) {
        const eng::Vec2 pf = strip[i - 2];
        const eng::Vec2 ps = strip[i - 1];
        const eng::Vec2 first = strip[i];
        const eng::Vec2 second = strip[i + 1];
        triangles.insert(triangles.end(), {pf, first, second, second, pf, ps});
        travelled += distance(pf, first);
        float v = runsAlong ? travelled / length_ * uvRepetitions_.y : 0.0f;
        if (flipped) v = 1.0f - v;
        // Must stay in the order of the six corners inserted above, as the two lists are matched
        // by index.
        uvs.insert(uvs.end(),
                   {{u, previousV}, {u, v}, {0.0f, v}, {0.0f, v}, {u, previousV}, {0.0f, previousV}});
        previousV = v;
    }
    node->setShapeTriangles(triangles, uvs, color);
}

// Goes from metres to points, then through the game world node to world space and into this node's
// space; without a game world node the point is taken as world space already.
eng::Vec2 LHRopeJointNode::cutBodyPoint(b2Body* body, bool anchorRelative)
{
    eng::Vec2 p = LHScene::pointFromMeters(LHBox2dJoints::positionOf(body));
    LHScene* scene = LHScene::sceneOf(this);
    if (eng::Node* gameWorld = scene ? scene->getGameWorldNode() : nullptr)
        p = gameWorld->convertToWorldSpace(p);
    return anchorRelative ? convertToNodeSpaceAR(p) : convertToNodeSpace(p);
}

bool LHRopeJointNode::fade()
{
    // -1 means the fade has not begun, so the delay counts from the first visit after the cut and
    // not from the cut itself.
    if (cutTime_ == -1) cutTime_ = clock_();
    // A delay of none (or less) finishes at once instead of dividing by zero.
    const float t = fadeOutDelay_ > 0.0f ? static_cast<float>(static_cast<double>(clock_() - cutTime_) /
                                                              (static_cast<double>(fadeOutDelay_) * 1000.0))
                                         : 1.0f;
    // Computed from the constant color_.a, so repeated calls do not compound: with a delay of 2
    // seconds, 500 ms give t = 0.25 and three quarters of the full opacity.
    alpha_ = color_.a - color_.a * t;
    return t >= 1.0f;
}

void LHRopeJointNode::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    if (removing_ || !getNodeA() || !getNodeB()) return;
    const eng::Vec2 anchorA = getAnchorA();
    const eng::Vec2 anchorB = getAnchorB();
    if (ropeShape_) drawRopeShape(ropeShape_, anchorA, anchorB, length_, segments_);
    // fade comes last in the test because calling it starts its clock; it must not run before both
    // halves exist.
    if (removeAfterCut_ && cutShapeA_ && cutShapeB_ && fade()) {
        // The parent is visiting its children: leave once its visit is over.
        removing_ = true;
        scheduleOnce(
            [this](float) {
                // Leaving the parent may drop the last reference while this callback is still
                // running.
                const eng::RefPtr<LHRopeJointNode> alive(this);
                removeFromParent();
            },
            0.0f, kRemovalKey);
        return;
    }
    if (cutShapeA_ && cutBodyA_)
        drawRopeShape(cutShapeA_, anchorA, cutBodyPoint(cutBodyA_, true), cutLengthA_, segments_);
    if (cutShapeB_ && cutBodyB_)
        drawRopeShape(cutShapeB_, cutBodyPoint(cutBodyB_, false), anchorB, cutLengthB_, segments_);
    // The shapes are children, so they are filled above before this draws them. A null renderer
    // still updates the shapes and the fade.
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
}

// Walks the polyline from its start and cuts at the first segment the swipe crosses. canBeCut_ is
// not consulted here, so a caller that has to respect it asks canBeCut first.
void LHRopeJointNode::cutWithLineFromPointA(const eng::Vec2& a, const eng::Vec2& b)
{
    if (cutJointA_ || cutJointB_ || !getJoint()) return;
    const eng::Vec2 from = convertToNodeSpace(a);
    const eng::Vec2 to = convertToNodeSpace(b);
    bool flipped = false;
    const std::vector<eng::Vec2> points =
        ropePointsFromPointA(getAnchorA(), getAnchorB(), length_, static_cast<float>(segments_), &flipped);
    float travelled = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Includes the crossed segment in full: with segments 10 points long, a crossing in the
        // third gives 30.
        travelled += distance(points[i - 1], points[i]);
        if (LHValue* crossing = LHUtils::LHLinesIntersection(points[i - 1], points[i], from, to)) {
            cutAt(crossing->getPoint(), travelled, flipped);
            return;
        }
    }
}

// Needs a standing ropeShape_. The halves take over its texture before it is removed, and the
// member is cleared first so that it never points to a removed child.
void LHRopeJointNode::splitRopeShape()
{
    cutShapeA_ = LHDrawNode::create();
    cutShapeB_ = LHDrawNode::create();
    addChild(cutShapeA_);
    addChild(cutShapeB_);
    cutShapeA_->setTexture(ropeShape_->getTexture());
    cutShapeB_->setTexture(ropeShape_->getTexture());
    LHDrawNode* whole = ropeShape_;
    ropeShape_ = nullptr;
    whole->removeFromParent();
}

void LHRopeJointNode::cutAt(eng::Vec2 cut, float travelled, bool flipped)
{
    // Held by the scene's callback below, which may remove this rope.
    const eng::RefPtr<LHRopeJointNode> alive(this);
    removeJoint();
    if (ropeShape_) splitRopeShape();

    LHScene* scene = LHScene::sceneOf(this);
    b2World* world = scene ? scene->getBox2dWorld() : nullptr;
    eng::Node* nodeA = getNodeA();
    eng::Node* nodeB = getNodeB();
    // By now the joint is gone and the shape is split, so a rope stopped here has no cut bodies
    // and visit draws no halves.
    if (!world || !nodeA || !nodeB) return;
    eng::Node* gameWorld = scene->getGameWorldNode();
    // Reads the cut as a point in the space of nodeA's parent and brings it into the game world's
    // space, where the bodies are placed. If nodeA is the game world itself, the point is used as
    // it stands.
    if (nodeA != gameWorld && nodeA->getParent() && gameWorld)
        cut = gameWorld->convertToNodeSpace(nodeA->getParent()->convertToWorldSpace(cut));

    const float radius = LHScene::metersFromValue(thickness_) * 0.5f;
    const b2Vec2 at = LHScene::metersFromPoint(cut);
    // Comes before the bodies and joints are made, so the world's notices can clear the pointers
    // stored below.
    listenToWorld(world);
    cutBodyA_ = LHBox2dJoints::createRopeEnd(world, at, radius, getName());
    cutBodyB_ = LHBox2dJoints::createRopeEnd(world, at, radius, getName());
    // travelled counts from the start of the polyline, which is B when flipped. With a length of
    // 100 and 30 travelled, A keeps 30 unflipped and 70 flipped; the two lengths add up to
    // length_.
    cutLengthA_ = flipped ? length_ - travelled : travelled;
    cutLengthB_ = flipped ? travelled : length_ - travelled;

    LHBox2dJoints::Ends ends;
    ends.collideConnected = getCollideConnected();
    ends.name = getName();
    LHBox2dJoints::Rope half;

    ends.bodyA = LHPhysicsProtocol::LHGetBox2dBody(nodeA);
    ends.bodyB = cutBodyA_;
    half.localAnchorA = LHScene::metersFromPoint(getLocalAnchorA());
    // The half ends at the centre of its cut body.
    half.localAnchorB = b2Vec2(0.0f, 0.0f);
    half.maxLength = LHScene::metersFromValue(cutLengthA_);
    cutJointA_ = LHBox2dJoints::createRope(ends, half);

    // The cut body now takes the first place, so the anchors in half have to change sides with it.
    ends.bodyA = cutBodyB_;
    ends.bodyB = LHPhysicsProtocol::LHGetBox2dBody(nodeB);
    half.localAnchorA = b2Vec2(0.0f, 0.0f);
    half.localAnchorB = LHScene::metersFromPoint(getLocalAnchorB());
    half.maxLength = LHScene::metersFromValue(cutLengthB_);
    cutJointB_ = LHBox2dJoints::createRope(ends, half);

    // In Box2D, bodies linked by a joint with collideConnected off do not collide. A rope of
    // unlimited length carries that setting on between the two nodes without holding them
    // together.
    ends.bodyA = LHPhysicsProtocol::LHGetBox2dBody(nodeA);
    ends.bodyB = LHPhysicsProtocol::LHGetBox2dBody(nodeB);
    LHBox2dJoints::Rope span;
    span.maxLength = LHBox2dJoints::unlimitedLength();
    spanJoint_ = LHBox2dJoints::createRope(ends, span);

    // Comes last, so the scene finds both halves complete.
    scene->didCutRopeJoint(this);
}

// Can be called again, as the destructor does: the pointers are null after the first pass.
void LHRopeJointNode::shouldRemoveJoint()
{
    if (cutBodyA_ && !worldIsGoing()) {
        LHBox2dWorld::destroyBody(cutBodyA_);
        cutBodyA_ = nullptr;
        // Box2D destroys the joints of a body along with it, so the half joints are only
        // forgotten. The span joint hangs on the nodes' bodies and needs its own call.
        cutJointA_ = nullptr;
        if (cutBodyB_) LHBox2dWorld::destroyBody(cutBodyB_);
        cutBodyB_ = nullptr;
        cutJointB_ = nullptr;
        if (spanJoint_) LHBox2dWorld::destroyJoint(spanJoint_);
        spanJoint_ = nullptr;
    }
    // Otherwise they go with the world in one piece.
    cutBodyA_ = cutBodyB_ = nullptr;
    cutJointA_ = cutJointB_ = spanJoint_ = nullptr;
    LHJointsProtocol::shouldRemoveJoint();
}

// Only compares and clears pointers, since the joint is already on its way out. A span joint left
// set here would be destroyed a second time by shouldRemoveJoint.
void LHRopeJointNode::jointDestroyedByWorld(b2Joint* joint)
{
    LHJointsProtocol::jointDestroyedByWorld(joint);
    if (joint == cutJointA_) cutJointA_ = nullptr;
    if (joint == cutJointB_) cutJointB_ = nullptr;
    if (joint == spanJoint_) spanJoint_ = nullptr;
}

// Nothing is destroyed here, as the world frees its own bodies and joints; with the bodies null,
// visit stops drawing the halves.
void LHRopeJointNode::worldDestroyed()
{
    LHJointsProtocol::worldDestroyed();
    cutBodyA_ = cutBodyB_ = nullptr;
    cutJointA_ = cutJointB_ = spanJoint_ = nullptr;
}
