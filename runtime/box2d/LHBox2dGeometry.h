#pragma once

#include "runtime/util/LHLimits.h"

#include <box2d/box2d.h>
#include <vector>

// Checks and builds the shapes that Debian's Box2D 2.4.1 would abort on (its assertions are on):
// every shape the runtime makes is validated here first, and refused data is skipped by the caller.
class LHBox2dGeometry {
public:
    // Smallest width, height or diameter of a fixture that is not treated as zero, metres.
    static constexpr float kMinimumExtent = b2_linearSlop;

    // Why createFixture made no fixture, or Made.
    enum class FixtureOutcome { Made, BodyFull, WorldFull, NoRotationalInertia };

    // True when both coordinates are finite and within LHLimits::kMaximumCoordinate.
    static bool isWithinWorld(const b2Vec2& point);
    // True when a coordinate is farther than LHLimits::kMaximumCoordinate from 0 (NaN is not).
    static bool isBeyondWorld(const b2Vec2& point);
    // The density Box2D can take: NaN and negative values give 0, other values are held within
    // LHLimits::kMinimumDensity and kMaximumDensity.
    static float boundedDensity(float density);
    // Makes the fixture unless its body or world already holds the most fixtures allowed, or
    // unless its mass would leave a dynamic body without a positive rotational inertia (a
    // small fixture far from the body origin loses it to rounding, and Box2D aborts then).
    static FixtureOutcome createFixture(b2Body* body, const b2FixtureDef& definition);
    // The fixtures of `body`, or of every body of `world`: Box2D keeps no count.
    static int fixtureCount(const b2Body* body);
    static int fixtureCount(const b2World* world);

    // True when b2PolygonShape::Set accepts the points: 3 to 8 of them within the world, at least
    // three left after Box2D's welding of near points, a closed hull of three or more points with
    // a positive area.
    static bool isPolygonAcceptable(const b2Vec2* points, int count);
    // Sets `shape` from the points when acceptable; false (shape untouched) otherwise.
    static bool setPolygon(b2PolygonShape& shape, const b2Vec2* points, int count);
    // An axis-aligned box centred on the body origin from absolute half-extents (metres);
    // false when the box is narrower or lower than kMinimumExtent or reaches beyond the world.
    static bool setBox(b2PolygonShape& shape, float halfWidth, float halfHeight);
    // A circle of the absolute radius (metres) at `centre`; false when its diameter is below
    // kMinimumExtent or it reaches beyond the world.
    static bool setCircle(b2CircleShape& shape, float radius, const b2Vec2& centre);
    // A two-sided segment; false when its ends are closer than the linear slop or outside the world.
    static bool setTwoSidedEdge(b2EdgeShape& shape, const b2Vec2& from, const b2Vec2& to);

    // The chain points that survive Box2D's minimum vertex distance: each point within the world
    // is kept when it is farther than the linear slop from the last point kept; a closed chain
    // gets its first point again at the end when the last point kept is far enough from it.
    // At most LHLimits::kMaximumChainVertices points in all: the rest are dropped, and `capped`
    // (when given) tells whether any was.
    static std::vector<b2Vec2> chainPoints(const std::vector<b2Vec2>& points, bool closed,
                                           bool* capped = nullptr);
    // Box2D 2.4 chains collide on one side only; a chain fixture pair (the points and the same
    // points reversed) collides on both, as the scene files expect. `points` must come from
    // chainPoints and hold two or more points. Open chain ends behave as rounded caps, like the
    // two-sided chains of Box2D 2.3: the ghost vertex of an end lies behind its edge, so no
    // neighbouring edge is assumed there. Both fixtures or none are made, as createFixture allows.
    static FixtureOutcome createTwoSidedChain(b2Body* body, b2FixtureDef& definition,
                                              const std::vector<b2Vec2>& points);
    // Multiplies every vertex of a chain by (fx, fy) and renews the ends' ghost vertices; false,
    // with the chain unchanged, when a vertex would leave the world.
    static bool scaleChain(b2ChainShape& chain, float fx, float fy);
};
