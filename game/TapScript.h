#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// Timed taps for automated runs. Text form: one "TIME tap X Y" per line, TIME in seconds from
// the start (0 or more), X and Y in the 768 x 1024 design space; blank lines are skipped.
class TapScript {
public:
    struct Tap {
        double time = 0.0; // seconds
        eng::Vec2 point;   // design-space points
    };

    // False with error() naming the source and the line number of the first bad line.
    bool parse(const std::string& text, const std::string& sourceName);
    // Reads and parses a file; an unreadable file is an error too.
    bool load(const std::string& path);
    const std::string& error() const { return error_; }

    // Taps in time order (equal times keep their line order).
    const std::vector<Tap>& taps() const { return taps_; }
    // The taps due at `now` that were not handed out yet, in order.
    std::vector<Tap> takeDue(double now);

private:
    std::vector<Tap> taps_;
    std::size_t next_ = 0;
    std::string error_;
};

} // namespace game
