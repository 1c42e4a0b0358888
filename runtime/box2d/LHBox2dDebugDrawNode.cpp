/*
 * Creates the debug drawer on demand and ties its lifetime to the node it draws into.
 */
#include "runtime/box2d/LHBox2dDebugDrawNode.h"

#include "runtime/box2d/LHBox2dDebug.h"
#include "runtime/physics/LHPhysicsSettings.h"

LHBox2dDebugDrawNode* LHBox2dDebugDrawNode::create()
{
    return eng::createWith<LHBox2dDebugDrawNode>();
}

LHBox2dDebugDrawNode::LHBox2dDebugDrawNode() = default;
// Defined here because unique_ptr needs the complete LHBox2dDebug to delete it.
LHBox2dDebugDrawNode::~LHBox2dDebugDrawNode() = default;

LHBox2dDebug* LHBox2dDebugDrawNode::getDebug()
{
    if (!debug_) debug_ = std::make_unique<LHBox2dDebug>(LHPhysicsSettings::kPointsPerMeter, this);
    return debug_.get();
}
