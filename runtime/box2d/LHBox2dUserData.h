#pragma once

#include <box2d/box2d.h>

namespace eng {
class Node;
class Ref;
} // namespace eng

// Box2D 2.4 keeps user data in a struct whose `pointer` field is the only part the library
// exports; every read and write of a body's, fixture's or joint's user data goes through here.
class LHBox2dUserData {
public:
    // The node a body stands for (the node with the body, or a boundary's holder), or null.
    static eng::Node* node(b2Body* body);
    static void setNode(b2Body* body, eng::Node* node);
    static void setNode(b2BodyDef& definition, eng::Node* node);

    // The object a fixture reports in contacts (its body shape), or null.
    static eng::Ref* object(b2Fixture* fixture);
    static void setObject(b2Fixture* fixture, eng::Ref* object);
    static void setObject(b2FixtureDef& definition, eng::Ref* object);

    // The joint node that owns a joint, or null.
    static eng::Node* node(b2Joint* joint);
    static void setNode(b2Joint* joint, eng::Node* node);
};
