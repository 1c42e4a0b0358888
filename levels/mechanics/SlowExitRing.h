#pragma once

#include "levels/base/LevelTexts.h"
#include "levels/mechanics/MechanicSpecs.h"

// The ring levels 28 and 32 share: a home-button marker at 0.4 x 0.5, taken once; the ball shrinks
// to 0.3, waits 0.7 s before its exit, then grows over 0.8·scale_X s to 0.8·scale_Y, spinning to
// -150. The levels differ only in where the marker and the exit stand (design points).
inline TeleportRingSpec slowExitRing(eng::Vec2 markerAt, eng::Vec2 exitAt)
{
    return {.markerImage = LevelTexts::kHomeButtonImage,
            .markerAt = markerAt,
            .markerScale = 0.4f,
            .markerScaleY = 0.5f,
            .exitAt = exitAt,
            .shrink = {RingScale::Kind::Plain, 0.3f},
            .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f},
            .growSeconds = 0.8f,
            .growSecondsTakeScaleX = true,
            .exitDelay = 0.7f,
            .exitSpin = -150.0f,
            .onceFlag = "ring_Used"};
}
