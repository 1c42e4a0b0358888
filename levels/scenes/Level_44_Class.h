#pragma once

#include "levels/base/LevelScene.h"

// Level 44, as its description in Level_44_Class.cpp gives it.
class Level_44_Class : public LevelScene {
public:
    // The level built from its scene file, autoreleased; null when the file fails to load.
    static eng::Scene* createScene();
    static const LevelDescription& description();

private:
    Level_44_Class() : LevelScene(description()) {}
};
