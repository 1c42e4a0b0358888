/*
 * Formats printf-style messages and sends them through writeLog, which hands them to the innermost
 * live LogCapture, if any, and then to stdout or stderr. Captures form a stack through outer_, so
 * they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {

LogCapture* activeCapture = nullptr;

std::string formatV(const char* format, va_list args)
{
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real
    // formatting below.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers an empty result and a formatting error alike.
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    // The extra byte is for the terminator, which lands on the string's own closing null.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string withoutTrailingNewline(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

void writeLog(LogChannel channel, const std::string& text)
{
    if (activeCapture) {
        // Stored without trailing newlines, so tests compare the bare text; the streams below
        // still get the text as passed.
        activeCapture->entries_.push_back({channel, withoutTrailingNewline(text)});
        if (activeCapture->silence_) return;
    }
    switch (channel) {
    case LogChannel::Stdout:
        std::fputs(text.c_str(), stdout);
        // Flushed at once so the text is out even if the program ends abruptly.
        std::fflush(stdout);
        break;
    case LogChannel::Engine:
    case LogChannel::Platform:
        std::fputs(text.c_str(), stderr);
        // Adds the line end only where the message lacks one. Stdout text gets none, so print
        // callers supply their own.
        if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
        break;
    }
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLog(LogChannel::Engine, formatV(format, args));
    va_end(args);
}

void print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLog(LogChannel::Stdout, formatV(format, args));
    va_end(args);
}

void platformLog(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLog(LogChannel::Platform, std::string(tag) + ": " + formatV(format, args));
    va_end(args);
}

// outer_ takes the previous capture before the body replaces it. While this one lives, the outer
// one receives nothing.
LogCapture::LogCapture(bool silence) : silence_(silence), outer_(activeCapture)
{
    activeCapture = this;
}

LogCapture::~LogCapture()
{
    activeCapture = outer_;
}

std::vector<std::string> LogCapture::lines(LogChannel channel) const
{
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.channel == channel) out.push_back(e.text);
    return out;
}

// Counts entries, not occurrences: a text holding the needle twice adds one. An empty needle
// matches every entry.
int LogCapture::count(const std::string& needle) const
{
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

} // namespace eng
