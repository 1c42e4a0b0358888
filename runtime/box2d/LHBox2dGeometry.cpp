/*
 * Turns raw points and sizes into Box2D shapes and fixtures, refusing input that Box2D would
 * assert on. The setters check first and leave the shape untouched when they return false. The
 * creators compare fixture counts with the limits before making anything, then report what they
 * made to LHBox2dWorld. Chain points are thinned by chainPoints, made into fixtures by
 * createTwoSidedChain and resized by scaleChain; a loop is recognised by a last vertex equal to
 * the first.
 */
#include "runtime/box2d/LHBox2dGeometry.h"

#include "runtime/box2d/LHBox2dWorld.h"

#include <algorithm>
#include <cmath>

namespace {

// Squared, to be compared with squared distances without a square root.
constexpr float kSlopSquared = b2_linearSlop * b2_linearSlop;
// Box2D welds polygon points closer than half the linear slop.
constexpr float kWeldSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
// Box2D asserts a polygon area above the float epsilon; keep a margin for rounding.
constexpr float kMinimumArea = 2.0f * b2_epsilon;

bool isWithin(float value, float limit)
{
    // NaN fails both comparisons and so counts as outside.
    return value >= -limit && value <= limit;
}

void addMass(const b2MassData& data, float& mass, b2Vec2& weightedCentre, float& inertia)
{
    mass += data.mass;
    weightedCentre += data.mass * data.center;
    inertia += data.I;
}

// b2Body::ResetMassData's arithmetic, in its order (the new fixture heads the list), up to the
// inertia it asserts to be positive.
bool keepsRotationalInertia(const b2Body* body, const b2FixtureDef& definition)
{
    // In these cases the new fixture cannot upset the inertia: the body does not rotate by it, or
    // the fixture adds no mass.
    if (body->GetType() != b2_dynamicBody || body->IsFixedRotation() || definition.density == 0.0f)
        return true;
    float mass = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    float inertia = 0.0f;
    b2MassData data;
    definition.shape->ComputeMass(&data, definition.density);
    addMass(data, mass, centre, inertia);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0.0f) continue;
        f->GetMassData(&data);
        addMass(data, mass, centre, inertia);
    }
    if (mass > 0.0f) centre *= 1.0f / mass;
    // Box2D shifts the inertia to the centre of mass, and asserts on it, only when the sum is
    // positive.
    if (!(inertia > 0.0f)) return true;
    // Parallel axis theorem: mass 2 centred 3 from the origin with inertia 18.5 leaves 18.5 - 2 *
    // 9 = 0.5. For a tiny shape far out, rounding can leave zero or less, which is refused.
    inertia -= mass * b2Dot(centre, centre);
    return inertia > 0.0f;
}

// Gift wrapping as Box2D does it, so that both agree on what is left.
int convexHull(const b2Vec2* ps, int n, b2Vec2* hull)
{
    // The rightmost point, the lowest of them on a tie, is certain to be a hull corner.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }

    int indices[b2_maxPolygonVertices];
    int m = 0;
    int ih = i0;
    while (m < n) {
        indices[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = ps[ie] - ps[indices[m]];
            b2Vec2 v = ps[j] - ps[indices[m]];
            float c = b2Cross(r, v);
            // A negative cross product puts j to the right of the current candidate edge, so j
            // replaces it and the hull runs counter-clockwise. Among collinear points the farthest
            // wins, which drops those in between.
            if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    // Box2D's own walk would go on past n points and abort.
    if (ih != i0) return 0;
    for (int i = 0; i < m; ++i)
        hull[i] = ps[indices[i]];
    return m;
}

float hullArea(const b2Vec2* vs, int count)
{
    float area = 0.0f;
    const b2Vec2 s = vs[0];
    // A fan of triangles around the first vertex, positive for counter-clockwise order. For a unit
    // square the first and last triangles are empty and the other two add 0.5 each.
    for (int i = 0; i < count; ++i) {
        b2Vec2 e1 = vs[i] - s;
        b2Vec2 e2 = (i + 1 < count ? vs[i + 1] : vs[0]) - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    return area;
}

// The right-hand normal of a -> b, unit length (zero for a zero edge).
b2Vec2 rightNormal(const b2Vec2& a, const b2Vec2& b)
{
    b2Vec2 e = b - a;
    e.Normalize();
    return b2Vec2(e.y, -e.x);
}

// Ghost vertices behind the end edges: the ends are convex corners, so the end regions belong
// to the chain itself and a body meets a rounded cap there.
void setCapGhosts(b2ChainShape& chain)
{
    const b2Vec2* v = chain.m_vertices;
    const int n = chain.m_count;
    // For a chain from (0, 0) to (2, 0) the right normal is (0, -1), so the ghosts are (0, 1) and
    // (2, 1). Needs at least two vertices.
    chain.m_prevVertex = v[0] - rightNormal(v[0], v[1]);
    chain.m_nextVertex = v[n - 1] - rightNormal(v[n - 2], v[n - 1]);
}

bool isLoop(const b2ChainShape& chain)
{
    return chain.m_count >= 4 && chain.m_vertices[0] == chain.m_vertices[chain.m_count - 1];
}

void setChain(b2ChainShape& chain, const std::vector<b2Vec2>& points)
{
    const int n = static_cast<int>(points.size());
    if (n >= 4 && points.front() == points.back()) {
        // CreateLoop appends the closing vertex itself, so the repeated point is left off: a
        // square given as 5 points passes 4.
        chain.CreateLoop(points.data(), n - 1);
    } else {
        // The end points only fill the ghost arguments; setCapGhosts replaces them from the
        // vertices just copied.
        chain.CreateChain(points.data(), n, points.front(), points.back());
        setCapGhosts(chain);
    }
}

} // namespace

bool LHBox2dGeometry::isWithinWorld(const b2Vec2& point)
{
    return isWithin(point.x, LHLimits::kMaximumCoordinate) && isWithin(point.y, LHLimits::kMaximumCoordinate);
}

bool LHBox2dGeometry::isBeyondWorld(const b2Vec2& point)
{
    // Not the opposite of isWithinWorld: NaN is neither within nor beyond.
    return std::fabs(point.x) > LHLimits::kMaximumCoordinate ||
           std::fabs(point.y) > LHLimits::kMaximumCoordinate;
}

float LHBox2dGeometry::boundedDensity(float density)
{
    // Zero, negative and NaN densities all become 0, giving no mass; a positive one is raised to
    // the minimum if need be, so it does not turn massless.
    if (!(density > 0.0f)) return 0.0f;
    return std::clamp(density, LHLimits::kMinimumDensity, LHLimits::kMaximumDensity);
}

LHBox2dGeometry::FixtureOutcome LHBox2dGeometry::createFixture(b2Body* body, const b2FixtureDef& definition)
{
    // All refusals come before CreateFixture, so a refused fixture leaves the body as it was.
    if (fixtureCount(body) >= LHLimits::kMaximumFixturesPerBody) return FixtureOutcome::BodyFull;
    if (!LHBox2dWorld::hasRoomForFixtures(body->GetWorld(), 1, LHLimits::kMaximumFixturesPerWorld))
        return FixtureOutcome::WorldFull;
    if (!keepsRotationalInertia(body, definition)) return FixtureOutcome::NoRotationalInertia;
    body->CreateFixture(&definition);
    LHBox2dWorld::fixturesMade(body->GetWorld(), 1);
    return FixtureOutcome::Made;
}

int LHBox2dGeometry::fixtureCount(const b2Body* body)
{
    int n = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        ++n;
    return n;
}

int LHBox2dGeometry::fixtureCount(const b2World* world)
{
    int n = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        n += fixtureCount(body);
    return n;
}

bool LHBox2dGeometry::isPolygonAcceptable(const b2Vec2* points, int count)
{
    if (!points || count < 3 || count > b2_maxPolygonVertices) return false;

    b2Vec2 ps[b2_maxPolygonVertices];
    int unique = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 v = points[i];
        if (!isWithinWorld(v)) return false;
        bool far = true;
        // Compared with the points kept so far, not just the previous one, as Box2D welds them.
        // The corner count is therefore tested again afterwards.
        for (int j = 0; j < unique && far; ++j)
            far = b2DistanceSquared(v, ps[j]) >= kWeldSquared;
        if (far) ps[unique++] = v;
    }
    if (unique < 3) return false;

    b2Vec2 hull[b2_maxPolygonVertices];
    const int m = convexHull(ps, unique, hull);
    return m >= 3 && hullArea(hull, m) > kMinimumArea;
}

bool LHBox2dGeometry::setPolygon(b2PolygonShape& shape, const b2Vec2* points, int count)
{
    if (!isPolygonAcceptable(points, count)) return false;
    shape.Set(points, count);
    return true;
}

bool LHBox2dGeometry::setBox(b2PolygonShape& shape, float halfWidth, float halfHeight)
{
    // The sign is dropped, so a mirrored size of -2 gives the same box as 2.
    const float hx = std::fabs(halfWidth);
    const float hy = std::fabs(halfHeight);
    // The minimum applies to the full extent, hence the doubling. The negated test also turns NaN
    // away.
    if (!(2.0f * hx >= kMinimumExtent && 2.0f * hy >= kMinimumExtent)) return false;
    if (!isWithinWorld(b2Vec2(hx, hy))) return false;
    shape.SetAsBox(hx, hy);
    return true;
}

bool LHBox2dGeometry::setCircle(b2CircleShape& shape, float radius, const b2Vec2& centre)
{
    const float r = std::fabs(radius);
    if (!(2.0f * r >= kMinimumExtent) || !isWithin(r, LHLimits::kMaximumCoordinate)) return false;
    // The circle's whole bounding square must fit in the world, not just its centre.
    if (!isWithinWorld(centre + b2Vec2(r, r)) || !isWithinWorld(centre - b2Vec2(r, r))) return false;
    shape.m_radius = r;
    shape.m_p = centre;
    return true;
}

bool LHBox2dGeometry::setTwoSidedEdge(b2EdgeShape& shape, const b2Vec2& from, const b2Vec2& to)
{
    if (!isWithinWorld(from) || !isWithinWorld(to) || !(b2DistanceSquared(from, to) > kSlopSquared))
        return false;
    shape.SetTwoSided(from, to);
    return true;
}

std::vector<b2Vec2> LHBox2dGeometry::chainPoints(const std::vector<b2Vec2>& points, bool closed, bool* capped)
{
    // Room is kept for the closing point.
    const std::size_t room = static_cast<std::size_t>(LHLimits::kMaximumChainVertices) - (closed ? 1 : 0);
    std::vector<b2Vec2> kept;
    kept.reserve(std::min(points.size(), room) + 1);
    if (capped) *capped = false;
    for (const b2Vec2& p : points) {
        if (!isWithinWorld(p)) continue;
        // Measured from the last point kept, so short steps add up: with a slop of 0.005, points
        // at 0, 0.003 and 0.006 leave 0 and 0.006.
        if (!kept.empty() && !(b2DistanceSquared(p, kept.back()) > kSlopSquared)) continue;
        // Tested after the filters, so capped is set only when a point that would have been kept
        // is lost.
        if (kept.size() == room) {
            if (capped) *capped = true;
            break;
        }
        kept.push_back(p);
    }
    if (closed && !kept.empty() && b2DistanceSquared(kept.back(), kept.front()) > kSlopSquared) {
        // An exact copy of the first point, which setChain's equality test needs to see a loop.
        kept.push_back(kept.front());
    }
    return kept;
}

LHBox2dGeometry::FixtureOutcome LHBox2dGeometry::createTwoSidedChain(b2Body* body, b2FixtureDef& definition,
                                                                     const std::vector<b2Vec2>& points)
{
    // Room for the pair is checked before the first is made; chains have no mass.
    if (fixtureCount(body) + 1 >= LHLimits::kMaximumFixturesPerBody) return FixtureOutcome::BodyFull;
    if (!LHBox2dWorld::hasRoomForFixtures(body->GetWorld(), 2, LHLimits::kMaximumFixturesPerWorld))
        return FixtureOutcome::WorldFull;
    b2ChainShape forward;
    setChain(forward, points);
    definition.shape = &forward;
    body->CreateFixture(&definition);
    // A Box2D 2.4 chain collides on one side only, so the same points in reverse order cover the
    // other.
    const std::vector<b2Vec2> reversed(points.rbegin(), points.rend());
    b2ChainShape backward;
    setChain(backward, reversed);
    definition.shape = &backward;
    body->CreateFixture(&definition);
    LHBox2dWorld::fixturesMade(body->GetWorld(), 2);
    // CreateFixture cloned the shapes; clearing the pointer keeps the caller's definition from
    // referring to a local.
    definition.shape = nullptr;
    return FixtureOutcome::Made;
}

bool LHBox2dGeometry::scaleChain(b2ChainShape& chain, float fx, float fy)
{
    if (chain.m_count < 2) return true;
    // Every scaled vertex is checked before the first is changed, so a refusal leaves the chain
    // whole.
    for (int i = 0; i < chain.m_count; ++i) {
        if (!isWithinWorld(b2Vec2(chain.m_vertices[i].x * fx, chain.m_vertices[i].y * fy))) return false;
    }
    for (int i = 0; i < chain.m_count; ++i) {
        chain.m_vertices[i].x *= fx;
        chain.m_vertices[i].y *= fy;
    }
    // Ghosts are rebuilt, not scaled: a loop takes its neighbours from across the seam, while an
    // open chain needs unit offsets along its new end normals.
    if (isLoop(chain)) {
        chain.m_prevVertex = chain.m_vertices[chain.m_count - 2];
        chain.m_nextVertex = chain.m_vertices[1];
    } else {
        setCapGhosts(chain);
    }
    return true;
}
