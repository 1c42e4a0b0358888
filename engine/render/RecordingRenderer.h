#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace eng {

// Renderer for headless runs and tests: keeps what every executed command would have drawn.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        RenderCommand::Kind kind = RenderCommand::Kind::Custom;
        float globalZ = 0.0f;
        std::size_t order = 0;        // position in the queue of its frame
        std::string texturePath;      // "" when untextured
        std::vector<Vertex> vertices; // positions mapped to world space by the command's model view
        std::vector<std::uint16_t> indices;
        BlendFunc blend;
    };

    // Draws of the latest render() call, in execution order.
    const std::vector<Draw>& draws() const { return draws_; }
    // Number of render() calls so far.
    std::size_t frameCount() const { return frames_; }
    // Draws of the latest frame that used the texture loaded from a path ending in `suffix`.
    std::vector<const Draw*> drawsWithTexture(const std::string& suffix) const;

protected:
    void execute(const RenderCommand& command, std::size_t order) override;
    void beginFrame() override;

private:
    std::vector<Draw> draws_;
    std::size_t frames_ = 0;
};

} // namespace eng
