#pragma once

#include <string>
#include <vector>

namespace eng {

// Where a diagnostic text goes. Each has its own sink; tests capture all three.
enum class LogChannel { Engine, Stdout, Platform };

// Engine log: one line per call (a newline is added when missing). Goes to standard error.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Standard output, written as given (the caller supplies newlines).
void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The platform log (Android's log on the device; standard error here), tagged.
void platformLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

struct LogEntry {
    LogChannel channel;
    std::string text; // without the trailing newline
};

// While alive, records every entry of every channel; with `silence` the entries are not
// written out as well. Captures nest: the innermost one receives the entries.
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> lines(LogChannel channel) const;
    // Entries of any channel whose text contains `needle`.
    int count(const std::string& needle) const;
    bool contains(const std::string& needle) const { return count(needle) > 0; }
    void clear() { entries_.clear(); }

private:
    friend void writeLog(LogChannel, const std::string&);
    std::vector<LogEntry> entries_;
    bool silence_;
    LogCapture* outer_;
};

// The one place every channel ends up; public so that platform glue can route into it.
void writeLog(LogChannel channel, const std::string& text);

} // namespace eng
