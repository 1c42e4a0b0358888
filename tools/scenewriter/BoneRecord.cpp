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
        entry.set(key::nodeName, c.nodeName);
        entry.set(key::angleDelta, PlistValue::real(c.angleDelta));
        if (c.positionDelta) entry.set(key::positionDelta, PlistValue::string(pointText(*c.positionDelta)));
        list.add(std::move(entry));
    }
    return NodeRecord::ofType(nodetype::bone)
        .name(name)
        .set(key::maxAngle, PlistValue::real(0))
        .set(key::minAngle, PlistValue::real(0))
        .set(key::rigid, PlistValue::boolean(rigid))
        .set(key::connections, std::move(list));
}

NodeRecord BoneRecord::boneNodes(const std::string& name)
{
    return NodeRecord::ofType(nodetype::boneNodes).name(name);
}

} // namespace sw
