#include "levels/RegisterLevels.h"

#include "app/LevelRegistry.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "levels/scenes/Level_4_Class.h"
#include "levels/scenes/Level_5_Class.h"
#include "levels/scenes/Level_6_Class.h"
#include "levels/scenes/Level_7_Class.h"
#include "levels/scenes/Level_8_Class.h"
#include "levels/scenes/Level_9_Class.h"

void registerLevels()
{
    LevelRegistry& registry = LevelRegistry::instance();
    registry.add(1, &Level_1_Class::createScene);
    registry.add(2, &Level_2_Class::createScene);
    registry.add(3, &Level_3_Class::createScene);
    registry.add(4, &Level_4_Class::createScene);
    registry.add(5, &Level_5_Class::createScene);
    registry.add(6, &Level_6_Class::createScene);
    registry.add(7, &Level_7_Class::createScene);
    registry.add(8, &Level_8_Class::createScene);
    registry.add(9, &Level_9_Class::createScene);
}
