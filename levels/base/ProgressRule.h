#pragma once

// Unlocks the next level when the level just won is the highest unlocked one: when
// DEFAULT_LEVEL equals Loadlevel and Loadlevel is at most the last level, DEFAULT_LEVEL and
// CURRENT_LEVEL each rise by one and are stored together in one write. Answers whether it did.
bool applyProgressRule();
