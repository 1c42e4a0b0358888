#pragma once

namespace eng {

// The one time source of the engine. Real time by default; tests switch it to manual and
// move it forward by hand, so that measured frame deltas are exact.
class Clock {
public:
    // Summed float frame deltas land a hair below round deadlines (60 x 1/60 s); a sum this
    // close to a deadline counts as having reached it.
    static constexpr double kDeadlineSlack = 1e-6;

    static Clock& instance();

    // Seconds since an arbitrary start; never goes backwards.
    double now() const;
    // A manual clock stands still until advance() moves it; it starts where the real one was.
    void setManual(bool manual);
    bool isManual() const { return manual_; }
    // Moves a manual clock forward; ignored for the real clock and for negative amounts.
    void advance(double seconds);
    // Back to the real clock.
    void reset();

private:
    Clock() = default;
    double realNow() const;

    bool manual_ = false;
    double manualNow_ = 0.0;
};

} // namespace eng
