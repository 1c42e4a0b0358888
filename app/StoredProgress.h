#pragma once

#include "app/LevelRegistry.h"

// The player's progress in the settings store: "DEFAULT_LEVEL" and "CURRENT_LEVEL", stored
// together in one atomic write so that a kill never leaves one raised without the other.
class StoredProgress {
public:
    // Lowest and highest stored level: the last level's win stores the one after it.
    static constexpr int kLowest = LevelRegistry::kFirstLevel;
    static constexpr int kHighest = LevelRegistry::kLastLevel + 1;

    // Stores both values and flushes once; false when the store could not be written.
    static bool store(int defaultLevel, int currentLevel);
    // Start-up, while the first-run flag is not true: stores the flag and, under each level key
    // that holds nothing yet, the given value, then flushes once. Levels stored already are
    // progress (a flag lost or written false by hand): they are kept, with one log line.
    static void storeFirstRunDefaults(int defaultLevel, int currentLevel);
    // Start-up: a stored value outside kLowest..kHighest becomes the nearest valid one, and two
    // values apart (a win half stored by an older build) both take the higher; one log line
    // per kind of repair, written back at once. Nothing is written when the store is sound.
    static void heal();
};
