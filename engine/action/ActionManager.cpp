/*
 * Keeps running actions in one list of entries, each holding a reference to its action and its
 * target. Adding starts an action at once, and update steps the entries in order. Removal marks
 * the entry and stops its action, while compact later erases marked entries and drops their
 * references. The updating_ counter holds compact back until the outermost update has finished, so
 * indexes stay valid during the walk.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <functional>

namespace eng {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("ActionManager: an action needs both an action and a target; ignored");
        return;
    }
    // Entries marked as removed do not count, so an action removed during an update can be added
    // again in that same update; each entry holds its own reference.
    const bool running = std::any_of(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.action == action && !e.removed; });
    if (running) {
        log("ActionManager: the action is running already; ignored");
        return;
    }
    action->retain();
    target->retain();
    entries_.push_back({action, target, false});
    if (paused) pauses_.pause(target);
    action->startWithTarget(target);
}

void ActionManager::discard(std::size_t index)
{
    Entry& entry = entries_[index];
    if (entry.removed) return;
    // Marked before stopping, so that a removal made from within stop finds the entry already
    // handled and does not stop it twice.
    entry.removed = true;
    entry.action->stop();
}

void ActionManager::compact()
{
    const auto removed = [](const Entry& e) { return e.removed; };
    // The usual tick removes nothing: spare it the partition and its buffers.
    if (updating_ > 0 || std::none_of(entries_.begin(), entries_.end(), removed)) return;
    // The entries move to a local list first, so entries_ is consistent again before a release can
    // run a destructor that calls back into the manager.
    std::vector<Entry> gone;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), std::not_fn(removed));
    gone.assign(keep, entries_.end());
    entries_.erase(keep, entries_.end());
    for (Entry& entry : gone) {
        entry.action->release();
        // Later, not now: the target may be inside one of its own calls (stopAllActions).
        entry.target->autorelease();
    }
}

void ActionManager::removeAction(Action* action)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].action == action && !entries_[i].removed) {
            discard(i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target) discard(i);
    }
    pauses_.forget(target);
    compact();
}

void ActionManager::removeAllActions()
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        discard(i);
    pauses_.clear();
    compact();
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target && !e.removed; }));
}

std::size_t ActionManager::numberOfRunningActions() const
{
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update(float dt)
{
    ++updating_;
    const std::size_t count = entries_.size(); // actions added meanwhile start next tick
    for (std::size_t i = 0; i < count; ++i) {
        // Pauses are looked up per entry, so an action that pauses a target also holds back that
        // target's later entries in this tick.
        if (entries_[i].removed || pauses_.isPaused(entries_[i].target)) continue;
        // Entries are reached by index and the pointer is copied, because a step may add actions
        // and make the vector reallocate.
        Action* action = entries_[i].action;
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) discard(i);
    }
    --updating_;
    compact();
}

} // namespace eng
