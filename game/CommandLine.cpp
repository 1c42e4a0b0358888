/*
 * Turns the desktop program's argument list into an Options record or one error message. parse
 * walks the list once, and fail stores the message and supplies parse's false result. Both results
 * live in the object until the next parse resets them. After a failure the options still hold what
 * was read before the bad argument, so check the result first.
 */
#include "game/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <set>

namespace game {

namespace {

constexpr const char* kAssets = "--assets";
constexpr const char* kData = "--data";
constexpr const char* kHeadless = "--headless";
constexpr const char* kFrames = "--frames";
constexpr const char* kScript = "--script";
constexpr const char* kScreenshot = "--screenshot";
constexpr const char* kHelp = "--help";

// A whole decimal number from 1 to LONG_MAX, nothing around it.
bool parseFrameCount(const std::string& text, long& out)
{
    // strtol skips leading blanks and accepts a sign, so " 5" and "+5" are refused here.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // strtol reports overflow through errno and leaves it alone on success, so an older error must
    // be wiped first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // end points at the first character not read: "12x" stops at the x and fails.
    if (errno != 0 || *end != '\0' || value < 1) return false;
    out = value;
    return true;
}

} // namespace

bool CommandLine::fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

bool CommandLine::parse(const std::vector<std::string>& args)
{
    options_ = Options{};
    error_.clear();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --frames leaves both pointers null, which is how the code below knows to parse a number.
        bool* flag = nullptr;
        std::string* text = nullptr;
        if (arg == kHeadless)
            flag = &options_.headless;
        else if (arg == kHelp)
            flag = &options_.help;
        else if (arg == kAssets)
            text = &options_.assetDir;
        else if (arg == kData)
            text = &options_.dataDir;
        else if (arg == kScript)
            text = &options_.scriptFile;
        else if (arg == kScreenshot)
            text = &options_.screenshotFile;
        else if (arg != kFrames)
            return fail("unknown argument \"" + arg + "\"");

        // This covers switches too, so a repeated --headless fails.
        if (!seen.insert(arg).second) return fail(arg + " given twice");
        if (flag) {
            *flag = true;
            continue;
        }
        // The next argument is taken whatever it looks like: --data --help stores "--help" as the
        // folder. An empty one is refused, since "" in Options means not given.
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (text) {
            *text = value;
        } else if (!parseFrameCount(value, options_.frames)) {
            return fail(std::string(kFrames) + " needs a whole number of at least 1, not \"" + value + "\"");
        }
    }
    return true;
}

std::string CommandLine::usage(const std::string& program)
{
    return "Usage: " + program +
           " [options]\n"
           "  --assets DIR       game content folder (default: the bundled demo content)\n"
           "  --data DIR         folder of the stored progress\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames\n"
           "  --script FILE      timed touches, one per line (seconds, design points):\n"
           "                     \"TIME tap X Y\", or \"TIME drag X1 Y1 X2 Y2 SECONDS\" (one touch\n"
           "                     moved in steps from the first point to the second over SECONDS)\n"
           "  --screenshot FILE  write the last frame as a PNG file\n"
           "  --help             show this text\n";
}

} // namespace game
