#include "app/StartEntry.h"

#include "app/GameApplication.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kLogTag = "main";
constexpr const char* kStartLine = "startEntry";
} // namespace

void startEntry()
{
    eng::platformLog(kLogTag, "%s", kStartLine);
    // Never freed: the application base keeps it as the process's one instance.
    new GameApplication();
}
