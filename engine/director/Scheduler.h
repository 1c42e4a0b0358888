#pragma once

#include "engine/director/TargetPauses.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

// Per-frame updates and timers of nodes. Timers are keyed by (target, key).
// - A timer fires at most once per tick, never during the call that schedules it: a delay or
//   interval of 0 means the next tick.
// - Asking for a one-shot (or any timer) whose key is pending keeps the first deadline.
// - Unscheduling, also from inside a callback, takes effect at once.
// - A target's timers stand still while it is off the stage or paused; the scheduler
//   does not hold a reference to it, so a node's destruction must unschedule it (Node does).
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->update(dt) every tick; lower priorities first, ties in order of request.
    void scheduleUpdate(Node* target, int priority = 0);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Fires after `delay` (or after the first `interval` when delay is 0), then every
    // `interval`, `repeat` more times (kRepeatForever: until unscheduled). A timer with this key
    // that is pending gets the new interval, repeat and callback but keeps its next deadline.
    void schedule(Node* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    // Fires once, `delay` seconds from now; asked again while pending, nothing changes.
    void scheduleOnce(Node* target, const std::string& key, Callback callback, float delay);
    void unschedule(const Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Timers and the update of the target.
    void unscheduleAll(const Node* target);
    // Every timer and update of every target; pauses are forgotten too.
    void unscheduleEverything();

    void pauseTarget(const Node* target) { pauses_.pause(target); }
    void resumeTarget(const Node* target) { pauses_.resume(target); }
    bool isTargetPaused(const Node* target) const { return pauses_.isPaused(target); }

    // One tick: updates first, then timers. Entries added during the tick wait for the next one.
    void update(float dt);

    std::size_t timerCount() const { return timers_.size(); }

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(const Node* target, const std::string& key) const;
    void removeTimer(std::size_t index);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    // Storage for update()'s copies, kept from one tick to the next.
    std::vector<std::shared_ptr<Timer>> timerScratch_;
    std::vector<std::shared_ptr<UpdateEntry>> updateScratch_;
    TargetPauses pauses_;
    unsigned long long requests_ = 0;
};

} // namespace eng
