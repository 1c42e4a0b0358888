/*
 * Resolves a followed node lazily: loading stores only an id, and get searches the owner's game
 * world on each call until that id is found.
 */
#include "runtime/camera/LHFollowedNode.h"

#include "runtime/camera/LHCameraRecordKeys.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"

void LHFollowedNode::loadFromDictionary(const LHDictionary& record)
{
    if (record.hasKey(LHCameraKey::kFollowedNodeUUID))
        uuid_ = record.stringForKey(LHCameraKey::kFollowedNodeUUID);
}

eng::Node* LHFollowedNode::get(eng::Node* owner)
{
    if (!handle_.get() && !uuid_.empty()) {
        LHScene* scene = LHScene::sceneOf(owner);
        LHGameWorldNode* gw = scene ? scene->getGameWorldNode() : nullptr;
        eng::Node* found = gw ? gw->getChildNodeWithUUID(uuid_) : nullptr;
        if (found) {
            handle_.reset(found);
            // Dropping the id ends the search, so get returns null once the found node has left
            // its scene.
            uuid_.clear();
        }
    }
    return handle_.get();
}

void LHFollowedNode::follow(eng::Node* node)
{
    handle_.reset(node);
}
