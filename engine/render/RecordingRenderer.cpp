/*
 * Records each command in execution order while feeding the drawable ones through a DrawBatch. A
 * batch reaches the counters only in flush(), which runs when a command does not join.
 */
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
    Draw draw;
    if (command.kind != RenderCommand::Kind::Custom && command.drawnVertexCount() > 0) {
        if (batch_.isOpen() && !batch_.joins(command)) flush();
        batch_.add(command);
        // Before any batch closes this is 0; once flush() has counted that one, the next batch
        // gets 1.
        draw.batch = drawnBatches(); // the open batch is counted when it closes
    }
    // Custom commands and those that draw nothing are recorded too, keeping kNoBatch.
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

void RecordingRenderer::flush()
{
    // With nothing open there is no draw call to count, so repeated flushes add nothing.
    if (!batch_.isOpen()) return;
    countDrawn(batch_);
    batch_.close();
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
