#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace eng {
class GLProgram;
class Texture2D;
} // namespace eng

// Draws an unindexed triangle list, a colour per vertex and an optional texture, with one
// triangle-list draw of its own per frame (a custom render command). Textured shapes, ropes and
// water own one and refill it whenever their geometry changes. Its own colour and opacity take
// no part in the drawing.
class LHDrawNode : public eng::Node {
public:
    static LHDrawNode* create();
    // No triangles, premultiplied-alpha blending, the position-and-colour program.
    bool init() override;

    // Drops the triangles; texture, program and blending stay.
    void clear();
    // Replaces the triangles, three points each, every vertex in `color`; the blending becomes
    // straight alpha. A trailing incomplete triangle, and triangles beyond the shorter of the
    // arrays, are left out.
    void setShapeTriangles(const std::vector<eng::Vec2>& points, const std::vector<eng::Vec2>& texCoords,
                           const eng::Color4F& color);
    // The same with a colour per vertex.
    void setShapeTriangles(const std::vector<eng::Vec2>& points, const std::vector<eng::Vec2>& texCoords,
                           const std::vector<eng::Color4F>& colors);

    // Not retained: the texture cache keeps it alive. A texture switches to the textured
    // program; null falls back to the colour program.
    eng::Texture2D* getTexture() const { return state_->texture; }
    void setTexture(eng::Texture2D* texture);
    const eng::BlendFunc& getBlendFunc() const { return state_->blend; }
    void setBlendFunc(const eng::BlendFunc& blend) { state_->blend = blend; }

    // Three per triangle; 0 when empty.
    int getVertexCount() const { return static_cast<int>(state_->positions.size()); }
    const std::vector<eng::Vec2>& getPositions() const { return state_->positions; }
    const std::vector<eng::Vec2>& getTexCoords() const { return state_->texCoords; }
    const std::vector<eng::Color4F>& getColors() const { return state_->colors; }
    const eng::GLProgram* getShaderProgram() const { return state_->program; }

    // Queues the draw at the node's global z; it runs when the renderer reaches it.
    void draw(eng::Renderer* renderer, const eng::Mat4& transform) override;

private:
    // What a queued draw reads. Shared with the queued command, so that a node removed after
    // queueing leaves the command something alive to draw.
    struct State {
        eng::BlendFunc blend = eng::BlendFunc::kAlphaPremultiplied;
        eng::Texture2D* texture = nullptr;
        const eng::GLProgram* program = nullptr;
        std::vector<eng::Vec2> positions;
        std::vector<eng::Vec2> texCoords;
        std::vector<eng::Color4F> colors;
    };
    static void drawState(const State& state, eng::Renderer* renderer, const eng::Mat4& transform);
    // The number of vertices of whole triangles that every array can give.
    static std::size_t usableVertices(std::size_t points, std::size_t texCoords, std::size_t colors);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
