#include "engine/data/Settings.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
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
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kCorruptSuffix = ".corrupt";

constexpr const char* kCorruptWarning = "Settings: %s is corrupt or unreadable (%s); using defaults";
constexpr const char* kWriteFailure = "Settings: cannot write %s: %s";
constexpr const char* kBadKeyWarning = "Settings: refusing an empty key or one holding a line break";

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

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The whole file; false with `problem` set when it cannot be read. A missing file is no
// problem: `missing` is set and `text` stays empty.
bool readText(const std::string& path, std::string& text, bool& missing, std::string& problem)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        missing = true;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || !fs::is_regular_file(status)) {
        problem = "cannot open it";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "read error";
        return false;
    }
    return true;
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
    if (key.empty() || key.find_first_of("\r\n") != std::string::npos) {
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
    if (text.empty() || text.back() != '\n') {
        problem = "it does not end with a complete line";
        return false;
    }
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.front() != kHeader) {
        problem = "unknown header";
        return false;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string lineNo = "line " + std::to_string(i + 1);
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
    if (fileCorrupt_ && fs::exists(path, ec)) {
        // Never overwrite what we could not read without keeping it.
        fs::copy_file(path, path + kCorruptSuffix, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            log(kWriteFailure, (path + kCorruptSuffix).c_str(), ec.message().c_str());
            return false;
        }
    }
    const std::string temp = path + kTempSuffix;
    if (!write(temp)) {
        log(kWriteFailure, temp.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log(kWriteFailure, path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir.empty() ? "." : dir);
    dirty_ = false;
    fileCorrupt_ = false;
    return true;
}

bool Settings::write(const std::string& path) const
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

    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (ok) return closed;
    errno = savedErrno;
    return false;
}

void Settings::reset()
{
    directory_.clear();
    entries_.clear();
    loaded_ = dirty_ = fileCorrupt_ = false;
}

} // namespace eng
