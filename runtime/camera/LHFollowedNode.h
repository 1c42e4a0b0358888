#pragma once

#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeHandle.h"

#include <string>

namespace eng {
class Node;
}

// The node a camera or a parallax follows: named by id in its record and looked up on the game
// world of its owner's scene until found, then held by a handle, so that a node which has left
// its scene reads as gone.
class LHFollowedNode {
public:
    // Takes the id of the record's "followedNodeUUID", when it has one.
    void loadFromDictionary(const LHDictionary& record);
    // Null while none is known or found, and once the node has left its scene.
    eng::Node* get(eng::Node* owner);
    // Any engine node; null follows none.
    void follow(eng::Node* node);

private:
    std::string uuid_;
    LHNodeHandle handle_;
};
