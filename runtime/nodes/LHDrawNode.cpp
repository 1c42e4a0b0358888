/*
 * Keeps a triangle list in a state block and draws it through a queued render command. The setters
 * only change that block; draw() queues a command that holds a share of it, and drawState() sets
 * blending, texture, attributes and program before it hands the arrays to the device. As the block
 * is shared and not copied, changes made between queueing and rendering show in the queued draw.
 */
#include "runtime/nodes/LHDrawNode.h"

#include "engine/core/Log.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "runtime/nodes/LHVisualMessages.h"

#include <algorithm>

namespace {

// These two are only text for the log line of a GL error.
constexpr const char* kSourceFile = "LHDrawNode.cpp";
constexpr const char* kRoutine = "onDraw";
// Bytes per vertex of the client-side arrays.
constexpr int kPointStride = 8;
// A colour is four floats of 4 bytes and a point is two; both strides must follow the element
// types of the vectors.
constexpr int kColorStride = 16;

} // namespace

LHDrawNode* LHDrawNode::create()
{
    return eng::createWith<LHDrawNode>();
}

bool LHDrawNode::init()
{
    if (!eng::Node::init()) return false;
    clear();
    state_->blend = eng::BlendFunc::kAlphaPremultiplied;
    state_->program = &eng::GLProgramCache::instance().positionColor();
    return true;
}

void LHDrawNode::clear()
{
    state_->positions.clear();
    state_->texCoords.clear();
    state_->colors.clear();
}

// Cuts to the shortest array first and then to whole triangles: 8 points, 8 texture coordinates
// and 7 colours give 7, then 6.
std::size_t LHDrawNode::usableVertices(std::size_t points, std::size_t texCoords, std::size_t colors)
{
    const std::size_t n = std::min({points, texCoords, colors});
    return n - n % 3;
}

void LHDrawNode::setShapeTriangles(const std::vector<eng::Vec2>& points,
                                   const std::vector<eng::Vec2>& texCoords, const eng::Color4F& color)
{
    // The colours are made to match the points, so of the other arrays only the texture
    // coordinates can shorten the list; if they are empty no triangle is kept, textured or not.
    setShapeTriangles(points, texCoords, std::vector<eng::Color4F>(points.size(), color));
}

void LHDrawNode::setShapeTriangles(const std::vector<eng::Vec2>& points,
                                   const std::vector<eng::Vec2>& texCoords,
                                   const std::vector<eng::Color4F>& colors)
{
    // The arguments must not be this node's own arrays, which are emptied here before anything is
    // copied.
    clear();
    state_->blend = eng::BlendFunc::kAlphaNonPremultiplied;
    const auto n = static_cast<long>(usableVertices(points.size(), texCoords.size(), colors.size()));
    state_->positions.assign(points.begin(), points.begin() + n);
    state_->texCoords.assign(texCoords.begin(), texCoords.begin() + n);
    state_->colors.assign(colors.begin(), colors.begin() + n);
}

void LHDrawNode::setTexture(eng::Texture2D* texture)
{
    // Blending is left as it stands. The program has to change with the texture, since drawState()
    // feeds texture coordinates only when there is a texture.
    state_->texture = texture;
    const eng::GLProgramCache& programs = eng::GLProgramCache::instance();
    // Without a texture there are no texture coordinates to feed the textured program.
    state_->program = texture ? &programs.positionTextureColor() : &programs.positionColor();
}

void LHDrawNode::draw(eng::Renderer* renderer, const eng::Mat4& transform)
{
    if (!renderer) return;
    // The transform is copied into the command, but the renderer is held as a plain pointer and
    // must still exist when the command runs.
    renderer->addCommand(eng::RenderCommand::custom(getGlobalZOrder(),
                                                    [state = std::shared_ptr<const State>(state_), renderer,
                                                     transform] { drawState(*state, renderer, transform); }));
}

void LHDrawNode::drawState(const State& state, eng::Renderer* renderer, const eng::Mat4& transform)
{
    eng::GLStateCache& cache = eng::GLStateCache::instance();
    eng::GLDevice& device = eng::GLDevice::instance();
    // Always our own blending: whatever the draw before us left is no business of ours.
    cache.blendFunc(state.blend);
    if (state.texture) {
        cache.bindTexture2D(state.texture);
        // Acts on the texture bound just above, so the order matters; repeating lets coordinates
        // outside 0 to 1 tile the image.
        device.setBoundTextureWrap(eng::TexWrap::Repeat, eng::TexWrap::Repeat);
        cache.enableVertexAttribs(eng::GLStateCache::POSITION | eng::GLStateCache::COLOR |
                                  eng::GLStateCache::TEX_COORD);
    } else {
        cache.enableVertexAttribs(eng::GLStateCache::POSITION | eng::GLStateCache::COLOR);
    }
    if (state.program) {
        device.useProgram(*state.program);
        device.setModelView(*state.program, transform);
    }
    const int count = static_cast<int>(state.positions.size());
    device.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_POSITION, 2, eng::GLDevice::AttribType::Float,
                               false, kPointStride, state.positions.data());
    device.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_COLOR, 4, eng::GLDevice::AttribType::Float, true,
                               kColorStride, state.colors.data());
    if (state.texture) {
        device.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2,
                                   eng::GLDevice::AttribType::Float, false, kPointStride,
                                   state.texCoords.data());
    }
    device.drawTriangles(0, count);
    device.unbindArrayBuffer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(static_cast<unsigned>(count));
    if (const unsigned error = device.getError()) {
        eng::log(LHVisualMessages::kOpenGLError, error, kSourceFile, kRoutine, __LINE__);
    }
}
