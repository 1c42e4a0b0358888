#pragma once

#include "levels/base/LevelScene.h"

// Level 18, as its description in Level_18_Class.cpp gives it.
class Level_18_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_18_Class() : LevelScene(description()) {}
};
