#pragma once

#include "levels/base/LevelScene.h"

// Level 43, as its description in Level_43_Class.cpp gives it.
class Level_43_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_43_Class() : LevelScene(description()) {}
};
