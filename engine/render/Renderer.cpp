#include "engine/render/Renderer.h"

#include "engine/render/DrawBatch.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace eng {

void Renderer::addCommand(const RenderCommand& command)
{
    queue_.push_back(command);
}

void Renderer::addCommand(RenderCommand&& command)
{
    queue_.push_back(std::move(command));
}

void Renderer::render()
{
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    // Take the queue first: a custom callback may queue more, which waits for the next frame.
    std::vector<RenderCommand> commands = std::move(queue_);
    queue_.clear();
    std::vector<std::size_t> order(commands.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return commands[a].globalZ < commands[b].globalZ; });
    beginFrame();
    for (std::size_t index : order) {
        const RenderCommand& command = commands[index];
        if (command.kind == RenderCommand::Kind::Custom) {
            // Whatever a backend holds back must reach the screen before the callback draws.
            flush();
            if (command.callback) command.callback();
        }
        execute(command, index);
    }
    flush();
    endFrame();
}

void Renderer::countDrawn(const DrawBatch& batch)
{
    addDrawnBatches(1);
    addDrawnVertices(static_cast<unsigned>(batch.drawnVertexCount()));
}

void Renderer::clear()
{
    queue_.clear();
}

} // namespace eng
