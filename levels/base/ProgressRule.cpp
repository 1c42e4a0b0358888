/*
 * Moves both progress counters on after a win on the highest unlocked level.
 */
#include "levels/base/ProgressRule.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/StoredProgress.h"

bool applyProgressRule()
{
    // Loadlevel is left alone, so with both at 5 the first call raises DEFAULT_LEVEL to 6 and a
    // repeat answers false.
    if (DEFAULT_LEVEL != Loadlevel || Loadlevel > LevelRegistry::kLastLevel) return false;
    DEFAULT_LEVEL += 1;
    CURRENT_LEVEL += 1;
    StoredProgress::store(DEFAULT_LEVEL, CURRENT_LEVEL);
    return true;
}
