/*
 * Plays its parts back to back on one timeline. init gives each part a start offset in seconds,
 * and update turns the overall fraction into seconds and walks the parts in order. Parts whose end
 * is reached are finished before the first remaining one gets a fractional update. The flags in
 * each part, reset by startWithTarget, keep its start and stop to one per run.
 */
#include "engine/action/Sequence.h"

#include "engine/director/Clock.h"

namespace eng {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return createWith<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        parts_.push_back({action, total, false, false});
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Part& part : parts_) {
        part.started = false;
        part.finished = false;
    }
}

void Sequence::finishPart(Part& part)
{
    // A long step can pass over a part entirely; it still gets its start, final update and stop.
    if (!part.started) {
        part.action->startWithTarget(target_);
        part.started = true;
    }
    // Set before the update, which may stop the whole sequence: stop() then skips this part, and
    // it is stopped once, below.
    part.finished = true;
    part.action->update(1.0f);
    part.action->stop();
}

void Sequence::update(float t)
{
    const double now = t >= 1.0f ? getDuration() : t * static_cast<double>(getDuration());
    for (Part& part : parts_) {
        // A part (a CallFunc) may have stopped the whole sequence.
        if (!target_) return;
        if (part.finished) continue;
        const double end = part.start + part.action->getDuration();
        // t of 1 finishes what is left whatever the rounding of the float total.
        if (t >= 1.0f || now + Clock::kDeadlineSlack >= end) {
            finishPart(part);
            continue;
        }
        if (now < part.start) return;
        if (!part.started) {
            part.action->startWithTarget(target_);
            part.started = true;
        }
        // With parts of 1 s and 3 s, t = 0.5 gives now = 2: the first part is finished and the
        // second gets (2 - 1) / 3.
        part.action->update(static_cast<float>((now - part.start) / part.action->getDuration()));
        return;
    }
}

void Sequence::stop()
{
    for (Part& part : parts_) {
        if (part.started && !part.finished) {
            part.finished = true;
            part.action->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace eng
