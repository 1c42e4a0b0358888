#pragma once

#include <string>
#include <vector>

namespace game {

// What the desktop program was asked to do.
struct Options {
    std::string assetDir;       // "" = the bundled demo content
    std::string dataDir;        // "" = the settings store's default folder
    bool headless = false;      // no window
    long frames = 0;            // stop after this many frames; 0 = run until closed
    std::string scriptFile;     // timed taps, "" = none
    std::string screenshotFile; // PNG of the last frame, "" = none
    bool help = false;
};

// Parses the program's arguments. Every option appears at most once; a value is the next
// argument. Anything else is a bad argument.
class CommandLine {
public:
    // `args` without the program name. False with error() set on a bad argument.
    bool parse(const std::vector<std::string>& args);
    const Options& options() const { return options_; }
    const std::string& error() const { return error_; }

    // The usage text, several lines ending in a newline.
    static std::string usage(const std::string& program);

private:
    bool fail(std::string message);

    Options options_;
    std::string error_;
};

} // namespace game
