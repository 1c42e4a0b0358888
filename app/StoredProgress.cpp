/*
 * Writes, seeds and repairs the two level numbers in the settings store. Each path that writes
 * sets its values in the shared Settings instance first and flushes once at the end, so both
 * numbers go out together. The repair reads both, clamps each, raises the lower to the higher, and
 * calls store only when a result differs from what was read.
 */
#include "app/StoredProgress.h"

#include "app/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"

#include <algorithm>

namespace {

constexpr const char* kOutOfRange =
    "Stored progress: DEFAULT_LEVEL %d, CURRENT_LEVEL %d outside %d to %d; healed to %d, %d";
constexpr const char* kApart = "Stored progress: DEFAULT_LEVEL %d and CURRENT_LEVEL %d apart; both set to %d";
constexpr const char* kKeptWithoutFlag =
    "Stored progress: levels stored without %s true; kept DEFAULT_LEVEL %d, CURRENT_LEVEL %d";

// Stores `value` under `key` unless the key holds a value already; true when it did.
bool storeIfMissing(eng::Settings& settings, const char* key, int value)
{
    // Presence decides, not the value: a stored 0 counts as held and is not overwritten.
    if (settings.contains(key)) return false;
    settings.setInt(key, value);
    return true;
}

} // namespace

bool StoredProgress::store(int defaultLevel, int currentLevel)
{
    eng::Settings& settings = eng::Settings::instance();
    settings.setInt(kKeyDefaultLevel, defaultLevel);
    settings.setInt(kKeyCurrentLevel, currentLevel);
    return settings.flush();
}

void StoredProgress::storeFirstRunDefaults(int defaultLevel, int currentLevel)
{
    eng::Settings& settings = eng::Settings::instance();
    settings.setBool(kKeyRunMoreThenOnce, true);
    const bool defaultWritten = storeIfMissing(settings, kKeyDefaultLevel, defaultLevel);
    const bool currentWritten = storeIfMissing(settings, kKeyCurrentLevel, currentLevel);
    // One key already held is enough for the log line: with only CURRENT_LEVEL stored as 7,
    // DEFAULT_LEVEL takes the given value, 7 stays, and both are read back for the message.
    if (!defaultWritten || !currentWritten) {
        eng::log(kKeptWithoutFlag, kKeyRunMoreThenOnce, settings.getInt(kKeyDefaultLevel),
                 settings.getInt(kKeyCurrentLevel));
    }
    settings.flush();
}

void StoredProgress::heal()
{
    eng::Settings& settings = eng::Settings::instance();
    const int storedDefault = settings.getInt(kKeyDefaultLevel, 0);
    const int storedCurrent = settings.getInt(kKeyCurrentLevel, 0);
    // Clamping comes before the two are compared: with a last level of 45, stored values 99 and 3
    // become 46 and 3, then both 46.
    int defaultLevel = std::clamp(storedDefault, kLowest, kHighest);
    int currentLevel = std::clamp(storedCurrent, kLowest, kHighest);
    if (defaultLevel != storedDefault || currentLevel != storedCurrent) {
        eng::log(kOutOfRange, storedDefault, storedCurrent, kLowest, kHighest, defaultLevel, currentLevel);
    }
    if (defaultLevel != currentLevel) {
        const int higher = std::max(defaultLevel, currentLevel);
        eng::log(kApart, defaultLevel, currentLevel, higher);
        defaultLevel = currentLevel = higher;
    }
    if (defaultLevel != storedDefault || currentLevel != storedCurrent) store(defaultLevel, currentLevel);
}
