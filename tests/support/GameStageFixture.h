#pragma once

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingAds.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/SwappedService.h"

#include <gtest/gtest.h>
#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

// A clean engine for each test of the game: director, caches, recording audio and ads, a
// settings store in a folder of its own, the globals at their start values, no levels
// registered and every log line captured. The director is driven by hand at 1/60 s; the
// asset root is the deriving fixture's choice.
class GameStageFixture : public ServicesTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameStageFixture();
    void TearDown() override;

    // Frames of 1/60 s.
    void tick(int frames = 1);
    // As many frames as fit in `seconds` (rounded to the nearest frame).
    void runFor(float seconds);
    // A tap (began and ended) at a world point.
    void tapAt(const eng::Vec2& world, int id = 0);
    // A tap at the centre of a node's bounding box.
    void tapOn(const eng::Node* node, int id = 0);
    // The centre of a node's bounding box in world points.
    static eng::Vec2 centreOf(const eng::Node* node);

    // How many times the sound effect `file` was played.
    int soundCount(const std::string& file) const;

    eng::Scene* running() const;
    // The running scene after at least one tick, once no transition is shown.
    eng::Scene* settledScene();

    SwappedService<eng::Audio, eng::RecordingAudio> audio;
    SwappedService<eng::AdsBridge, eng::RecordingAds> ads;
    TempFolder data;
    eng::LogCapture logs;
};
