#pragma once

#include "levels/base/LevelScene.h"

// Level 5, as its description in Level_5_Class.cpp gives it.
class Level_5_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_5_Class() : LevelScene(description()) {}
};
