/*
 * Tracks the open batch: add() takes texture and blend from the first command only, so callers
 * check joins() before adding to an open one.
 */
#include "engine/render/DrawBatch.h"

#include "engine/render/RenderCommand.h"

namespace eng {

bool DrawBatch::joins(const RenderCommand& command) const
{
    // The limit is inclusive: 65532 held plus 4 still fits.
    return open_ && command.texture == texture_ && command.blend == blend_ &&
           vertices_ + command.vertices.size() <= kMaxVertices;
}

void DrawBatch::add(const RenderCommand& command)
{
    if (!open_) {
        open_ = true;
        texture_ = command.texture;
        blend_ = command.blend;
    }
    vertices_ += command.vertices.size();
    drawnVertices_ += command.drawnVertexCount();
}

void DrawBatch::close()
{
    *this = DrawBatch();
}

} // namespace eng
