#pragma once

#include "engine/render/DrawBatch.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLES2Device.h"
#include "engine/render/gl/GLES2StateCache.h"
#include "engine/render/gl/GLTextureRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Draws the frame with GL ES 2 into the current context (the view makes it current).
// Quads and triangles are mapped to world points here and gathered into one indexed draw for
// as long as a DrawBatch takes them; custom commands run their own GL calls in between through
// the state cache and device this renderer installs while it lives.
// Each frame clears to the director's clear colour inside the view port (black around it
// when the design area is letterboxed) and projects the design area onto the view port.
class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // The largest frame, in pixels, the current context draws whole: its viewport limit, or
    // its renderbuffer limit where that is smaller. Call with a context current.
    static Size maxFrameSize();

    // The back buffer as it is now: call after render() and before the view swaps.
    Image readFrame() const;
    // When on, every frame is read back as it ends, so that a screenshot can be taken after
    // the swap.
    void setKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // The frame kept last (when keeping), else the back buffer as it is now, as a PNG file.
    bool writeScreenshot(const std::string& path, std::string& error) const;

protected:
    void beginFrame() override;
    void execute(const RenderCommand& command, std::size_t order) override;
    void flush() override;
    void endFrame() override;

private:
    struct BatchVertex {
        float x, y;
        float u, v;
        std::uint8_t r, g, b, a;
    };

    void append(const RenderCommand& command);

    GLTextureRegistry textures_;
    GLES2StateCache state_{textures_};
    GLES2Device device_{textures_};
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    DrawBatch batch_;
    bool keepLastFrame_ = false;
    Image lastFrame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

} // namespace eng
