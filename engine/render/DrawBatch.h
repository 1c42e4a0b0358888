#pragma once

#include "engine/render/BlendFunc.h"

#include <cstddef>

namespace eng {

struct RenderCommand;
class Texture2D;

// Which consecutive quads and triangles commands share one draw call: the same texture (and so
// the same program, textured or not), the same blend function, and no more vertices than 16-bit
// indices reach. Any other state (a scissor, a clip, a bound program) can only change inside a
// custom command's callback, and the renderer ends the open batch before every one of those.
// Both backends batch by this rule, so the recording backend counts the draw calls GL makes.
class DrawBatch {
public:
    static constexpr std::size_t kMaxVertices = 65536;

    // Whether the command goes into the open batch (never when none is open).
    bool joins(const RenderCommand& command) const;
    // Adds a command that joins, or opens a batch with it when none is open.
    void add(const RenderCommand& command);
    // Forgets the batch once it has been drawn.
    void close();

    bool isOpen() const { return open_; }
    const Texture2D* texture() const { return texture_; }
    const BlendFunc& blend() const { return blend_; }
    // Vertices its one draw call uses.
    std::size_t drawnVertexCount() const { return drawnVertices_; }

private:
    bool open_ = false;
    const Texture2D* texture_ = nullptr;
    BlendFunc blend_;
    std::size_t vertices_ = 0;
    std::size_t drawnVertices_ = 0;
};

} // namespace eng
