/*
 * Builds the three kinds of command and works out how many vertices each will draw. Quads and
 * triangles share one helper that moves the vertex data in, while a custom command carries just
 * its depth and callback, leaving the other fields at their defaults.
 */
#include "engine/render/RenderCommand.h"

#include <utility>

namespace eng {

namespace {

RenderCommand geometry(RenderCommand::Kind kind, float globalZ, Texture2D* texture, const BlendFunc& blend,
                       const Mat4& modelView, std::vector<Vertex> vertices,
                       std::vector<std::uint16_t> indices)
{
    RenderCommand command;
    command.kind = kind;
    command.globalZ = globalZ;
    command.texture = texture;
    command.blend = blend;
    command.modelView = modelView;
    command.vertices = std::move(vertices);
    command.indices = std::move(indices);
    return command;
}

} // namespace

RenderCommand RenderCommand::quads(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                   const Mat4& modelView, std::vector<Vertex> vertices)
{
    // Quads carry no indices; their count comes from the vertices alone.
    return geometry(Kind::Quads, globalZ, texture, blend, modelView, std::move(vertices), {});
}

RenderCommand RenderCommand::triangles(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                       const Mat4& modelView, std::vector<Vertex> vertices,
                                       std::vector<std::uint16_t> indices)
{
    return geometry(Kind::Triangles, globalZ, texture, blend, modelView, std::move(vertices),
                    std::move(indices));
}

RenderCommand RenderCommand::custom(float globalZ, std::function<void()> callback)
{
    RenderCommand command;
    command.kind = Kind::Custom;
    command.globalZ = globalZ;
    command.callback = std::move(callback);
    return command;
}

std::size_t RenderCommand::drawnVertexCount() const
{
    // Zero keeps custom commands out of the recording renderer's batches.
    if (kind == Kind::Custom) return 0;
    // Dividing first drops an incomplete quad: 10 vertices make 2 quads, so 12 drawn vertices.
    // Likewise 8 indices below give 6.
    if (kind == Kind::Quads) return vertices.size() / 4 * 6; // two triangles per quad
    // A trailing part of a triangle is not drawn.
    return (indices.empty() ? vertices.size() : indices.size()) / 3 * 3;
}

} // namespace eng
