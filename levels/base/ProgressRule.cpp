#include "levels/base/ProgressRule.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/StoredKeys.h"
#include "engine/data/Settings.h"

bool applyProgressRule()
{
    if (DEFAULT_LEVEL != Loadlevel || Loadlevel > LevelRegistry::kLastLevel) return false;
    eng::Settings& store = eng::Settings::instance();
    DEFAULT_LEVEL += 1;
    store.setInt(kKeyDefaultLevel, DEFAULT_LEVEL);
    store.flush();
    CURRENT_LEVEL += 1;
    store.setInt(kKeyCurrentLevel, CURRENT_LEVEL);
    store.flush();
    return true;
}
