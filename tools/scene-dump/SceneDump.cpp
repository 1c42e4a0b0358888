/*
 * Turns a command line into a tab-separated listing of a scene's node tree, plus a PNG when asked.
 * The run method drives it: arguments are parsed, the scene path resolved, the asset root set, an
 * offscreen view built if a screenshot is wanted, then the scene is loaded, ticked and listed. The
 * steps share the one Director, so their order matters: view and renderer come before the scene,
 * and the Director is reset on every return after it is first used.
 */
#include "tools/scene-dump/SceneDump.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/SdlView.h"
#include "engine/render/gl/GLRenderer.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tools/scene-dump/ScenePath.h"

#include <box2d/box2d.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <ostream>
#include <typeinfo>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Six significant digits; -0 prints as 0.
std::string number(double value)
{
    char text[32];
    // Adding positive zero turns -0.0 into 0.0 and leaves other values as they are, so two dumps
    // don't differ by a sign alone.
    std::snprintf(text, sizeof text, "%g", value + 0.0);
    return text;
}

std::string className(const eng::Node* node)
{
    // Dereferencing the pointer makes typeid report the node's dynamic class, not eng::Node; the
    // node must not be null.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the mangled name is printed instead.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

const char* bodyType(b2BodyType type)
{
    switch (type) {
    case b2_staticBody:
        return "static";
    case b2_kinematicBody:
        return "kinematic";
    case b2_dynamicBody:
        return "dynamic";
    }
    // Reached only for a value outside the enum; having no default case lets the compiler warn
    // when an enumerator is not handled.
    return "?";
}

std::string lineFor(eng::Node* node, LHNodeProtocol* protocol, int depth)
{
    std::string line = std::to_string(depth);
    // Each field brings its own leading tab, so the depth starts the line and no tab trails. A
    // line has 11 columns up to the height, then 4 for a body or a single "-", which gives 15 or
    // 12.
    const auto field = [&line](const std::string& text) { line += '\t' + text; };
    field(node->getName());
    field(className(node));
    field(protocol->getUuid());
    field(number(node->getPositionX()));
    field(number(node->getPositionY()));
    field(number(node->getRotation()));
    field(number(node->getScaleX()));
    field(number(node->getScaleY()));
    field(number(node->getContentSize().width));
    field(number(node->getContentSize().height));
    // A cross-cast: it gives null for a node whose class does not implement the physics protocol.
    // Such a node and one that has no body both end in "-".
    const auto* physics = dynamic_cast<const LHPhysicsProtocol*>(node);
    if (b2Body* body = physics ? physics->getBox2dBody() : nullptr) {
        field(bodyType(body->GetType()));
        field(number(body->GetPosition().x));
        field(number(body->GetPosition().y));
        field(number(body->GetAngle()));
    } else {
        field("-");
    }
    return line;
}

// Walks depth first, adding a node's line before those of its children. The parent passed in gets
// no line itself, so a scene's direct children have depth 0.
void collect(eng::Node* parent, int depth, std::vector<std::string>& lines)
{
    for (eng::Node* child : parent->getChildren()) {
        LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(child);
        // Skipping here also leaves out everything below the child, since the recursion comes
        // after this test.
        if (!protocol) continue;
        lines.push_back(lineFor(child, protocol, depth));
        collect(child, depth + 1, lines);
    }
}

bool parseFrameSize(const std::string& text, eng::Size& size)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int width = 0, height = 0;
    // Parsing stops at the first character that is not a digit, so the end pointers are compared
    // too: "800x600" passes, while "800x600x2" and "800x60a" leave text over and fail. The size is
    // written only on success.
    const auto w = std::from_chars(text.data(), text.data() + x, width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() ||
        h.ptr != text.data() + text.size() || width <= 0 || height <= 0) {
        return false;
    }
    size = eng::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool parseCount(const std::string& text, int& count)
{
    // The whole text must be one number of zero or more. The count may already be overwritten when
    // this answers false, as with "12a", so callers must not use it then.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), count);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && count >= 0;
}

} // namespace

bool SceneDump::parseArguments(const std::vector<std::string>& args, SceneDumpOptions& options,
                               std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that comes last has no value, matches none of the value branches and ends up
        // reported as an unexpected argument. A value is taken as it stands, even if it starts
        // with a dash.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--assets" && hasValue) {
            options.assetFolder = args[++i];
        } else if (arg == "--frame" && hasValue) {
            if (!parseFrameSize(args[++i], options.frameSize)) {
                error = "bad frame size " + args[i] + " (want <width>x<height>)";
                return false;
            }
            options.hasFrameSize = true;
        } else if (arg == "--frames" && hasValue) {
            if (!parseCount(args[++i], options.frames)) {
                error = "bad frame count " + args[i];
                return false;
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshotFile = args[++i];
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Returns before the check for a scene file, so help works without one; arguments
            // after it are not looked at.
            return true;
        } else if (!arg.empty() && arg[0] != '-' && options.sceneFile.empty()) {
            // Only the first plain argument is the scene; a second one falls through to the error.
            options.sceneFile = arg;
        } else {
            error = "unexpected argument " + arg;
            return false;
        }
    }
    if (options.sceneFile.empty()) {
        error = "no scene file given";
        return false;
    }
    return true;
}

std::vector<std::string> SceneDump::linesFor(LHScene* scene)
{
    std::vector<std::string> lines;
    if (scene) collect(scene, 0, lines);
    return lines;
}

int SceneDump::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    SceneDumpOptions options;
    std::string error;
    if (!parseArguments(args, options, error)) {
        err << "scene-dump: " << error << '\n' << kUsage << '\n';
        return 2;
    }
    if (options.help) {
        out << kUsage << '\n';
        return 0;
    }
    if (!options.assetFolder.empty() && !eng::FileUtils::checkAssetRoot(options.assetFolder, error)) {
        err << "scene-dump: " << error << '\n' << kUsage << '\n';
        return 2;
    }
    ScenePath path;
    if (!path.resolve(options.sceneFile, options.assetFolder)) {
        err << "scene-dump: no scene file " << options.sceneFile << "; tried";
        for (const std::string& tried : path.tried())
            err << ' ' << tried;
        err << '\n';
        return 1;
    }
    // Everything the engine and the loader say goes to standard error; standard output is the dump.
    const eng::LogCapture capture(true);
    // Set before the scene is created, because the name from the resolved path is relative to this
    // root where it can be.
    eng::FileUtils::instance().setAssetRoot(path.assetRoot());
    eng::Director& director = eng::Director::instance();
    int status = 0;
    // The first view has the preferred size, since the limit for the requested frame is asked of
    // GL and needs a context to exist.
    if (!options.screenshotFile.empty() && !startOffscreenView(eng::SdlView::kPreferredFrameSize, error)) {
        err << "scene-dump: " << error << '\n';
        director.reset();
        return 1;
    }
    if (!options.screenshotFile.empty() && options.hasFrameSize && !frameDrawable(options.frameSize, error)) {
        err << "scene-dump: " << error << '\n' << kUsage << '\n';
        director.reset();
        return 2;
    }
    // A view draws no further than the size it was made with, so a frame of another size gets a
    // view of its own.
    if (!options.screenshotFile.empty() && options.hasFrameSize &&
        !startOffscreenView(options.frameSize, error)) {
        err << "scene-dump: " << error << '\n';
        director.reset();
        return 1;
    }
    if (options.hasFrameSize)
        director.getOpenGLView()->setFrameSize(options.frameSize.width, options.frameSize.height);

    LHScene* scene = LHScene::createWithContentOfFile(path.sceneName());
    std::vector<std::string> lines;
    if (scene) {
        director.runWithScene(scene);
        for (int i = 0; i < options.frames; ++i)
            director.tick(kFrameSeconds);
        // Listed before the screenshot, which may tick once more when no frames were asked for;
        // the lines thus show the state after exactly the requested frames.
        lines = linesFor(scene);
        if (!options.screenshotFile.empty() &&
            !screenshot(options.screenshotFile, options.frames == 0, error)) {
            // A failed screenshot changes the exit status only; the listing is still printed.
            status = 1;
        }
    } else {
        status = 1;
    }
    for (const eng::LogEntry& entry : capture.entries())
        err << entry.text << '\n';
    // The path resolved, so the last one tried is the file that was found.
    if (!scene) err << "scene-dump: could not load " << path.tried().back() << '\n';
    if (!error.empty()) err << "scene-dump: " << error << '\n';
    for (const std::string& line : lines)
        out << line << '\n';
    // The lines are plain strings by now, so nothing printed depends on nodes the Director may let
    // go of.
    director.reset();
    return status;
}

bool SceneDump::startOffscreenView(const eng::Size& frame, std::string& error)
{
    eng::Director& director = eng::Director::instance();
    // One SDL view at a time: the one before goes first, with the renderer of its context.
    if (dynamic_cast<eng::SdlView*>(director.getOpenGLView())) {
        // The renderer goes before the view because its GL objects belong to that view's context.
        director.setRenderer(nullptr);
        director.setOpenGLView(nullptr);
        // Draining lets go of a view the pool still holds, so that it is gone before the next is
        // created.
        eng::AutoreleasePool::current().drain();
    }
    eng::SdlView* view = eng::SdlView::create("scene-dump", eng::SdlView::Mode::Offscreen, error, frame);
    if (!view) return false;
    director.setOpenGLView(view);
    // The GL context is current once the view exists; the renderer must come after it.
    director.setRenderer(std::make_unique<eng::GLRenderer>());
    return true;
}

bool SceneDump::frameDrawable(const eng::Size& frame, std::string& error)
{
    const eng::Size most = eng::GLRenderer::maxFrameSize();
    // Both sides must fit, and a side equal to the limit is accepted. With a limit of 16384x16384,
    // a frame of 20000x100 is refused for its width.
    if (frame.width <= most.width && frame.height <= most.height) return true;
    const auto pixels = [](const eng::Size& size) {
        return std::to_string(std::lround(size.width)) + "x" + std::to_string(std::lround(size.height));
    };
    error = "frame " + pixels(frame) + " is larger than GL can draw here (at most " + pixels(most) + ")";
    return false;
}

bool SceneDump::screenshot(const std::string& file, bool drawFrame, std::string& error)
{
    eng::Director& director = eng::Director::instance();
    if (drawFrame) director.tick(kFrameSeconds);
    // Gives null when there is no renderer or it is of another kind, and either case is reported
    // as an error.
    const auto* gl = dynamic_cast<const eng::GLRenderer*>(director.getRenderer());
    if (!gl) {
        error = "no GL renderer to draw " + file + " with";
        return false;
    }
    return gl->writeScreenshot(file, error);
}
