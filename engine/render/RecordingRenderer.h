#pragma once

#include "engine/render/DrawBatch.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace eng {

// Renderer for headless runs and tests: keeps what every executed command would have drawn,
// one record per command, and batches them by the GL backend's rule, so that its counters and
// each record's batch say which draw calls GL makes. It never decodes an image nor checks
// indices: a command that GL leaves out (its image cannot be decoded, an index is beyond its
// vertices, it has more vertices than a batch holds) is counted here as drawn.
class RecordingRenderer : public Renderer {
public:
    // The batch of a custom command (it draws on its own) and of a command that draws nothing.
    static constexpr std::size_t kNoBatch = static_cast<std::size_t>(-1);

    struct Draw {
        RenderCommand::Kind kind = RenderCommand::Kind::Custom;
        float globalZ = 0.0f;
        std::size_t order = 0;        // position in the queue of its frame
        std::string texturePath;      // "" when untextured
        std::vector<Vertex> vertices; // positions mapped to world space by the command's model view
        std::vector<std::uint16_t> indices;
        BlendFunc blend;
        // The frame's draw call, counted from 0 as drawnBatches() counts them, that carries
        // these vertices; commands of one batch share it.
        std::size_t batch = kNoBatch;
    };

    // Draws of the latest render() call, in execution order.
    const std::vector<Draw>& draws() const { return draws_; }
    // Number of render() calls so far.
    std::size_t frameCount() const { return frames_; }
    // Draws of the latest frame that used the texture loaded from a path ending in `suffix`.
    std::vector<const Draw*> drawsWithTexture(const std::string& suffix) const;

protected:
    void execute(const RenderCommand& command, std::size_t order) override;
    void flush() override;
    void beginFrame() override;

private:
    DrawBatch batch_;
    std::vector<Draw> draws_;
    std::size_t frames_ = 0;
};

} // namespace eng
