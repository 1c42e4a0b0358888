#pragma once

#include "engine/render/RenderCommand.h"

#include <cstddef>
#include <vector>

namespace eng {

class DrawBatch;

// Collects the commands of one visit and runs them, stably sorted by global z.
// Backends (GL, recording) only say how one command is executed.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Queues a command; called by nodes during a visit.
    void addCommand(const RenderCommand& command);
    void addCommand(RenderCommand&& command);
    // Resets the counters, runs every queued command in (global z, arrival) order and empties the queue.
    void render();
    // Drops queued commands without running them.
    void clear();

    std::size_t queuedCommandCount() const { return queue_.size(); }
    // Counters of the last render(): one batch per draw call of gathered quads and triangles
    // (see DrawBatch); custom commands add their own draws.
    unsigned drawnBatches() const { return drawnBatches_; }
    unsigned drawnVertices() const { return drawnVertices_; }
    void addDrawnBatches(unsigned count) { drawnBatches_ += count; }
    void addDrawnVertices(unsigned count) { drawnVertices_ += count; }

protected:
    // Executes one quads or triangles command (adding its batches and vertices to the
    // counters), or records a custom one after its callback ran. `order` is the command's
    // position in the queue.
    virtual void execute(const RenderCommand& command, std::size_t order) = 0;
    // Draws what a batching backend has gathered; runs before each custom callback and at the end.
    virtual void flush() {}
    // Adds a batch's one draw call and its vertices to the counters.
    void countDrawn(const DrawBatch& batch);
    // Hooks around one render() call.
    virtual void beginFrame() {}
    virtual void endFrame() {}

private:
    std::vector<RenderCommand> queue_;
    unsigned drawnBatches_ = 0;
    unsigned drawnVertices_ = 0;
};

} // namespace eng
