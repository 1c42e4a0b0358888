#pragma once

#include "levels/base/LevelScene.h"

// Level 32, as its description in Level_32_Class.cpp gives it.
class Level_32_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_32_Class() : LevelScene(description()) {}
};
