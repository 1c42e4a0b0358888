#include "levels/RegisterLevels.h"

#include "app/LevelRegistry.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"

void registerLevels()
{
    LevelRegistry& registry = LevelRegistry::instance();
    registry.add(1, &Level_1_Class::createScene);
    registry.add(2, &Level_2_Class::createScene);
    registry.add(3, &Level_3_Class::createScene);
}
