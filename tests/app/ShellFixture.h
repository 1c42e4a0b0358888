#pragma once

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingAds.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

// A clean engine for each shell test: director, caches, recording audio and ads, a settings
// store and an asset folder of their own, the globals back at their start values, no levels
// registered, and every log line captured.
class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ShellFixture();
    ~ShellFixture() override;

    // A plain image in the asset folder, `width` x `height` pixels.
    void image(const std::string& name, int width, int height);
    // Every image the loading and main screens show.
    void screenImages();

    // Frames of 1/60 s.
    void tick(int frames = 1);
    // As many frames as fit in `seconds` (rounded to the nearest frame).
    void run(float seconds);
    // A tap (began and ended) at a world point.
    void tapAt(const eng::Vec2& world, int id = 0);
    // A tap at the centre of a node's bounding box.
    void tapOn(const eng::Node* node, int id = 0);
    // The centre of a node's bounding box in world points.
    static eng::Vec2 centreOf(const eng::Node* node);

    eng::Scene* running() const;
    // The running scene once no transition is shown.
    eng::Scene* settledScene();

    eng::RecordingAudio* audio = nullptr;
    eng::RecordingAds* ads = nullptr;
    TempFolder assets;
    TempFolder data;
    eng::LogCapture logs;
};
