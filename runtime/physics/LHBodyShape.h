#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/data/Value.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/physics/LHPhysicsRecord.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

class LHScene;
namespace eng {
class Node;
}

// A named group of fixtures on one body; it is the user data of each of its fixtures, so that
// contacts report its name and id. It owns no fixture memory: the fixtures belong to the body.
// Input geometry Box2D cannot take is skipped with a log line instead of making a fixture.
class LHBodyShape : public eng::Ref {
public:
    // One shape of a sprite frame's editor body: polygons under "points" (sheet pixels, y down)
    // or a circle from "radius" and "center".
    static LHBodyShape* createWithValueMap(const eng::ValueMap& record, b2Body* body, eng::Node* node,
                                           LHScene* scene, float sx, float sy);
    // A circle at the body origin, radius bodySize.width / 2 (metres, absolute).
    static LHBodyShape* createCircleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                                   eng::Node* node, LHScene* scene,
                                                   const eng::Size& bodySize);
    // A box centred on the body origin, bodySize in metres (absolute).
    static LHBodyShape* createRectangleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body,
                                                      eng::Node* node, LHScene* scene,
                                                      const eng::Size& bodySize);
    // Oval and traced shapes: a list of polygons of point texts, points relative to the node, y down.
    static LHBodyShape* createWithDictionary(const LHPhysicsRecord::Record& record,
                                             const eng::ValueVector& polygons, b2Body* body, eng::Node* node,
                                             LHScene* scene, float sx, float sy);
    // One triangle fixture per three points (node points, y up).
    static LHBodyShape* createWithDictionaryAndTriangles(const LHPhysicsRecord::Record& record,
                                                         const std::vector<eng::Vec2>& triangles,
                                                         b2Body* body, eng::Node* node, LHScene* scene,
                                                         float sx, float sy);
    // A boundary edge from `from` to `to` (game-world points) on a new static body at the
    // origin whose user data is `holder`, in the world of the holder's game-world node; a holder
    // with a physics protocol owns the body from then on.
    static LHBodyShape* createWithName(const std::string& name, const eng::Vec2& from, const eng::Vec2& to,
                                       eng::Node* holder, LHScene* scene);
    // A two-sided chain through the points (node points, y up), closed back to the first one.
    static LHBodyShape* createChainWithDictionaryAndPoints(const LHPhysicsRecord::Record& record,
                                                           const std::vector<eng::Vec2>& points, bool closed,
                                                           b2Body* body, eng::Node* node, LHScene* scene,
                                                           float sx, float sy);

    bool initWithValueMap(const eng::ValueMap& record, b2Body* body, eng::Node* node, LHScene* scene,
                          float sx, float sy);
    bool initCircleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body, eng::Node* node,
                                  LHScene* scene, const eng::Size& bodySize);
    bool initRectangleWithDictionary(const LHPhysicsRecord::Record& record, b2Body* body, eng::Node* node,
                                     LHScene* scene, const eng::Size& bodySize);
    bool initWithDictionary(const LHPhysicsRecord::Record& record, const eng::ValueVector& polygons,
                            b2Body* body, eng::Node* node, LHScene* scene, float sx, float sy);
    bool initWithDictionaryAndTriangles(const LHPhysicsRecord::Record& record,
                                        const std::vector<eng::Vec2>& triangles, b2Body* body,
                                        eng::Node* node, LHScene* scene, float sx, float sy);
    bool initWithName(const std::string& name, const eng::Vec2& from, const eng::Vec2& to, eng::Node* holder,
                      LHScene* scene);
    bool initChainWithDictionaryAndPoints(const LHPhysicsRecord::Record& record,
                                          const std::vector<eng::Vec2>& points, bool closed, b2Body* body,
                                          eng::Node* node, LHScene* scene, float sx, float sy);

    const std::string& getShapeName() const { return shapeName_; }
    int getShapeID() const { return shapeID_; }

    // The fixture's body shape; null for a null fixture or one made outside the runtime.
    static LHBodyShape* shapeForb2Fixture(b2Fixture* fixture);
    static bool isLHBodyShape(eng::Ref* object);
    // The polygon test: 3 to 8 points, counter-clockwise with an area of at least the float
    // epsilon, and three or more points at least 0.05 m apart.
    static bool LHValidateCentroid(const b2Vec2* points, int count);

private:
    void readNameAndID(const LHPhysicsRecord::Record& record);
    // True, with a log line, when a point lies beyond the world Box2D can simulate (NaN is not
    // beyond: the shape's own test refuses it).
    bool reachesBeyondWorld(eng::Node* node, const std::vector<b2Vec2>& points) const;
    // Makes one fixture of `shape` on `body` from the record's settings, reporting this shape.
    void createFixture(b2Body* body, eng::Node* node, const LHPhysicsRecord::Record& record,
                       const b2Shape& shape);
    // The record's settings with density, friction and restitution held within their bounds.
    void setupDefinition(b2FixtureDef& definition, b2Body* body, eng::Node* node,
                         const LHPhysicsRecord::Record& record);
    // The log line of a fixture not made; a full body is said once per shape, as is a bounded
    // density. A full body or world ends this shape's fixtures.
    void report(LHBox2dGeometry::FixtureOutcome outcome, b2Body* body, eng::Node* node);
    // One polygon of point texts (points, y down) scaled, reversed and tested; false when skipped.
    bool createPolygonFixture(b2Body* body, const LHPhysicsRecord::Record& record, eng::Node* node,
                              const eng::ValueVector& polygon, float sx, float sy, float pixelsPerPoint);

    std::string shapeName_;
    int shapeID_ = 0;
    bool bodyLimitReported_ = false;
    bool densityReported_ = false;
    bool full_ = false;
};

// Fills a fixture definition from a fixture record: density, friction, restitution, sensor,
// mask and category bits (low 16 bits); everything else keeps Box2D's defaults. The density is
// bounded to what Box2D can take; true when the record's was positive and had to be bounded.
bool LHSetupFixtureDef(b2FixtureDef& definition, const LHPhysicsRecord::Record& record);
