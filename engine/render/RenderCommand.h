#pragma once

#include "engine/core/Mat4.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Texture2D;

// One queued draw. The texture is not owned: the texture cache or the drawing node keeps it
// alive until the renderer has run the command later in the same frame.
struct RenderCommand {
    enum class Kind {
        Quads,     // four vertices per quad: bottom-left, bottom-right, top-left, top-right
        Triangles, // vertices drawn through `indices`, three per triangle (or in order when empty)
        Custom     // `callback` runs when the renderer reaches the command
    };

    Kind kind = Kind::Custom;
    float globalZ = 0.0f;
    Texture2D* texture = nullptr;
    BlendFunc blend = BlendFunc::kAlphaPremultiplied;
    Mat4 modelView;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::function<void()> callback;

    static RenderCommand quads(float globalZ, Texture2D* texture, const BlendFunc& blend,
                               const Mat4& modelView, std::vector<Vertex> vertices);
    static RenderCommand triangles(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                   const Mat4& modelView, std::vector<Vertex> vertices,
                                   std::vector<std::uint16_t> indices = {});
    static RenderCommand custom(float globalZ, std::function<void()> callback);

    // Vertices a draw of this command uses: six per whole quad, else three per whole triangle
    // (of the indices when given, else of the vertices).
    std::size_t drawnVertexCount() const;
};

} // namespace eng
