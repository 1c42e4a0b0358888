#include "engine/render/RecordingRenderer.h"

#include "engine/render/Texture2D.h"

namespace eng {

void RecordingRenderer::beginFrame()
{
    draws_.clear();
    ++frames_;
}

void RecordingRenderer::execute(const RenderCommand& command, std::size_t order)
{
    if (command.kind != RenderCommand::Kind::Custom) {
        addDrawnBatches(1);
        addDrawnVertices(static_cast<unsigned>(command.drawnVertexCount()));
    }
    Draw draw;
    draw.kind = command.kind;
    draw.globalZ = command.globalZ;
    draw.order = order;
    draw.texturePath = command.texture ? command.texture->getPath() : std::string();
    draw.blend = command.blend;
    draw.indices = command.indices;
    draw.vertices = command.vertices;
    for (Vertex& vertex : draw.vertices)
        vertex.position = command.modelView.transformPoint(vertex.position);
    draws_.push_back(std::move(draw));
}

std::vector<const RecordingRenderer::Draw*>
RecordingRenderer::drawsWithTexture(const std::string& suffix) const
{
    std::vector<const Draw*> found;
    for (const Draw& draw : draws_)
        if (!draw.texturePath.empty() && draw.texturePath.ends_with(suffix)) found.push_back(&draw);
    return found;
}

} // namespace eng
