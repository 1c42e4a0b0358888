#pragma once

// Keys of the player's progress in the settings store.

// bool: true once the first launch wrote its defaults.
inline constexpr const char* kKeyRunMoreThenOnce = "isRunMoreThenOnce";
// int: CURRENT_LEVEL.
inline constexpr const char* kKeyCurrentLevel = "CURRENT_LEVEL";
// int: DEFAULT_LEVEL.
inline constexpr const char* kKeyDefaultLevel = "DEFAULT_LEVEL";
