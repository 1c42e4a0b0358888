#pragma once

#include "engine/core/Geometry.h"
#include "runtime/data/LHDictionary.h"

// One bone's pose in a key frame: design points with y downward, degrees clockwise.
class LHBoneFrameInfo {
public:
    // "pos" ((0, 0) when missing) and "rot" (0 when missing).
    explicit LHBoneFrameInfo(LHDictionary record);
    virtual ~LHBoneFrameInfo() = default;

    eng::Vec2 position() const { return position_; }
    float rotation() const { return rotation_; }

private:
    eng::Vec2 position_;
    float rotation_ = 0.0f;
};
