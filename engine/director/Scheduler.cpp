/*
 * Keeps two lists, node updates sorted by priority and timers in the order they were added, and
 * runs both once per tick. The tick walks copies of the lists whose shared pointers keep each
 * entry alive, while callbacks change the real lists. A dead flag links the two: removal sets it
 * before erasing, so the copy skips an entry that is already gone. Targets are raw pointers, so
 * they must be unscheduled before they are destroyed.
 */
#include "engine/director/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/director/Clock.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

struct Scheduler::Timer {
    Node* target;
    std::string key;
    Callback callback;
    double interval;
    // Stored as 0 for a delay of 0 or less, with delayPending false, so the first deadline is then
    // the interval.
    double delay; // first deadline when > 0, else the interval
    bool delayPending;
    bool forever;
    // A repeat of 2 gives three firings: the count goes 2, 1, 0, and the firing that finds 0 is
    // the last.
    unsigned remaining; // firings after the next one
    double elapsed = 0.0;
    bool dead = false;

    double nextDeadline() const { return delayPending ? delay : interval; }
};

struct Scheduler::UpdateEntry {
    Node* target;
    int priority;
    unsigned long long order;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleEverything();
}

void Scheduler::scheduleUpdate(Node* target, int priority)
{
    if (!target) {
        log("Scheduler: update asked for a null target; ignored");
        return;
    }
    if (isUpdateScheduled(target)) return;
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, requests_++});
    // upper_bound lands after entries of equal priority, so ties keep request order. With
    // priorities 0, 0, 5 in the list, a new 0 goes in at index 2.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry,
                               [](const auto& a, const auto& b) { return a->priority < b->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target)
{
    auto it =
        std::find_if(updates_.begin(), updates_.end(), [&](const auto& e) { return e->target == target; });
    if (it == updates_.end()) return;
    (*it)->dead = true;
    updates_.erase(it);
}

bool Scheduler::isUpdateScheduled(const Node* target) const
{
    return std::any_of(updates_.begin(), updates_.end(), [&](const auto& e) { return e->target == target; });
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const
{
    for (const auto& timer : timers_) {
        if (timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay)
{
    if (!target || !callback) {
        log("Scheduler: timer \"%s\" without a target or callback; ignored", key.c_str());
        return;
    }
    const double safeInterval = interval > 0.0f ? interval : 0.0;
    // Delay and elapsed are left alone here. A delay still pending keeps its deadline, but once it
    // has passed, the new interval counts against the time already gathered.
    if (Timer* pending = findTimer(target, key)) {
        pending->callback = std::move(callback);
        pending->interval = safeInterval;
        pending->forever = repeat == kRepeatForever;
        pending->remaining = pending->forever ? 0 : repeat;
        return;
    }
    auto timer = std::make_shared<Timer>(
        Timer{target, key, std::move(callback), safeInterval, delay > 0.0f ? delay : 0.0, delay > 0.0f,
              repeat == kRepeatForever, repeat == kRepeatForever ? 0 : repeat});
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, Callback callback, float delay)
{
    if (findTimer(target, key)) return; // the first deadline stands
    schedule(target, key, std::move(callback), 0.0f, 0, delay);
}

void Scheduler::removeTimer(std::size_t index)
{
    timers_[index]->dead = true;
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Scheduler::unschedule(const Node* target, const std::string& key)
{
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]->target == target && timers_[i]->key == key) {
            removeTimer(i);
            return;
        }
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const
{
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(const Node* target)
{
    // Walks backwards because erasing shifts the later entries down, and a forward walk would skip
    // the one after each removal.
    for (std::size_t i = timers_.size(); i-- > 0;) {
        if (timers_[i]->target == target) removeTimer(i);
    }
    for (std::size_t i = updates_.size(); i-- > 0;) {
        if (updates_[i]->target == target) {
            updates_[i]->dead = true;
            updates_.erase(updates_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    pauses_.forget(target);
}

void Scheduler::unscheduleEverything()
{
    // Marked before the lists are cleared, since a tick in progress may still hold these entries
    // in its copies.
    for (auto& timer : timers_)
        timer->dead = true;
    for (auto& entry : updates_)
        entry->dead = true;
    timers_.clear();
    updates_.clear();
    pauses_.clear();
}

void Scheduler::update(float dt)
{
    // The tick walks copies, so that callbacks may schedule and unschedule. The copies reuse
    // the storage of the previous tick (an update nested in a callback finds none and makes its
    // own), so a frame allocates nothing here.
    std::vector<std::shared_ptr<UpdateEntry>> updates;
    std::vector<std::shared_ptr<Timer>> timers;
    updates.swap(updateScratch_);
    timers.swap(timerScratch_);
    updates.assign(updates_.begin(), updates_.end());
    timers.assign(timers_.begin(), timers_.end());

    for (const auto& entry : updates) {
        // The dead test must come first: an entry's target may already be destroyed, and
        // isPaused() reads the target.
        if (entry->dead || pauses_.isPaused(entry->target)) continue;
        entry->target->update(dt);
    }

    for (const auto& timer : timers) {
        // Paused timers gain no elapsed time, so they resume with the same time left.
        if (timer->dead || pauses_.isPaused(timer->target)) continue;
        timer->elapsed += dt;
        const double deadline = timer->nextDeadline();
        // The slack lets a timer fire when rounding leaves its sum just short of the deadline,
        // instead of a whole tick late.
        if (timer->elapsed + Clock::kDeadlineSlack < deadline) continue;

        // Taken before the carry, so the callback gets the full time since the last firing plus
        // any carried part. With interval 0.5 and a tick of 1.2 it gets 1.2; 0.7 is left over, 0.5
        // is kept, and the next tick fires again.
        const float fired = static_cast<float>(timer->elapsed);
        // Carry the overshoot, but never more than one interval, so a long frame fires once.
        timer->elapsed = std::min(std::max(timer->elapsed - deadline, 0.0), timer->interval);
        timer->delayPending = false;
        const bool last = !timer->forever && timer->remaining == 0;
        if (last) {
            // Gone before the call, so the callback may schedule the same key afresh.
            Callback callback = std::move(timer->callback);
            // The key passed here lives inside the timer itself; the tick's copy keeps it valid
            // while timers_ lets go of its own.
            unschedule(timer->target, timer->key);
            callback(fired);
        } else {
            // Counted down before the call, so a callback that reschedules its own key sets a
            // fresh count that nothing reduces afterwards.
            if (!timer->forever) --timer->remaining;
            Callback callback = timer->callback; // the callback may unschedule or replace itself
            callback(fired);
        }
    }

    // Drop the references now, so that removed entries go at once, and keep the storage.
    updates.clear();
    timers.clear();
    updateScratch_.swap(updates);
    timerScratch_.swap(timers);
}

} // namespace eng
