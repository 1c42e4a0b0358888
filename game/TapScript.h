#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/EventTouch.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// Timed touches for automated runs. Text form, one per line, TIME in seconds from the start (0
// or more), points in the 768 x 1024 design space; blank lines are skipped:
//   "TIME tap X Y"                      a touch that begins and ends at once;
//   "TIME drag X1 Y1 X2 Y2 SECONDS"     one touch from (X1, Y1) moved in steps to (X2, Y2), where
//                                       it ends SECONDS later (0 or more).
class TapScript {
public:
    struct Line {
        double time = 0.0; // seconds
        eng::Vec2 from;    // design-space points
        eng::Vec2 to;      // equal to `from` for a tap
        double seconds = 0.0;
        bool drag = false;
    };
    struct Touch {
        eng::TouchPhase phase = eng::TouchPhase::Began;
        int id = 0;      // one per line, so a tap during a drag is a touch of its own
        eng::Vec2 point; // design-space points
    };

    // False with error() naming the source and the line number of the first bad line.
    bool parse(const std::string& text, const std::string& sourceName);
    // Reads and parses a file; an unreadable file is an error too.
    bool load(const std::string& path);
    const std::string& error() const { return error_; }

    // Lines in time order (equal times keep their line order).
    const std::vector<Line>& lines() const { return lines_; }
    // The touches due at `now`, in order: lines whose time has come begin (a tap also ends);
    // each drag under way moves to where it is at `now`, and ends once its time is up. Each
    // call is one step of the drags.
    std::vector<Touch> takeDue(double now);

private:
    void clear();

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::vector<std::size_t> dragging_; // lines whose touch has begun and not ended
    std::string error_;
};

} // namespace game
