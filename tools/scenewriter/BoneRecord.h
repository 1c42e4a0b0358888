#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

// One connection of a bone to a node of its skeleton's container. Readers replace both deltas
// with the placement they measure when the connection is first resolved.
struct BoneConnection {
    std::string nodeName;
    double angleDelta = 0.0;
    std::optional<Point> positionDelta = Point{}; // none: the record has no "positionDelta"
};

// Records of skeletons: bones ("LHBone") and the container of their nodes ("LHBoneNodes").
class BoneRecord {
public:
    static NodeRecord bone(const std::string& name, bool rigid = false,
                           const std::vector<BoneConnection>& connections = {});
    static NodeRecord boneNodes(const std::string& name);
};

} // namespace sw
