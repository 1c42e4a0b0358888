/*
 * Stores node and shape pointers as the integer Box2D 2.4 keeps for user data, and turns them back
 * into typed pointers. The overloads for bodies, fixtures and joints accept null: readers give
 * null and writers do nothing. The overloads for definitions set the pointer before Box2D makes
 * the object.
 */
#include "runtime/box2d/LHBox2dUserData.h"

#include "engine/scene/Node.h"

#include <cstdint>

namespace {

// Unchecked: T must be the type toPointer was given. Every setter takes the pointer as that type,
// so a derived node is converted before it becomes an integer.
template <class T> T* fromPointer(std::uintptr_t pointer)
{
    return reinterpret_cast<T*>(pointer);
}

template <class T> std::uintptr_t toPointer(T* object)
{
    return reinterpret_cast<std::uintptr_t>(object);
}

} // namespace

eng::Node* LHBox2dUserData::node(b2Body* body)
{
    return body ? fromPointer<eng::Node>(body->GetUserData().pointer) : nullptr;
}

void LHBox2dUserData::setNode(b2Body* body, eng::Node* node)
{
    if (body) body->GetUserData().pointer = toPointer(node);
}

void LHBox2dUserData::setNode(b2BodyDef& definition, eng::Node* node)
{
    definition.userData.pointer = toPointer(node);
}

LHBodyShape* LHBox2dUserData::shape(b2Fixture* fixture)
{
    return fixture ? fromPointer<LHBodyShape>(fixture->GetUserData().pointer) : nullptr;
}

void LHBox2dUserData::setShape(b2Fixture* fixture, LHBodyShape* shape)
{
    if (fixture) fixture->GetUserData().pointer = toPointer(shape);
}

void LHBox2dUserData::setShape(b2FixtureDef& definition, LHBodyShape* shape)
{
    definition.userData.pointer = toPointer(shape);
}

eng::Node* LHBox2dUserData::node(b2Joint* joint)
{
    return joint ? fromPointer<eng::Node>(joint->GetUserData().pointer) : nullptr;
}

void LHBox2dUserData::setNode(b2Joint* joint, eng::Node* node)
{
    if (joint) joint->GetUserData().pointer = toPointer(node);
}
