#pragma once

#include "engine/core/Log.h"
#include "tests/support/ServicesTest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
class PlistDict;
}
namespace sw {
class PlistValue;
class SceneFile;
} // namespace sw
class LHScene;

// A clean engine for each test: a fresh director with a headless 768 x 1024 view, empty caches,
// the runtime's own node kinds, and a temporary asset folder that relative names resolve in.
class SceneTestFixture : public ServicesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `text` at `relativePath` under the asset folder; answers the full path.
    std::string writeFile(const std::string& relativePath, const std::string& text) const;
    // A plain opaque PNG of `width` x `height` pixels.
    void writePng(const std::string& relativePath, int width, int height) const;
    // Writes the scene file and loads it (autoreleased; null when loading fails).
    LHScene* load(const sw::SceneFile& file, const std::string& relativePath = "LH2-Published/test.lhplist");
    // Writes the scene and runs it as the director's scene (so it enters the stage).
    LHScene* loadAndRun(const sw::SceneFile& file,
                        const std::string& relativePath = "LH2-Published/test.lhplist");
    // Runs `scene` (which must be a fresh, unrun scene).
    void run(LHScene* scene);
    // `frames` director ticks of 1/60 s.
    void tick(int frames = 1);
    void setFrameSize(float width, float height);
    // The engine dictionary a writer value reads back as (autoreleased).
    static eng::PlistDict* parse(const sw::PlistValue& value);
    // Lines written to standard output while the test ran.
    std::vector<std::string> printed() const { return log_.lines(eng::LogChannel::Stdout); }
    // How often exactly `text` went to standard output (trailing line ends aside, as captured).
    int printedCount(std::string text) const;

    std::filesystem::path root_;
    eng::LogCapture log_;
};
