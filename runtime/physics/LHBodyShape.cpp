/*
 * Turns fixture records and node geometry into Box2D fixtures that point back to one named
 * LHBodyShape. Each create function runs its init, which converts the geometry to metres where
 * needed and tests it; createFixture then fills a definition through setupDefinition, has the
 * fixture made and passes the outcome to report. The chain takes the same steps with its own Box2D
 * call, while the boundary edge has no record and makes its own body. A full body or world sets
 * full_, which ends the loops over polygons and triangles. Every init returns true, so a shape
 * object does not prove that a fixture exists.
 */
#include "runtime/physics/LHBodyShape.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/physics/LHPhysicsMessages.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/physics/LHPhysicsRecord.h"
#include "runtime/scene/LHScene.h"

#include <cstdint>

namespace {

namespace Key = LHPhysicsRecord;

// Scale and the sign of y must be settled by the caller; only the unit changes here.
b2Vec2 metres(float xPoints, float yPoints)
{
    return LHScene::metersFromPoint(eng::Vec2(xPoints, yPoints));
}

eng::Vec2 pointOf(const eng::Value& value)
{
    return LHTextForms::point(value.asString());
}

std::string nodeName(eng::Node* node)
{
    return node ? node->getName() : std::string();
}

} // namespace

// The result tells only of a positive density that was changed; a zero or negative one may be
// replaced without the caller learning of it.
bool LHSetupFixtureDef(b2FixtureDef& definition, const LHPhysicsRecord::Record& record)
{
    const float density = record.floatFor(Key::kDensity);
    definition.density = LHBox2dGeometry::boundedDensity(density);
    definition.friction = record.floatFor(Key::kFriction);
    definition.restitution = record.floatFor(Key::kRestitution);
    definition.isSensor = record.boolFor(Key::kSensor);
    // Box2D's filter fields are 16 bits wide, so higher bits are cut off: -1 becomes 65535 and
    // 65537 becomes 1.
    definition.filter.maskBits = static_cast<std::uint16_t>(record.intFor(Key::kMask) & 0xFFFF);
    definition.filter.categoryBits = static_cast<std::uint16_t>(record.intFor(Key::kCategory) & 0xFFFF);
    return density > 0.0f && definition.density != density;
}

LHBodyShape* LHBodyShape::createWithValueMap(const eng::ValueMap& record, b2Body* body, eng::Node* node,
                                             LHScene* scene, float sx, float sy)
{
    return eng::create<LHBodyShape>(
        [&](LHBodyShape* shape) { return shape->initWithValueMap(record, body, node, scene, sx, sy); });
}

LHBodyShape* LHBodyShape::createCircleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                                     eng::Node* node, LHScene* scene,
                                                     const eng::Size& bodySize)
{
    return eng::create<LHBodyShape>([&](LHBodyShape* shape) {
        return shape->initCircleWithDictionary(record, body, node, scene, bodySize);
    });
}

LHBodyShape* LHBodyShape::createRectangleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                                        eng::Node* node, LHScene* scene,
                                                        const eng::Size& bodySize)
{
    return eng::create<LHBodyShape>([&](LHBodyShape* shape) {
        return shape->initRectangleWithDictionary(record, body, node, scene, bodySize);
    });
}

LHBodyShape* LHBodyShape::createWithDictionary(const LHPhysicsRecord::Record& record,
                                               const eng::ValueVector& polygons, b2Body* body,
                                               eng::Node* node, LHScene* scene, float sx, float sy)
{
    return eng::create<LHBodyShape>([&](LHBodyShape* shape) {
        return shape->initWithDictionary(record, polygons, body, node, scene, sx, sy);
    });
}

LHBodyShape* LHBodyShape::createWithDictionaryAndTriangles(const LHPhysicsRecord::Record& record,
                                                           const std::vector<eng::Vec2>& triangles,
                                                           b2Body* body, eng::Node* node, LHScene* scene,
                                                           float sx, float sy)
{
    return eng::create<LHBodyShape>([&](LHBodyShape* shape) {
        return shape->initWithDictionaryAndTriangles(record, triangles, body, node, scene, sx, sy);
    });
}

LHBodyShape* LHBodyShape::createWithName(const std::string& name, const eng::Vec2& from, const eng::Vec2& to,
                                         eng::Node* holder, LHScene* scene)
{
    return eng::create<LHBodyShape>(
        [&](LHBodyShape* shape) { return shape->initWithName(name, from, to, holder, scene); });
}

LHBodyShape* LHBodyShape::createChainWithDictionaryAndPoints(const LHPhysicsRecord::Record& record,
                                                             const std::vector<eng::Vec2>& points,
                                                             bool closed, b2Body* body, eng::Node* node,
                                                             LHScene* scene, float sx, float sy)
{
    return eng::create<LHBodyShape>([&](LHBodyShape* shape) {
        return shape->initChainWithDictionaryAndPoints(record, points, closed, body, node, scene, sx, sy);
    });
}

bool LHBodyShape::initWithValueMap(const eng::ValueMap& record, b2Body* body, eng::Node* node, LHScene*,
                                   float sx, float sy)
{
    readNameAndID(record);
    // Editor bodies are traced on the sheet image, in pixels.
    const float factor = eng::Director::instance().getContentScaleFactor();
    // A zero, negative or NaN factor counts as 1, which keeps the divisions below usable. With a
    // factor of 2, pixel 40 lies at 20 points.
    const float pixelsPerPoint = factor > 0.0f ? factor : 1.0f;
    // The presence of the key decides the kind of shape: even an empty list makes this a polygon
    // shape without fixtures, and the circle is read only when the key is absent.
    if (const eng::Value* points = Key::find(record, Key::kPoints)) {
        for (const eng::Value& polygon : points->asValueVector()) {
            if (full_) break;
            createPolygonFixture(body, record, node, polygon.asValueVector(), sx, sy, pixelsPerPoint);
        }
        return true;
    }

    const eng::Value* centreValue = Key::find(record, Key::kCenter);
    const float radius = LHScene::metersFromValue(Key::floatFor(record, Key::kRadius) / pixelsPerPoint);
    const eng::Vec2 c = centreValue ? pointOf(*centreValue) : eng::Vec2();
    // Sheet y grows downwards and body y upwards, hence the minus: pixel (40, 30) at factor 2 and
    // scales of 1 becomes (20, -15) points before the change to metres.
    const b2Vec2 centre = metres(c.x / pixelsPerPoint * sx, -(c.y / pixelsPerPoint * sy));
    b2CircleShape circle;
    // Two opposite corners of the circle's bounding box are tested, so a circle whose centre is
    // inside but whose rim reaches out is skipped too.
    if (reachesBeyondWorld(node, {centre + b2Vec2(radius, radius), centre - b2Vec2(radius, radius)}))
        return true;
    if (!LHBox2dGeometry::setCircle(circle, radius, centre)) {
        eng::log(LHPhysicsMessages::kCircleTooSmall, shapeName_.c_str(), nodeName(node).c_str(), radius);
        return true;
    }
    createFixture(body, node, record, circle);
    return true;
}

bool LHBodyShape::initCircleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                           eng::Node* node, LHScene*, const eng::Size& bodySize)
{
    readNameAndID(record);
    // The size is in metres already, so nothing is converted, and the height plays no part: 2 by 5
    // gives radius 1.
    const float radius = bodySize.width / 2.0f;
    b2CircleShape circle;
    if (reachesBeyondWorld(node, {b2Vec2(radius, radius)})) return true;
    if (!LHBox2dGeometry::setCircle(circle, radius, b2Vec2(0.0f, 0.0f))) {
        eng::log(LHPhysicsMessages::kCircleTooSmall, shapeName_.c_str(), nodeName(node).c_str(), radius);
        return true;
    }
    createFixture(body, node, record, circle);
    return true;
}

bool LHBodyShape::initRectangleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                              eng::Node* node, LHScene*, const eng::Size& bodySize)
{
    readNameAndID(record);
    b2PolygonShape box;
    // The box is centred on the origin, so one corner stands for all four: a size of 4 by 2 tests
    // (2, 1), the same half extents that setBox takes.
    if (reachesBeyondWorld(node, {b2Vec2(bodySize.width / 2.0f, bodySize.height / 2.0f)})) return true;
    if (!LHBox2dGeometry::setBox(box, bodySize.width / 2.0f, bodySize.height / 2.0f)) {
        eng::log(LHPhysicsMessages::kBoxTooSmall, shapeName_.c_str(), nodeName(node).c_str(), bodySize.width,
                 bodySize.height);
        return true;
    }
    createFixture(body, node, record, box);
    return true;
}

bool LHBodyShape::initWithDictionary(const LHPhysicsRecord::Record& record, const eng::ValueVector& polygons,
                                     b2Body* body, eng::Node* node, LHScene*, float sx, float sy)
{
    readNameAndID(record);
    for (const eng::Value& polygon : polygons) {
        if (full_) break;
        // The points are already relative to the node and in points, so the pixel divisor is 1. A
        // skipped polygon does not stop those after it.
        createPolygonFixture(body, record, node, polygon.asValueVector(), sx, sy, 1.0f);
    }
    return true;
}

bool LHBodyShape::initWithDictionaryAndTriangles(const LHPhysicsRecord::Record& record,
                                                 const std::vector<eng::Vec2>& triangles, b2Body* body,
                                                 eng::Node* node, LHScene*, float sx, float sy)
{
    readNameAndID(record);
    // One or two points left over at the end are ignored: with 7 points the triangles start at 0
    // and 3, and the last point is unused. full_ is tested before each triangle because
    // createFixture may have set it in the previous round.
    for (std::size_t i = 0; i + 2 < triangles.size() && !full_; i += 3) {
        b2Vec2 corners[3];
        for (int k = 0; k < 3; ++k) {
            // Corners are read last to first (i + 2, i + 1, i), which reverses the winding of the
            // input. The y sign stays, as these points are y up already.
            const eng::Vec2& p = triangles[i + 2 - static_cast<std::size_t>(k)];
            corners[k] = metres(p.x * sx, p.y * sy);
        }
        b2PolygonShape triangle;
        // Leaves out this triangle alone; the others still get their fixtures.
        if (reachesBeyondWorld(node, {corners[0], corners[1], corners[2]})) continue;
        if (!LHBox2dGeometry::setPolygon(triangle, corners, 3)) {
            eng::log(LHPhysicsMessages::kPolygonDegenerate, shapeName_.c_str(), nodeName(node).c_str(), 3);
            continue;
        }
        createFixture(body, node, record, triangle);
    }
    return true;
}

bool LHBodyShape::initWithName(const std::string& name, const eng::Vec2& from, const eng::Vec2& to,
                               eng::Node* holder, LHScene* scene)
{
    shapeName_ = name;
    shapeID_ = 0;
    // Without a scene or a world the object keeps its name and id 0, but no body is made and
    // nothing is logged.
    b2World* world = scene ? LHPhysicsProtocol::worldForBodyOf(holder, scene) : nullptr;
    if (!world) return true;

    b2EdgeShape edge;
    // Tested before the body is created, so that a refused edge leaves no empty body behind in the
    // world.
    if (!LHBox2dGeometry::setTwoSidedEdge(edge, LHScene::metersFromPoint(from),
                                          LHScene::metersFromPoint(to))) {
        eng::log(LHPhysicsMessages::kEdgeTooShort, name.c_str());
        return true;
    }
    // A default definition gives a static body at the origin with no rotation, so the edge's local
    // coordinates are also its world coordinates.
    b2BodyDef bodyDefinition;
    LHBox2dUserData::setNode(bodyDefinition, holder);
    b2Body* body = world->CreateBody(&bodyDefinition);

    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.density = 0.0f;
    LHBox2dUserData::setShape(fixture, this);
    // Box2D clones the shape, so the local edge may go out of scope. Friction, restitution and
    // filter keep Box2D's defaults, since there is no record to read them from.
    body->CreateFixture(&fixture);
    // The edge belongs to its holder, which removes it when it goes.
    if (auto* owner = dynamic_cast<LHPhysicsProtocol*>(holder)) owner->adoptBody(body, this);
    return true;
}

bool LHBodyShape::initChainWithDictionaryAndPoints(const LHPhysicsRecord::Record& record,
                                                   const std::vector<eng::Vec2>& points, bool closed,
                                                   b2Body* body, eng::Node* node, LHScene*, float sx,
                                                   float sy)
{
    readNameAndID(record);
    std::vector<b2Vec2> scaled;
    scaled.reserve(points.size());
    for (const eng::Vec2& p : points)
        scaled.push_back(metres(p.x * sx, p.y * sy));

    // Points beyond the world are left out of the chain, said once.
    reachesBeyondWorld(node, scaled);
    bool capped = false;
    // The length is judged on the points kept, not on the input, because a long list may shrink to
    // fewer than two. Reaching the cap is only logged; the shortened chain is still made.
    const std::vector<b2Vec2> kept = LHBox2dGeometry::chainPoints(scaled, closed, &capped);
    // The null test for the body belongs here: setupDefinition below asks the body for its world
    // without testing it again.
    if (kept.size() < 2 || !body) {
        eng::log(LHPhysicsMessages::kChainTooShort, shapeName_.c_str(), nodeName(node).c_str());
        return true;
    }
    if (capped) {
        eng::log(LHPhysicsMessages::kChainTooLong, shapeName_.c_str(), nodeName(node).c_str(),
                 LHLimits::kMaximumChainVertices);
    }
    // The definition carries settings and user data but no shape, as createTwoSidedChain receives
    // the points separately.
    b2FixtureDef definition;
    setupDefinition(definition, body, node, record);
    LHBox2dUserData::setShape(definition, this);
    report(LHBox2dGeometry::createTwoSidedChain(body, definition, kept), body, node);
    return true;
}

LHBodyShape* LHBodyShape::shapeForb2Fixture(b2Fixture* fixture)
{
    return LHBox2dUserData::shape(fixture);
}

bool LHBodyShape::isLHBodyShape(eng::Ref* object)
{
    return dynamic_cast<LHBodyShape*>(object) != nullptr;
}

bool LHBodyShape::LHValidateCentroid(const b2Vec2* points, int count)
{
    // The upper limit is also the size of the array below, so this test must come before anything
    // is stored there.
    if (!points || count > 8 || count < 3) return false;

    float area = 0.0f;
    // Sums signed triangle areas against the origin: (0,0), (1,0), (0,1) gives 0.5, and the same
    // points in reverse give -0.5. The modulo joins the last point to the first.
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = points[i];
        const b2Vec2& q = points[(i + 1) % count];
        area += 0.5f * b2Cross(p, q);
    }
    // Negated rather than written as "less than", so that a NaN area is refused along with
    // clockwise and flat outlines.
    if (!(area >= b2_epsilon)) return false;

    b2Vec2 kept[8];
    int unique = 0;
    // Counts points that lie at least 0.05 m from each one counted before; 0.0025 is that distance
    // squared. Four points with two of them 0.01 m apart count as three and pass, while a triangle
    // with such a pair counts two and fails. The caller's array is not thinned out.
    for (int i = 0; i < count; ++i) {
        bool far = true;
        for (int j = 0; j < unique && far; ++j)
            far = b2DistanceSquared(points[i], kept[j]) >= 0.0025f;
        if (far) kept[unique++] = points[i];
    }
    return unique > 2;
}

void LHBodyShape::readNameAndID(const LHPhysicsRecord::Record& record)
{
    shapeName_ = record.stringFor(Key::kShapeName);
    shapeID_ = record.intFor(Key::kShapeID);
}

bool LHBodyShape::reachesBeyondWorld(eng::Node* node, const std::vector<b2Vec2>& points) const
{
    // Stops at the first point outside, so one call logs at most one line however many points are
    // out.
    for (const b2Vec2& p : points) {
        if (LHBox2dGeometry::isBeyondWorld(p)) {
            eng::log(LHPhysicsMessages::kShapeBeyondWorld, shapeName_.c_str(), nodeName(node).c_str(),
                     LHLimits::kMaximumCoordinate);
            return true;
        }
    }
    return false;
}

void LHBodyShape::createFixture(b2Body* body, eng::Node* node, const LHPhysicsRecord::Record& record,
                                const b2Shape& shape)
{
    // A null body makes no fixture and logs nothing. It must be caught before setupDefinition and
    // report, which both use the body.
    if (!body) return;
    b2FixtureDef definition;
    setupDefinition(definition, body, node, record);
    // The callers pass local shapes, so the pointer need only hold until the fixture is made
    // below.
    definition.shape = &shape;
    LHBox2dUserData::setShape(definition, this);
    report(LHBox2dGeometry::createFixture(body, definition), body, node);
}

void LHBodyShape::setupDefinition(b2FixtureDef& definition, b2Body* body, eng::Node* node,
                                  const LHPhysicsRecord::Record& record)
{
    // LHSetupFixtureDef must stay on the left: it fills the definition, and with the flag tested
    // first, later fixtures of a shape already reported would keep Box2D's default settings.
    if (LHSetupFixtureDef(definition, record) && !densityReported_) {
        eng::log(LHPhysicsMessages::kDensityBounded, shapeName_.c_str(), nodeName(node).c_str(),
                 record.floatFor(Key::kDensity), LHLimits::kMinimumDensity, LHLimits::kMaximumDensity,
                 definition.density);
        densityReported_ = true;
    }
    const std::string owner = nodeName(node);
    // Works on the values just read from the record, so this and the next step must follow the
    // filling above.
    definition.friction =
        LHBox2dBounds::held(body->GetWorld(), owner, LHLimits::kFriction, definition.friction);
    definition.restitution =
        LHBox2dBounds::held(body->GetWorld(), owner, LHLimits::kRestitution, definition.restitution);
}

void LHBodyShape::report(LHBox2dGeometry::FixtureOutcome outcome, b2Body* body, eng::Node* node)
{
    using Outcome = LHBox2dGeometry::FixtureOutcome;
    switch (outcome) {
    case Outcome::Made:
        break;
    case Outcome::BodyFull:
        if (!bodyLimitReported_) {
            eng::log(LHPhysicsMessages::kBodyFixtureLimit, nodeName(node).c_str(),
                     LHLimits::kMaximumFixturesPerBody);
        }
        bodyLimitReported_ = true;
        // Nothing in this class clears the flag again, so the shape takes no further polygons or
        // triangles.
        full_ = true;
        break;
    case Outcome::WorldFull:
        if (LHBox2dWorld::firstNotice(body->GetWorld(), LHPhysicsMessages::kWorldFixtureLimit)) {
            eng::log(LHPhysicsMessages::kWorldFixtureLimit, LHLimits::kMaximumFixturesPerWorld);
        }
        // Set whether or not the line was logged, so that each shape stops at a full world even
        // when another one has already reported it.
        full_ = true;
        break;
    case Outcome::NoRotationalInertia:
        // full_ is left alone, so the remaining pieces of the same shape are still tried.
        eng::log(LHPhysicsMessages::kFixtureWithoutInertia, shapeName_.c_str(), nodeName(node).c_str());
        break;
    }
}

// The result tells whether the polygon passed the tests, not whether a fixture exists: with a null
// body or a full world it is still true.
bool LHBodyShape::createPolygonFixture(b2Body* body, const LHPhysicsRecord::Record& record, eng::Node* node,
                                       const eng::ValueVector& polygon, float sx, float sy,
                                       float pixelsPerPoint)
{
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return false;

    // Taken from the last point to the first; a mirror on one axis keeps the file's order.
    const bool mirrored = (sx < 0.0f) != (sy < 0.0f);
    std::vector<b2Vec2> points(static_cast<std::size_t>(n));
    // Negating y turns the winding round, and reading backwards turns it back: file points (0,0),
    // (10,0), (0,10) become (0,-10), (10,0), (0,0), which is counter-clockwise. A mirror on one
    // axis turns it once more, so file order is right then; two negative scales amount to a half
    // turn and change nothing.
    for (int k = 0; k < n; ++k) {
        const eng::Vec2 p = pointOf(polygon[static_cast<std::size_t>(n - 1 - k)]);
        const b2Vec2 m = metres(p.x / pixelsPerPoint * sx, -(p.y / pixelsPerPoint * sy));
        points[static_cast<std::size_t>(mirrored ? n - 1 - k : k)] = m;
    }
    if (reachesBeyondWorld(node, points)) return false;
    // Has to follow the reordering, since only counter-clockwise outlines pass. Polygons of more
    // than 8 points also end here, without a log line.
    if (!LHValidateCentroid(points.data(), n)) return false;

    b2PolygonShape shape;
    if (!LHBox2dGeometry::setPolygon(shape, points.data(), n)) {
        eng::log(LHPhysicsMessages::kPolygonDegenerate, shapeName_.c_str(), nodeName(node).c_str(), n);
        return false;
    }
    createFixture(body, node, record, shape);
    return true;
}
