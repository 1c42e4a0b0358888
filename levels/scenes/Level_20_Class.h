#pragma once

#include "levels/base/LevelScene.h"

// Level 20, as its description in Level_20_Class.cpp gives it.
class Level_20_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_20_Class() : LevelScene(description()) {}
};
