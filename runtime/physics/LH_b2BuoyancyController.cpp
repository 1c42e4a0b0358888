/*
 * Turns the part of a shape that lies in the fluid into buoyancy, linear drag and angular drag on
 * its body. ApplyToFixture does the work, both for Apply and for callers that choose the fixtures
 * themselves: it gets the wet area and its centroid from ComputeSubmergedArea, which hands over to
 * one routine per shape type, and scales the forces by that area. The public fields are read at
 * every call, so a caller sets the surface, density and velocity first. Nothing is remembered
 * between calls.
 */
#include "runtime/physics/LH_b2BuoyancyController.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr float kEps = FLT_EPSILON;
constexpr float kOneThird = 0.33333334f;
constexpr float kPi = 3.1415927f;
// This and the next constant are float values widened to double, so they differ from the nearest
// doubles after about seven digits.
constexpr double kHalfPi = 1.5707963705062866;
constexpr double kMinusTwoThirds = -0.6666666865348816;
constexpr float kSurfaceHalfLength = 1000.0f;

bool isFinite(const b2Vec2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

LH_b2BuoyancyController::LH_b2BuoyancyController(b2World* world) : b2Controller(world) {}

void LH_b2BuoyancyController::Apply(b2Body* body)
{
    // Sleeping bodies are passed over here, whereas a direct call of ApplyToFixture wakes the
    // body.
    if (!body || !body->IsAwake() || body->GetType() != b2_dynamicBody) return;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        ApplyToFixture(fixture);
}

void LH_b2BuoyancyController::Draw(b2Draw* draw)
{
    if (!draw) return;
    // The cross product with a scalar turns the normal by a right angle: (0, -1) gives (-1000, 0),
    // which runs along the surface.
    const b2Vec2 along = b2Cross(normal, kSurfaceHalfLength);
    // This point lies on the surface line only while the normal has unit length; the area routines
    // rely on that too.
    const b2Vec2 centre = offset * normal;
    draw->DrawSegment(centre + along, centre - along, b2Color(0.0f, 0.0f, 0.8f));
}

bool LH_b2BuoyancyController::ApplyToFixture(b2Fixture* fixture)
{
    // A fluid read from a malformed file must not carry infinities into the body.
    if (!std::isfinite(offset) || !std::isfinite(density) || !isFinite(velocity)) return false;
    b2Body* body = fixture->GetBody();
    b2Vec2 c(0.0f, 0.0f);
    // A dry shape leaves c at zero and returns 0. The area test after this is written in the
    // negative so that a NaN area fails it as well.
    const float area = ComputeSubmergedArea(fixture->GetShape(), normal, offset, body->GetTransform(), &c,
                                            fixture->GetDensity());
    // A non-finite surface gives a non-finite area or centroid: such a force would poison the body.
    if (!(area >= kEps) || !std::isfinite(area) || !isFinite(c)) return false;
    // One fixture has one centroid: weighting its mass by its density leaves the centre of
    // buoyancy (c x area x weight / mass) on the area centroid c; a weightless part keeps c.
    const float weight = useDensity ? fixture->GetDensity() : 1.0f;
    const float mass = area * weight;
    const b2Vec2 massCentroid = mass != 0.0f && std::isfinite(mass) ? ((area * weight) / mass) * c : c;
    // The force acts at the centroid and not at the centre of mass, so a body wet on one side also
    // turns. With density -1 and area 0.5 it is 0.5 * (0, 10) = (0, 5).
    body->ApplyForce((-density * area) * gravity, massCentroid, true);
    // Drag works against the speed relative to the fluid. A point moving at 3 in a flow of 1, with
    // drag 2 and area 0.5, gets -1 * (3 - 1) = -2.
    const b2Vec2 dragForce = (-linearDrag * area) * (body->GetLinearVelocityFromWorldPoint(c) - velocity);
    body->ApplyForce(dragForce, c, true);
    // Box2D 2.4 leaves a dynamic body whose fixtures weigh nothing without mass: no force moves it,
    // and the angular drag's inertia over that mass would be NaN.
    if (body->GetMass() > 0.0f) {
        // The torque opposes the spin: inertia 2, mass 4, area 0.5, spin 3 and drag 1 give -0.5 *
        // 0.5 * 3 = -0.75.
        body->ApplyTorque(
            (-body->GetInertia() / body->GetMass()) * area * body->GetAngularVelocity() * angularDrag, true);
    }
    return true;
}

float LH_b2BuoyancyController::ComputeSubmergedArea(b2Shape* shape, const b2Vec2& normal, float offset,
                                                    const b2Transform& xf, b2Vec2* c, float) const
{
    switch (shape->GetType()) {
    case b2Shape::e_circle:
        return circleArea(*static_cast<b2CircleShape*>(shape), normal, offset, xf, c);
    case b2Shape::e_edge:
        return edgeArea(*static_cast<b2EdgeShape*>(shape), normal, offset, xf, c);
    case b2Shape::e_polygon:
        return polygonArea(*static_cast<b2PolygonShape*>(shape), normal, offset, xf, c);
    default:
        return 0.0f;
    }
}

float LH_b2BuoyancyController::circleArea(const b2CircleShape& circle, const b2Vec2& normal, float offset,
                                          const b2Transform& xf, b2Vec2* c) const
{
    const float r = circle.m_radius;
    const b2Vec2 p = b2Mul(xf, circle.m_p);
    // Distance of the centre from the surface, positive on the fluid side.
    const float l = -(b2Dot(normal, p) - offset);
    // Leaving here for a dry circle also keeps the division by the area further down away from an
    // area of 0.
    if (l < -r + kEps) return 0.0f;
    if (l > r) {
        *c = p;
        return (r * kPi) * r;
    }
    const float r2 = r * r;
    const float l2 = l * l;
    const float ratio = l / r;
    const float rest = r2 - l2;
    const float chord = std::sqrt(rest) * l;
    // Area of the circle segment on the fluid side. With r = 1 and the centre on the surface it is
    // pi / 2, about 1.571.
    const float area = static_cast<float>(r2 * (std::asin(static_cast<double>(ratio)) + kHalfPi) + chord);
    // Signed shift of the centroid along the normal; negative, so it points into the fluid. The
    // half circle above gives -0.667 / 1.571, about -0.424.
    const float com = static_cast<float>(std::pow(static_cast<double>(rest), 1.5) * kMinusTwoThirds / area);
    *c = b2Vec2(p.x + normal.x * com, p.y + normal.y * com);
    return area;
}

float LH_b2BuoyancyController::edgeArea(const b2EdgeShape& edge, const b2Vec2& normal, float offset,
                                        const b2Transform& xf, b2Vec2* c) const
{
    // An edge has no area of its own, so the triangle between its wet part and this point on the
    // surface is taken instead.
    const b2Vec2 q0 = offset * normal;
    b2Vec2 q1 = b2Mul(xf, edge.m_vertex1);
    b2Vec2 q2 = b2Mul(xf, edge.m_vertex2);
    const float d1 = b2Dot(normal, q1) - offset;
    const float d2 = b2Dot(normal, q2) - offset;
    // The point where the edge meets the surface. Distances 1 and -3 weight the ends 0.75 and
    // 0.25, which gives distance 0. It is called only when the ends lie on different sides, so the
    // divisor is not 0.
    const auto crossing = [&] { return (-d2 / (d1 - d2)) * q1 + (d1 / (d1 - d2)) * q2; };
    if (d1 > 0.0f) {
        if (d2 > 0.0f) return 0.0f;
        q1 = crossing();
    } else if (d2 > 0.0f) {
        q2 = crossing();
    }
    *c = kOneThird * (q0 + q1 + q2);
    return 0.5f * b2Cross(q1 - q0, q2 - q0);
}

float LH_b2BuoyancyController::polygonArea(const b2PolygonShape& polygon, const b2Vec2& normal, float offset,
                                           const b2Transform& xf, b2Vec2* c) const
{
    // The surface is moved into the body's frame, which spares transforming each vertex; only the
    // resulting centroid is moved back to the world.
    const b2Vec2 localNormal = b2MulT(xf.q, normal);
    const float localOffset = offset - b2Dot(normal, xf.p);
    const int n = polygon.m_count;
    const b2Vec2* v = polygon.m_vertices;
    float depth[b2_maxPolygonVertices];
    bool submerged[b2_maxPolygonVertices];
    // Each index names the vertex at the start of a crossing edge: the last dry one before the
    // fluid, and the last wet one before leaving it.
    int into = -1;
    int out = -1;
    int dives = 0;
    for (int i = 0; i < n; ++i) {
        depth[i] = b2Dot(localNormal, v[i]) - localOffset;
        // A vertex on the surface counts as dry. The two ends of a crossing edge therefore never
        // have equal depths, and the interpolation below cannot divide by 0.
        submerged[i] = depth[i] < -kEps;
        if (i == 0) continue;
        if (submerged[i] && !submerged[i - 1]) {
            into = i - 1;
            ++dives;
        } else if (!submerged[i] && submerged[i - 1]) {
            out = i - 1;
            ++dives;
        }
    }
    // Without a crossing all vertices lie on the same side, so the last one answers for the whole
    // polygon.
    if (dives == 0) {
        if (!submerged[n - 1]) return 0.0f;
        b2MassData mass;
        // With density 1 the mass equals the area.
        polygon.ComputeMass(&mass, 1.0f);
        *c = b2Mul(xf, mass.center);
        return mass.mass;
    }
    // The loop does not look at the closing edge from the last vertex to the first, so a single
    // crossing means that the other one is there. Wet, wet, dry, dry gives out = 1 and then into =
    // 3.
    if (dives == 1) {
        if (into == -1)
            into = n - 1;
        else
            out = n - 1;
    }
    const int into2 = (into + 1) % n;
    const int out2 = (out + 1) % n;
    // Fraction of the way along the edge at which the depth is 0: from 1 to -3 it is -1 / -4 =
    // 0.25.
    const float intoLambda = (0.0f - depth[into]) / (depth[into2] - depth[into]);
    const float outLambda = (0.0f - depth[out]) / (depth[out2] - depth[out]);
    const b2Vec2 intoVec(v[into].x * (1.0f - intoLambda) + v[into2].x * intoLambda,
                         v[into].y * (1.0f - intoLambda) + v[into2].y * intoLambda);
    const b2Vec2 outVec(v[out].x * (1.0f - outLambda) + v[out2].x * outLambda,
                        v[out].y * (1.0f - outLambda) + v[out2].y * outLambda);
    float area = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    b2Vec2 p2 = v[into2];
    int i = into2;
    // Fans triangles out from the entry point over the wet vertices and ends at the exit point,
    // which takes the place of the first dry vertex.
    while (i != out2) {
        i = (i + 1) % n;
        const b2Vec2 p3 = i == out2 ? outVec : v[i];
        const float t = 0.5f * b2Cross(p2 - intoVec, p3 - intoVec);
        area += t;
        // Each triangle's centroid is weighted by its area; the sum is divided by the total area
        // after the loop.
        centre += (t * kOneThird) * (intoVec + p2 + p3);
        p2 = p3;
    }
    centre *= 1.0f / area;
    *c = b2Mul(xf, centre);
    return area;
}
