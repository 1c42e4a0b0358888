/*
 * Reads a script of timed touches and plays it back step by step. parse turns each line into a
 * record and sorts the records by time; takeDue then moves a cursor through them and keeps a list
 * of the drags still under way. A record's index in the sorted list serves as its touch id, so the
 * list must not change during playback. Callers should pass times that do not go backwards.
 */
#include "game/TapScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace {

constexpr const char* kTapWord = "tap";
constexpr const char* kDragWord = "drag";
constexpr const char* kLineForms = "\"TIME tap X Y\" or \"TIME drag X1 Y1 X2 Y2 SECONDS\"";

// A finite number that fills the whole word.
bool readNumber(const std::string& word, double& out)
{
    // The classic locale fixes the decimal point whatever the program's locale. Reading "12"
    // reaches the end of the word and sets eof, while "12x" and "1,5" stop early and are refused.
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value) || !in.eof() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool readPoint(const std::string& x, const std::string& y, eng::Vec2& out)
{
    double px = 0.0;
    double py = 0.0;
    if (!readNumber(x, px) || !readNumber(y, py)) return false;
    out = eng::Vec2(static_cast<float>(px), static_cast<float>(py));
    return true;
}

// May leave the record half filled on failure; parse then drops it.
bool readLine(const std::vector<std::string>& w, TapScript::Line& line)
{
    if (w.size() < 2 || !readNumber(w[0], line.time) || line.time < 0.0) return false;
    if (w[1] == kTapWord) {
        if (w.size() != 4 || !readPoint(w[2], w[3], line.from)) return false;
        line.to = line.from;
        return true;
    }
    line.drag = true;
    return w[1] == kDragWord && w.size() == 7 && readPoint(w[2], w[3], line.from) &&
           readPoint(w[4], w[5], line.to) && readNumber(w[6], line.seconds) && line.seconds >= 0.0;
}

} // namespace

void TapScript::clear()
{
    lines_.clear();
    next_ = 0;
    dragging_.clear();
    error_.clear();
}

bool TapScript::parse(const std::string& text, const std::string& sourceName)
{
    clear();
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Blank lines count too, so the number matches what an editor shows.
        ++number;
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty()) continue;

        Line line;
        if (!readLine(w, line)) {
            // Drops the good lines read so far. It must come before the message is set, because
            // clear empties error_ as well.
            clear();
            error_ = sourceName + ":" + std::to_string(number) + ": expected " + kLineForms +
                     " with TIME and SECONDS at least 0, got \"" + raw + "\"";
            return false;
        }
        lines_.push_back(line);
    }
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    return true;
}

bool TapScript::load(const std::string& path)
{
    std::error_code ec;
    std::ifstream file;
    // Opening a directory can succeed on some platforms, hence the check for a regular file.
    // Binary mode keeps any carriage returns, which the word splitting treats as blanks.
    if (std::filesystem::is_regular_file(path, ec)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        clear();
        error_ = path + ": cannot read the tap script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

std::vector<TapScript::Touch> TapScript::takeDue(double now)
{
    std::vector<Touch> due;
    // Drags already under way step first, so a drag that begins now is not also moved now.
    std::vector<std::size_t> still;
    for (std::size_t index : dragging_) {
        const Line& line = lines_[index];
        const int id = static_cast<int>(index);
        // A drag from x 100 to x 300 that starts at 1 s and lasts 2 s is half done at 2 s, giving
        // x 200. A length of 0 counts as done, which avoids dividing by zero.
        const double done = line.seconds > 0.0 ? (now - line.time) / line.seconds : 1.0;
        if (done >= 1.0) {
            // The last move lands exactly on the end point, however late this step comes.
            due.push_back({eng::TouchPhase::Moved, id, line.to});
            due.push_back({eng::TouchPhase::Ended, id, line.to});
            continue;
        }
        const float k = static_cast<float>(done);
        due.push_back({eng::TouchPhase::Moved, id, line.from + (line.to - line.from) * k});
        still.push_back(index);
    }
    dragging_ = std::move(still);

    // The cursor never goes back, so each line begins once. A drag that begins here ends in a
    // later call at the earliest, even with a length of 0.
    for (; next_ < lines_.size() && lines_[next_].time <= now; ++next_) {
        const Line& line = lines_[next_];
        const int id = static_cast<int>(next_);
        due.push_back({eng::TouchPhase::Began, id, line.from});
        if (line.drag) {
            dragging_.push_back(next_);
        } else {
            due.push_back({eng::TouchPhase::Ended, id, line.from});
        }
    }
    return due;
}

} // namespace game
