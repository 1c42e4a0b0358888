/*
 * Names the game's built levels in one list and feeds that list to the level registry. builtLevels
 * owns the list of pointers, and registerLevels walks it, passing on each level's number and scene
 * factory. The descriptions themselves belong to the level classes. Registration happens only when
 * registerLevels is called; main does so before it starts the run.
 */
#include "levels/RegisterLevels.h"

#include "app/LevelRegistry.h"
#include "levels/scenes/Level_10_Class.h"
#include "levels/scenes/Level_11_Class.h"
#include "levels/scenes/Level_12_Class.h"
#include "levels/scenes/Level_13_Class.h"
#include "levels/scenes/Level_14_Class.h"
#include "levels/scenes/Level_15_Class.h"
#include "levels/scenes/Level_16_Class.h"
#include "levels/scenes/Level_17_Class.h"
#include "levels/scenes/Level_18_Class.h"
#include "levels/scenes/Level_19_Class.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_20_Class.h"
#include "levels/scenes/Level_21_Class.h"
#include "levels/scenes/Level_22_Class.h"
#include "levels/scenes/Level_23_Class.h"
#include "levels/scenes/Level_24_Class.h"
#include "levels/scenes/Level_25_Class.h"
#include "levels/scenes/Level_26_Class.h"
#include "levels/scenes/Level_27_Class.h"
#include "levels/scenes/Level_28_Class.h"
#include "levels/scenes/Level_29_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_30_Class.h"
#include "levels/scenes/Level_31_Class.h"
#include "levels/scenes/Level_32_Class.h"
#include "levels/scenes/Level_33_Class.h"
#include "levels/scenes/Level_34_Class.h"
#include "levels/scenes/Level_35_Class.h"
#include "levels/scenes/Level_36_Class.h"
#include "levels/scenes/Level_37_Class.h"
#include "levels/scenes/Level_38_Class.h"
#include "levels/scenes/Level_39_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "levels/scenes/Level_40_Class.h"
#include "levels/scenes/Level_41_Class.h"
#include "levels/scenes/Level_42_Class.h"
#include "levels/scenes/Level_43_Class.h"
#include "levels/scenes/Level_44_Class.h"
#include "levels/scenes/Level_45_Class.h"
#include "levels/scenes/Level_4_Class.h"
#include "levels/scenes/Level_5_Class.h"
#include "levels/scenes/Level_6_Class.h"
#include "levels/scenes/Level_7_Class.h"
#include "levels/scenes/Level_8_Class.h"
#include "levels/scenes/Level_9_Class.h"

// Returns the same list on each call, by reference, so callers may keep the reference for the rest
// of normal execution. The pointers are not owned: each description must outlive its use through
// the list, so a level's description() has to return a reference to a long-lived object.
const std::vector<const LevelDescription*>& builtLevels()
{
    // Built on the first call, and the language makes that first call safe across threads. The
    // entries run in numeric order, unlike the includes above, which are sorted as text and put
    // Level_10 before Level_1. Positions start at 0, so Level_1_Class is at index 0 and
    // Level_45_Class at index 44. A new level needs both its include and an entry here.
    static const std::vector<const LevelDescription*> levels{
        &Level_1_Class::description(),  &Level_2_Class::description(),  &Level_3_Class::description(),
        &Level_4_Class::description(),  &Level_5_Class::description(),  &Level_6_Class::description(),
        &Level_7_Class::description(),  &Level_8_Class::description(),  &Level_9_Class::description(),
        &Level_10_Class::description(), &Level_11_Class::description(), &Level_12_Class::description(),
        &Level_13_Class::description(), &Level_14_Class::description(), &Level_15_Class::description(),
        &Level_16_Class::description(), &Level_17_Class::description(), &Level_18_Class::description(),
        &Level_19_Class::description(), &Level_20_Class::description(), &Level_21_Class::description(),
        &Level_22_Class::description(), &Level_23_Class::description(), &Level_24_Class::description(),
        &Level_25_Class::description(), &Level_26_Class::description(), &Level_27_Class::description(),
        &Level_28_Class::description(), &Level_29_Class::description(), &Level_30_Class::description(),
        &Level_31_Class::description(), &Level_32_Class::description(), &Level_33_Class::description(),
        &Level_34_Class::description(), &Level_35_Class::description(), &Level_36_Class::description(),
        &Level_37_Class::description(), &Level_38_Class::description(), &Level_39_Class::description(),
        &Level_40_Class::description(), &Level_41_Class::description(), &Level_42_Class::description(),
        &Level_43_Class::description(), &Level_44_Class::description(), &Level_45_Class::description(),
    };
    return levels;
}

void registerLevels()
{
    // The registry key is the number in the description, not the position in the list, so moving
    // an entry changes the order of the add calls but not the number a level is registered under.
    LevelRegistry& registry = LevelRegistry::instance();
    for (const LevelDescription* level : builtLevels())
        registry.add(level->number, level->createScene);
}
