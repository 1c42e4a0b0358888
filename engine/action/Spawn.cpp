/*
 * Drives its parts side by side from one clock. All are started together, and update turns the
 * overall fraction into seconds, then into each part's own fraction. A shorter part gets its final
 * update and stop at its own end, while the longer ones carry on until the spawn's end.
 */
#include "engine/action/Spawn.h"

#include "engine/director/Clock.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return createWith<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        parts_.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Part& part : parts_) {
        part.finished = false;
        part.action->startWithTarget(target);
    }
}

void Spawn::update(float t)
{
    const double now = t >= 1.0f ? getDuration() : t * static_cast<double>(getDuration());
    for (Part& part : parts_) {
        if (!target_) return; // stopped from inside a part
        if (part.finished) continue;
        const double duration = part.action->getDuration();
        const bool atEnd = t >= 1.0f || now + Clock::kDeadlineSlack >= duration;
        // With parts of 1 s and 4 s, t = 0.5 gives now = 2: the first gets 1 and is stopped, the
        // second gets 0.5.
        part.action->update(atEnd ? 1.0f : static_cast<float>(now / duration));
        // The flag is read again because the update may have stopped the spawn, and stop() has
        // then already stopped this part.
        if (atEnd && !part.finished) {
            part.finished = true;
            part.action->stop();
        }
    }
}

void Spawn::stop()
{
    for (Part& part : parts_) {
        if (!part.finished) {
            part.finished = true;
            part.action->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace eng
