#include "game/TapScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace {

constexpr const char* kTapWord = "tap";
constexpr const char* kLineForm = "\"TIME tap X Y\"";

// A finite number that fills the whole word.
bool readNumber(const std::string& word, double& out)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value) || !in.eof() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

} // namespace

bool TapScript::parse(const std::string& text, const std::string& sourceName)
{
    taps_.clear();
    next_ = 0;
    error_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty()) continue;

        Tap tap;
        double x = 0.0;
        double y = 0.0;
        const bool ok = w.size() == 4 && readNumber(w[0], tap.time) && tap.time >= 0.0 && w[1] == kTapWord &&
                        readNumber(w[2], x) && readNumber(w[3], y);
        if (!ok) {
            error_ = sourceName + ":" + std::to_string(number) + ": expected " + kLineForm +
                     " with TIME at least 0, got \"" + line + "\"";
            taps_.clear();
            return false;
        }
        tap.point = eng::Vec2(static_cast<float>(x), static_cast<float>(y));
        taps_.push_back(tap);
    }
    std::stable_sort(taps_.begin(), taps_.end(), [](const Tap& a, const Tap& b) { return a.time < b.time; });
    return true;
}

bool TapScript::load(const std::string& path)
{
    std::error_code ec;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, ec)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        taps_.clear();
        next_ = 0;
        error_ = path + ": cannot read the tap script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

std::vector<TapScript::Tap> TapScript::takeDue(double now)
{
    std::vector<Tap> due;
    while (next_ < taps_.size() && taps_[next_].time <= now)
        due.push_back(taps_[next_++]);
    return due;
}

} // namespace game
