/*
 * Maps the text of a node type to the function that creates the node and to the pass in which it
 * loads. The table is filled when the single instance is first asked for; the child loading in
 * LHNodeProtocol then looks rows up and calls their creators. Registering a known type replaces
 * its row, and a reset restores the built-in table.
 */
#include "runtime/nodes/LHNodeFactory.h"

#include "runtime/bones/LHBone.h"
#include "runtime/bones/LHBoneNodes.h"
#include "runtime/camera/LHCamera.h"
#include "runtime/camera/LHParallax.h"
#include "runtime/camera/LHParallaxLayer.h"
#include "runtime/joints/LHDistanceJointNode.h"
#include "runtime/joints/LHGearJointNode.h"
#include "runtime/joints/LHPrismaticJointNode.h"
#include "runtime/joints/LHPulleyJointNode.h"
#include "runtime/joints/LHRevoluteJointNode.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/joints/LHWeldJointNode.h"
#include "runtime/joints/LHWheelJointNode.h"
#include "runtime/nodes/LHAsset.h"
#include "runtime/nodes/LHBezier.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHShape.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHBackUINode.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHGravityArea.h"
#include "runtime/physics/LHUINode.h"
#include "runtime/water/LHWater.h"

namespace {

// Wraps the static nodeWithDictionary of Kind in the common creator shape. Its result must convert
// to eng::Node*, so an unsuitable kind fails at compile time.
template <class Kind> LHNodeCreator creatorOf()
{
    return [](LHDictionary record, eng::Node* parent) -> eng::Node* {
        return Kind::nodeWithDictionary(record, parent);
    };
}

} // namespace

LHNodeFactory& LHNodeFactory::instance()
{
    // Built on the first call, so the table does not depend on the order in which static objects
    // of other source files are set up.
    static LHNodeFactory factory;
    return factory;
}

LHNodeFactory::LHNodeFactory()
{
    registerRuntimeKinds();
}

// One row per node kind the runtime has; a kind that lands adds its row here.
void LHNodeFactory::registerRuntimeKinds()
{
    // Rows without a third argument load at once: the creator's node goes straight back to the
    // caller.
    registerType(LHNodeType::kGameWorldNode, creatorOf<LHGameWorldNode>());
    registerType(LHNodeType::kBackUINode, creatorOf<LHBackUINode>());
    registerType(LHNodeType::kUINode, creatorOf<LHUINode>());
    registerType(LHNodeType::kSprite, creatorOf<LHSprite>());
    registerType(LHNodeType::kNode, creatorOf<LHNode>());
    registerType(LHNodeType::kBezier, creatorOf<LHBezier>());
    registerType(LHNodeType::kTexturedShape, creatorOf<LHShape>());
    registerType(LHNodeType::kAsset, creatorOf<LHAsset>());
    registerType(LHNodeType::kAreaGravity, creatorOf<LHGravityArea>());
    registerType(LHNodeType::kWaves, creatorOf<LHWater>());
    registerType(LHNodeType::kCamera, creatorOf<LHCamera>());
    registerType(LHNodeType::kParallax, creatorOf<LHParallax>());
    registerType(LHNodeType::kParallaxLayer, creatorOf<LHParallaxLayer>());
    // Joints wait until the nodes they join exist.
    registerType(LHNodeType::kDistanceJoint, creatorOf<LHDistanceJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kRevoluteJoint, creatorOf<LHRevoluteJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kPrismaticJoint, creatorOf<LHPrismaticJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kWheelJoint, creatorOf<LHWheelJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kWeldJoint, creatorOf<LHWeldJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kPulleyJoint, creatorOf<LHPulleyJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kGearJoint, creatorOf<LHGearJointNode>(), LHLoading::Late);
    registerType(LHNodeType::kRopeJoint, creatorOf<LHRopeJointNode>(), LHLoading::Late);
    // Bones load at once although they stand after the joints; the order of the rows has no
    // effect.
    registerType(LHNodeType::kBone, creatorOf<LHBone>());
    registerType(LHNodeType::kBoneNodes, creatorOf<LHBoneNodes>());
}

void LHNodeFactory::registerType(const std::string& nodeType, LHNodeCreator creator, LHLoading loading)
{
    // Assigning through the key covers both a new and a known type; a pointer got earlier from
    // find() then shows the new row.
    rows_[nodeType] = Row{std::move(creator), loading};
}

const LHNodeFactory::Row* LHNodeFactory::find(const std::string& nodeType) const
{
    // Avoids operator[], which would add an empty row for an unknown type.
    const auto it = rows_.find(nodeType);
    return it == rows_.end() ? nullptr : &it->second;
}

void LHNodeFactory::reset()
{
    // The rows are destroyed here, so pointers from find() must not be kept across a reset.
    rows_.clear();
    registerRuntimeKinds();
}
