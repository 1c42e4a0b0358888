#pragma once

#include "engine/core/Geometry.h"

#include <iosfwd>
#include <string>
#include <vector>

class LHScene;

// What scene-dump was asked to do.
struct SceneDumpOptions {
    std::string sceneFile;
    // Relative names (the scene file's included) resolve here; "" is the working directory.
    std::string assetFolder;
    // The view's frame size in pixels; the headless default when not given.
    bool hasFrameSize = false;
    eng::Size frameSize;
    // Frames of 1/60 s run after loading.
    int frames = 0;
    // PNG of the scene drawn offscreen with GL after the frames; "" for none.
    std::string screenshotFile;
    bool help = false;
};

// The scene inspector: loads a scene file headless, runs frames, and lists every protocol node
// in tree order, one tab-separated line each: depth, name, kind, uuid, x, y, rotation, scale X,
// scale Y, width, height, then the body's type, x and y in metres and angle in radians, or "-".
class SceneDump {
public:
    static constexpr const char* kUsage =
        "usage: scene-dump <scene file> [--assets <folder>] [--frame <width>x<height>] [--frames <count>]\n"
        "                  [--screenshot <png file>] [--help]\n"
        "A scene inside a \"LH2-Published\" folder finds its images in the folder above it unless\n"
        "--assets names the asset folder.";

    // False, with the reason in `error`, for arguments it cannot take.
    static bool parseArguments(const std::vector<std::string>& args, SceneDumpOptions& options,
                               std::string& error);
    static std::vector<std::string> linesFor(LHScene* scene);
    // The whole program; answers the exit status: 0 (also for --help), 1 when the scene does not
    // load or the screenshot cannot be made, 2 for bad arguments (an asset folder that is not
    // one, a screenshot frame larger than GL draws).
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    // An SDL offscreen view of `frame` pixels drawn by the GL renderer, in place of the view the
    // director has.
    static bool startOffscreenView(const eng::Size& frame, std::string& error);
    // Whether GL draws a frame of `frame` pixels whole; false with `error` saying why.
    static bool frameDrawable(const eng::Size& frame, std::string& error);
    // Writes the last frame drawn (drawing one first when asked) as a PNG file.
    static bool screenshot(const std::string& file, bool drawFrame, std::string& error);
};
