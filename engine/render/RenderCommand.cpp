#include "engine/render/RenderCommand.h"

#include <utility>

namespace eng {

RenderCommand RenderCommand::quads(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                   const Mat4& modelView, std::vector<Vertex> vertices)
{
    RenderCommand command;
    command.kind = Kind::Quads;
    command.globalZ = globalZ;
    command.texture = texture;
    command.blend = blend;
    command.modelView = modelView;
    command.vertices = std::move(vertices);
    return command;
}

RenderCommand RenderCommand::triangles(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                       const Mat4& modelView, std::vector<Vertex> vertices,
                                       std::vector<std::uint16_t> indices)
{
    RenderCommand command;
    command.kind = Kind::Triangles;
    command.globalZ = globalZ;
    command.texture = texture;
    command.blend = blend;
    command.modelView = modelView;
    command.vertices = std::move(vertices);
    command.indices = std::move(indices);
    return command;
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
    if (kind == Kind::Custom) return 0;
    if (kind == Kind::Quads) return vertices.size() / 4 * 6; // two triangles per quad
    return indices.empty() ? vertices.size() : indices.size();
}

} // namespace eng
