#include "runtime/box2d/LHBox2dDestructionListener.h"

#include <algorithm>

void LHBox2dDestructionListener::addOwner(JointOwner* owner)
{
    if (owner && std::find(owners_.begin(), owners_.end(), owner) == owners_.end()) owners_.push_back(owner);
}

void LHBox2dDestructionListener::removeOwner(JointOwner* owner)
{
    std::erase(owners_, owner);
}

void LHBox2dDestructionListener::addWatcher(BodyWatcher* watcher)
{
    if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end())
        watchers_.push_back(watcher);
}

void LHBox2dDestructionListener::removeWatcher(BodyWatcher* watcher)
{
    std::erase(watchers_, watcher);
}

void LHBox2dDestructionListener::worldDestroyed()
{
    const std::vector<JointOwner*> owners = std::move(owners_);
    owners_.clear();
    for (JointOwner* owner : owners)
        owner->worldDestroyed();
    const std::vector<BodyWatcher*> watchers = std::move(watchers_);
    watchers_.clear();
    for (BodyWatcher* watcher : watchers)
        watcher->worldDestroyed();
}

void LHBox2dDestructionListener::bodyDestroyed(b2Body* body)
{
    // A copy: a watcher may unregister while it is told.
    const std::vector<BodyWatcher*> watchers = watchers_;
    for (BodyWatcher* watcher : watchers)
        if (std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end())
            watcher->bodyDestroyed(body);
}

void LHBox2dDestructionListener::SayGoodbye(b2Joint* joint)
{
    // A copy: an owner may unregister while it is told.
    const std::vector<JointOwner*> owners = owners_;
    for (JointOwner* owner : owners)
        if (std::find(owners_.begin(), owners_.end(), owner) != owners_.end())
            owner->jointDestroyedByWorld(joint);
}

// Fixtures go with their body; their body shapes are owned by the node's physics protocol.
void LHBox2dDestructionListener::SayGoodbye(b2Fixture*) {}
