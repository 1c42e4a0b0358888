/*
 * Builds the node records of a skeleton as plain NodeRecord values, with no state kept between
 * calls. Each connection becomes one dict in a list that is stored on the bone.
 */
#include "tools/scenewriter/BoneRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

NodeRecord BoneRecord::bone(const std::string& name, bool rigid,
                            const std::vector<BoneConnection>& connections)
{
    PlistValue list = PlistValue::array();
    for (const BoneConnection& c : connections) {
        PlistValue entry = PlistValue::dict();
        entry.set(key::kConnectionNodeName, c.nodeName);
        entry.set(key::kAngleDelta, PlistValue::real(c.angleDelta));
        // An empty optional leaves the key out altogether, whereas the default Point{} writes a
        // zero delta.
        if (c.positionDelta) entry.set(key::kPositionDelta, PlistValue::string(pointText(*c.positionDelta)));
        list.add(std::move(entry));
    }
    // Both angle limits are written as 0; a caller wanting others sets them on the returned
    // record.
    return NodeRecord::ofType(nodetype::kBone)
        .name(name)
        .set(key::kMaxAngle, PlistValue::real(0))
        .set(key::kMinAngle, PlistValue::real(0))
        .set(key::kRigid, PlistValue::boolean(rigid))
        .set(key::kConnections, std::move(list));
}

NodeRecord BoneRecord::boneNodes(const std::string& name)
{
    return NodeRecord::ofType(nodetype::kBoneNodes).name(name);
}

} // namespace sw
