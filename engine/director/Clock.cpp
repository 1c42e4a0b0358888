/*
 * Gives the time in seconds from the steady clock, or from a stored count that moves only by
 * advance().
 */
#include "engine/director/Clock.h"

#include <chrono>

namespace eng {

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

double Clock::realNow() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Clock::now() const
{
    return manual_ ? manualNow_ : realNow();
}

void Clock::setManual(bool manual)
{
    // Only the change from real to manual takes a snapshot; repeating setManual(true) keeps the
    // time already advanced.
    if (manual && !manual_) manualNow_ = realNow();
    manual_ = manual;
}

void Clock::advance(double seconds)
{
    if (manual_ && seconds > 0.0) manualNow_ += seconds;
}

void Clock::reset()
{
    manual_ = false;
    manualNow_ = 0.0;
}

} // namespace eng
