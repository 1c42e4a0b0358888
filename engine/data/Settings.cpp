#include "engine/data/Settings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.txt";
constexpr const char* kAppFolder = "ballnet";
constexpr std::string_view kHeader = "ballnet-settings 1";
constexpr std::string_view kBoolTag = "bool ";
constexpr std::string_view kIntTag = "int ";
constexpr std::string_view kEndTag = "end ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEndSlips = " \t\r";
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kCorruptSuffix = ".corrupt";
// Copies of unreadable files kept side by side: "<file>.corrupt", "<file>.corrupt.2", ...
constexpr int kMostCorruptCopies = 1000;

constexpr const char* kCorruptWarning = "Settings: %s is corrupt or unreadable (%s); using defaults";
constexpr const char* kWriteFailure = "Settings: cannot write %s: %s";
constexpr const char* kKeepFailure = "Settings: cannot keep a copy of %s (%s); leaving it as it is";
constexpr const char* kBadKeyWarning =
    "Settings: refusing an empty key, or one holding a line break or ending in a space or tab";

std::string defaultDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG asks to ignore a relative value.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / kAppFolder).string();
    const char* home = std::getenv("HOME");
    if (home && home[0]) return (fs::path(home) / ".local" / "share" / kAppFolder).string();
    return kAppFolder;
}

bool parseInt(std::string_view text, int& out)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

struct Line {
    std::size_t number; // from 1, counting blank lines
    std::string_view text;
};

// The lines that hold something, without what an editor may add: a byte-order mark, CR
// before the line feed, spaces or tabs at the end, blank lines.
std::vector<Line> contentLines(std::string_view text)
{
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        const std::size_t last = line.find_last_not_of(kLineEndSlips);
        line = last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
        ++number;
        if (!line.empty()) lines.push_back({number, line});
        start = end + 1;
    }
    return lines;
}

// Opens `path` for reading only when it is a regular file: the check comes before the open,
// and the open never blocks, so a FIFO or a device in its place cannot hold the program up.
// -1 with `problem` set, or with `missing` set when nothing is there.
int openRegularFile(const std::string& path, bool& missing, std::string& problem)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            missing = true;
        } else {
            problem = std::strerror(errno);
        }
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = std::string("cannot open it: ") + std::strerror(errno);
        return -1;
    }
    // Something else may have taken its place since the check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = "not a regular file";
        return -1;
    }
    return fd;
}

// The whole file; false with `problem` set when it cannot be read. A missing file is no
// problem: `missing` is set and `text` stays empty.
bool readText(const std::string& path, std::string& text, bool& missing, std::string& problem)
{
    const int fd = openRegularFile(path, missing, problem);
    if (fd < 0) return missing;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    if (n < 0) problem = std::string("read error: ") + std::strerror(errno);
    ::close(fd);
    return n == 0;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; file systems that cannot sync a folder are no error.
void syncDirectory(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates `path` anew and writes `text` to it durably. The creation is exclusive and follows
// no link: whatever stands at `path` already (a file, a link, a folder) fails it with EEXIST
// and is left alone. False with errno set; a file it created is removed again.
bool writeNewFile(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok) return true;
    ::unlink(path.c_str());
    errno = savedErrno;
    return false;
}

// Copies the unreadable file at `path` to the first free name of "<path>.corrupt",
// "<path>.corrupt.2", ..., so that no earlier copy is replaced. True when it is kept (or gone).
bool keepCorruptCopy(const std::string& path, std::string& problem)
{
    std::string text;
    bool missing = false;
    if (!readText(path, text, missing, problem)) return false;
    if (missing) return true;
    for (int n = 1; n <= kMostCorruptCopies; ++n) {
        const std::string copy = path + kCorruptSuffix + (n == 1 ? "" : "." + std::to_string(n));
        if (writeNewFile(copy, text)) return true;
        if (errno != EEXIST) {
            problem = copy + ": " + std::strerror(errno);
            return false;
        }
    }
    problem =
        "every name up to " + path + kCorruptSuffix + "." + std::to_string(kMostCorruptCopies) + " is taken";
    return false;
}

} // namespace

Settings& Settings::instance()
{
    static Settings settings;
    return settings;
}

void Settings::setDirectory(const std::string& dir)
{
    if (loaded_ && dirty_) flush();
    directory_ = dir;
    entries_.clear();
    loaded_ = dirty_ = fileCorrupt_ = false;
}

std::string Settings::filePath() const
{
    return (fs::path(directory_.empty() ? defaultDirectory() : directory_) / kFileName).string();
}

bool Settings::getBool(const std::string& key, bool defaultValue)
{
    ensureLoaded();
    const auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second.value != 0;
}

int Settings::getInt(const std::string& key, int defaultValue)
{
    ensureLoaded();
    const auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second.value;
}

bool Settings::contains(const std::string& key)
{
    ensureLoaded();
    return entries_.contains(key);
}

void Settings::setBool(const std::string& key, bool value)
{
    set(key, {true, value ? 1 : 0});
}

void Settings::setInt(const std::string& key, int value)
{
    set(key, {false, value});
}

bool Settings::set(const std::string& key, Entry entry)
{
    // A key ending in a space or tab would lose it when read back, as line ends are trimmed.
    if (key.empty() || key.find_first_of("\r\n") != std::string::npos ||
        kLineEndSlips.find(key.back()) != std::string_view::npos) {
        log("%s", kBadKeyWarning);
        return false;
    }
    ensureLoaded();
    const auto [it, added] = entries_.try_emplace(key, entry);
    if (!added) {
        if (it->second.isBool == entry.isBool && it->second.value == entry.value) return true;
        it->second = entry;
    }
    dirty_ = true;
    return true;
}

void Settings::ensureLoaded()
{
    if (loaded_) return;
    loaded_ = true;
    std::string problem;
    if (!load(problem)) {
        entries_.clear();
        fileCorrupt_ = true;
        log(kCorruptWarning, filePath().c_str(), problem.c_str());
    }
}

bool Settings::load(std::string& problem)
{
    std::string text;
    bool missing = false;
    if (!readText(filePath(), text, missing, problem)) return false;
    return missing || parse(text, problem); // a missing file is a first run
}

bool Settings::parse(std::string_view text, std::string& problem)
{
    const std::vector<Line> lines = contentLines(text);
    if (lines.empty()) {
        problem = "it is empty";
        return false;
    }
    if (lines.front().text != kHeader) {
        problem = "unknown header";
        return false;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        const std::string lineNo = "line " + std::to_string(lines[i].number);
        if (line.starts_with(kEndTag)) {
            int count = 0;
            if (!parseInt(line.substr(kEndTag.size()), count) || count < 0 ||
                static_cast<std::size_t>(count) != entries_.size() || i + 1 != lines.size()) {
                problem = lineNo + ": trailer does not match the entries";
                return false;
            }
            return true;
        }
        std::string key;
        Entry entry;
        if (!parseRecord(line, key, entry, problem)) {
            problem = lineNo + ": " + problem;
            return false;
        }
        if (!entries_.try_emplace(std::move(key), entry).second) {
            problem = lineNo + ": repeated key";
            return false;
        }
    }
    problem = "no trailer";
    return false;
}

bool Settings::parseRecord(std::string_view line, std::string& key, Entry& entry, std::string& problem)
{
    std::string_view rest;
    if (line.starts_with(kBoolTag)) {
        entry.isBool = true;
        rest = line.substr(kBoolTag.size());
    } else if (line.starts_with(kIntTag)) {
        rest = line.substr(kIntTag.size());
    } else {
        problem = "unknown record";
        return false;
    }
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos || space + 1 == rest.size()) {
        problem = "no key";
        return false;
    }
    const std::string_view valueText = rest.substr(0, space);
    bool valid = true;
    if (entry.isBool) {
        valid = valueText == "true" || valueText == "false";
        entry.value = valueText == "true" ? 1 : 0;
    } else {
        valid = parseInt(valueText, entry.value);
    }
    if (!valid) {
        problem = "bad value";
        return false;
    }
    key = std::string(rest.substr(space + 1));
    return true;
}

bool Settings::flush()
{
    ensureLoaded();
    if (!dirty_) return true;
    const std::string path = filePath();
    const std::string dir = fs::path(path).parent_path().string();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) {
        log(kWriteFailure, path.c_str(), ec.message().c_str());
        return false;
    }
    if (fileCorrupt_) {
        // Never overwrite what we could not read without keeping it.
        std::string problem;
        if (!keepCorruptCopy(path, problem)) {
            log(kKeepFailure, path.c_str(), problem.c_str());
            return false;
        }
        fileCorrupt_ = false;
    }
    const std::string temp = path + kTempSuffix;
    // A leftover of a crash, or a link someone put there: ours is always a new file.
    ::unlink(temp.c_str());
    if (!writeNewFile(temp, text())) {
        log(kWriteFailure, temp.c_str(), std::strerror(errno));
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log(kWriteFailure, path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir.empty() ? "." : dir);
    dirty_ = false;
    return true;
}

std::string Settings::text() const
{
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, entry] : entries_) {
        if (entry.isBool) {
            text.append(kBoolTag).append(entry.value ? "true" : "false");
        } else {
            text.append(kIntTag).append(std::to_string(entry.value));
        }
        text.append(" ").append(key).append("\n");
    }
    text.append(kEndTag).append(std::to_string(entries_.size())).append("\n");
    return text;
}

void Settings::reset()
{
    directory_.clear();
    entries_.clear();
    loaded_ = dirty_ = fileCorrupt_ = false;
}

} // namespace eng
