#include "runtime/box2d/LHBox2dUserData.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace {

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

eng::Ref* LHBox2dUserData::object(b2Fixture* fixture)
{
    return fixture ? fromPointer<eng::Ref>(fixture->GetUserData().pointer) : nullptr;
}

void LHBox2dUserData::setObject(b2Fixture* fixture, eng::Ref* object)
{
    if (fixture) fixture->GetUserData().pointer = toPointer(object);
}

void LHBox2dUserData::setObject(b2FixtureDef& definition, eng::Ref* object)
{
    definition.userData.pointer = toPointer(object);
}

eng::Node* LHBox2dUserData::node(b2Joint* joint)
{
    return joint ? fromPointer<eng::Node>(joint->GetUserData().pointer) : nullptr;
}

void LHBox2dUserData::setNode(b2Joint* joint, eng::Node* node)
{
    if (joint) joint->GetUserData().pointer = toPointer(node);
}
