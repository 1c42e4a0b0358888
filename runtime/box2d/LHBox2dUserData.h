#pragma once

#include <box2d/box2d.h>

class LHBodyShape;
namespace eng {
class Node;
} // namespace eng

// Box2D 2.4 keeps user data in a struct whose `pointer` field is the only part the library
// exports; every read and write of a body's, fixture's or joint's user data goes through here.
class LHBox2dUserData {
public:
    // The node a body stands for (the node with the body, or a boundary's holder), or null.
    static eng::Node* node(b2Body* body);
    static void setNode(b2Body* body, eng::Node* node);
    static void setNode(b2BodyDef& definition, eng::Node* node);

    // The body shape a fixture reports in contacts, or null. Only these calls write a
    // fixture's user data, so what they read is always a shape.
    static LHBodyShape* shape(b2Fixture* fixture);
    static void setShape(b2Fixture* fixture, LHBodyShape* shape);
    static void setShape(b2FixtureDef& definition, LHBodyShape* shape);

    // The joint node that owns a joint, or null.
    static eng::Node* node(b2Joint* joint);
    static void setNode(b2Joint* joint, eng::Node* node);
};
