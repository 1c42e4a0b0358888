#pragma once

#include "tools/scenewriter/FixtureRecord.h"
#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/PolygonText.h"

#include <string>
#include <vector>

namespace sw {

// A node's "nodePhysics" record.
class BodyRecord {
public:
    enum class Type { Static = 0, Kinematic = 1, Dynamic = 2 };
    enum class Shape {
        Rectangle = 0,
        Circle = 1,
        Triangles = 2,
        Chain = 3,
        Polygons = 4,
        Traced = 5,
        EditorBody = 6
    };

    BodyRecord(Type type, Shape shape);
    // A dynamic body under full gravity that never sleeps.
    static BodyRecord dynamic(Shape shape);
    // A static body.
    static BodyRecord fixed(Shape shape);

    BodyRecord& fixture(const FixtureRecord& record);
    BodyRecord& gravityScale(double factor);
    BodyRecord& allowSleep(bool allowed);
    BodyRecord& fixedRotation(bool fixed);
    BodyRecord& bullet(bool on);
    BodyRecord& linearDamping(double damping);
    BodyRecord& angularDamping(double damping);
    BodyRecord& linearVelocity(Point metresPerSecond);
    BodyRecord& angularVelocity(double radiansPerSecond);
    // The polygons of shape kind 4, in points from the node's origin, y up.
    BodyRecord& polygons(const std::vector<Polygon>& yUp);
    // The key of shape kind 5's traced data in the scene's "tracedFixtures".
    BodyRecord& fixtureUuid(const std::string& uuid);
    BodyRecord& set(const std::string& key, PlistValue value);
    BodyRecord& remove(const std::string& key);

    const PlistValue& value() const { return record_; }

private:
    PlistValue record_;
};

} // namespace sw
