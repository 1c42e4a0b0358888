/*
 * Gathers a frame's draw commands into batches and sends each batch to GL as one indexed triangle
 * draw. beginFrame() clears and sets the projection, execute() filters commands and passes them to
 * append(), and append() calls flush() when a command cannot join the open batch. batch_,
 * vertices_ and indices_ describe the same open batch and are emptied together in flush(). The
 * frame size noted in beginFrame() is what readFrame() later reads back.
 */
#include "engine/render/gl/GLRenderer.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace eng {

namespace {

constexpr const char* kTooManyVertices =
    "GLRenderer: a draw of %zu vertices is more than one batch holds; skipped";
constexpr const char* kBadIndex = "GLRenderer: a draw indexes vertex %u of %zu; skipped";
static_assert(DrawBatch::kMaxVertices == std::numeric_limits<std::uint16_t>::max() + std::size_t{1},
              "a batch's vertices are reached by 16-bit indices");
// Depth range of the projection; the engine draws in a plane, in queue order.
constexpr float kDepth = 1024.0f;

struct PixelRect {
    GLint x, y;
    GLsizei width, height;
};

// Rounds the edges and not the size, so rectangles that share an edge still meet. With x 10.4 and
// width 20.3 the edges become 10 and 31, a width of 21, where rounding the width alone would give
// 20.
PixelRect pixels(const Rect& rect)
{
    const auto x0 = static_cast<GLint>(std::lround(rect.origin.x));
    const auto y0 = static_cast<GLint>(std::lround(rect.origin.y));
    const auto x1 = static_cast<GLint>(std::lround(rect.origin.x + rect.size.width));
    const auto y1 = static_cast<GLint>(std::lround(rect.origin.y + rect.size.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

// With a viewport limit of 4096 by 4096 and a renderbuffer limit of 2048 the answer is 2048 by
// 2048.
Size GLRenderer::maxFrameSize()
{
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return Size(static_cast<float>(std::min(viewport[0], renderbuffer)),
                static_cast<float>(std::min(viewport[1], renderbuffer)));
}

// Installs this renderer's own members as the process-wide state cache and device, so they must
// not outlive it.
GLRenderer::GLRenderer()
{
    GLStateCache::setInstance(&state_);
    GLDevice::setInstance(&device_);
}

// Takes back only what is still its own: if another renderer has been installed since, that one
// stays in place.
GLRenderer::~GLRenderer()
{
    if (&GLStateCache::instance() == &state_) GLStateCache::setInstance(nullptr);
    if (&GLDevice::instance() == &device_) GLDevice::setInstance(nullptr);
}

void GLRenderer::beginFrame()
{
    const GLView* view = Director::instance().getOpenGLView();
    // Without a view nothing is cleared, and the frame size and projection of the last frame stay.
    if (!view) return;
    const Size frame = view->getFrameSize();
    frameWidth_ = static_cast<int>(std::lround(frame.width));
    frameHeight_ = static_cast<int>(std::lround(frame.height));
    const PixelRect port = pixels(view->getViewPortRect());
    const Color4F& clear = Director::instance().getClearColor();

    glActiveTexture(GL_TEXTURE0); // every program samples unit 0
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the scissor, so it must be off for the black clear below to reach the borders.
    glDisable(GL_SCISSOR_TEST);
    // A 1000 pixel wide frame with a view port from 100 to 900 is letterboxed; one that the view
    // port covers fully needs neither the black clear nor the scissor.
    const bool letterboxed =
        port.x > 0 || port.y > 0 || port.x + port.width < frameWidth_ || port.y + port.height < frameHeight_;
    if (letterboxed) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Nothing the scene draws outside its design area may show in the borders.
        glEnable(GL_SCISSOR_TEST);
        glScissor(std::max(port.x, 0), std::max(port.y, 0), port.width, port.height);
    }
    // glClear ignores the viewport, so in a letterboxed frame it is the scissor that keeps this
    // colour out of the borders.
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(port.x, port.y, port.width, port.height);

    const Size design = view->getDesignResolutionSize();
    device_.setProjection(Mat4::orthographic(0.0f, design.width, 0.0f, design.height, -kDepth, kDepth));
}

void GLRenderer::execute(const RenderCommand& command, std::size_t)
{
    if (command.kind == RenderCommand::Kind::Custom) return; // its callback drew already
    // Nothing to draw: it neither joins nor ends a batch.
    if (command.drawnVertexCount() == 0) return;
    // A texture whose image cannot be decoded would draw as a black box: leave it out.
    if (command.texture && command.texture->pixels().empty()) return;
    append(command);
}

// Both checks come before the flush and before anything is added, so a refused draw leaves the
// open batch whole.
void GLRenderer::append(const RenderCommand& command)
{
    const std::size_t count = command.vertices.size();
    if (count > DrawBatch::kMaxVertices) {
        log(kTooManyVertices, count);
        return;
    }
    // Indices count from the command's own first vertex, so a draw of 4 vertices may use 0 to 3.
    // An index beyond that would reach into another command's vertices or past the end.
    for (std::uint16_t index : command.indices)
        if (index >= count) {
            log(kBadIndex, static_cast<unsigned>(index), count);
            return;
        }
    if (batch_.isOpen() && !batch_.joins(command)) flush();
    batch_.add(command);

    // Taken after the possible flush, so it is 0 for a new batch and otherwise the number of
    // vertices already gathered.
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    for (const Vertex& vertex : command.vertices) {
        // Positions are moved to world points here, so commands with different model views can
        // share one draw.
        const Vec2 p = command.modelView.transformPoint(vertex.position);
        vertices_.push_back({p.x, p.y, vertex.uv.x, vertex.uv.y, vertex.color.r, vertex.color.g,
                             vertex.color.b, vertex.color.a});
    }
    // Shifts a command's own index to its place in the batch: with base 4, the first quad gives 4,
    // 5, 6 and 6, 5, 7. The loops below stop at the last full quad or triangle, so with 10
    // vertices as quads the last two are not indexed.
    auto add = [&](std::size_t i) { indices_.push_back(static_cast<std::uint16_t>(base + i)); };
    if (command.kind == RenderCommand::Kind::Quads) {
        // Corners come bottom-left, bottom-right, top-left, top-right.
        for (std::size_t q = 0; q + 3 < count; q += 4)
            for (std::size_t corner : {0, 1, 2, 2, 1, 3})
                add(q + corner);
    } else if (command.indices.empty()) {
        for (std::size_t i = 0; i + 2 < count; i += 3)
            for (std::size_t corner : {0, 1, 2})
                add(i + corner);
    } else {
        for (std::size_t i = 0; i + 2 < command.indices.size(); i += 3)
            for (std::size_t corner : {0, 1, 2})
                add(command.indices[i + corner]);
    }
}

// Does nothing without an open batch, so it may be called at any time. An open batch has at least
// one vertex, which front() below relies on.
void GLRenderer::flush()
{
    if (!batch_.isOpen()) return;
    const Texture2D* texture = batch_.texture();
    const GLProgramCache& programs = GLProgramCache::instance();
    const GLProgram& program = texture ? programs.positionTextureColor() : programs.positionColor();
    // The program must be in use before its uniforms are set.
    program.use();
    program.setUniformsForBuiltins(Mat4::identity()); // vertices are in world points already
    state_.blendFunc(batch_.blend());
    unsigned attribs = GLStateCache::POSITION | GLStateCache::COLOR;
    if (texture) {
        state_.bindTexture2D(texture);
        attribs |= GLStateCache::TEX_COORD;
    }
    state_.enableVertexAttribs(attribs);
    // The pointers lead straight into vertices_, so no array buffer may be bound, and the vector
    // must stay unchanged until glDrawElements has read it.
    constexpr int stride = sizeof(BatchVertex);
    const BatchVertex& first = vertices_.front();
    device_.vertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GLDevice::AttribType::Float, false,
                                stride, &first.x);
    // Normalized, so a colour byte of 255 reaches the shader as 1.0.
    device_.vertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GLDevice::AttribType::UnsignedByte, true,
                                stride, &first.r);
    if (texture)
        device_.vertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GLDevice::AttribType::Float, false,
                                    stride, &first.u);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    // The batch is counted before close() ends it.
    countDrawn(batch_);
    batch_.close();
    vertices_.clear();
    indices_.clear();
}

void GLRenderer::endFrame()
{
    // Lifts the letterbox scissor, so that it does not clip GL work done after the frame.
    glDisable(GL_SCISSOR_TEST);
    if (keepLastFrame_) lastFrame_ = readFrame();
}

// Gives an empty image until a frame with a view has begun.
Image GLRenderer::readFrame() const
{
    Image image;
    if (frameWidth_ <= 0 || frameHeight_ <= 0) return image;
    image.width = frameWidth_;
    image.height = frameHeight_;
    const std::size_t row = static_cast<std::size_t>(frameWidth_) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(frameHeight_));
    // Rows are packed without padding, which the row size computed above counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frameWidth_, frameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL delivers the bottom row first and Image wants the top one first: with a height of 3, row
    // 0 is copied from row 2.
    for (int y = 0; y < frameHeight_; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(frameHeight_ - 1 - y) * row, row,
                    image.rgba.data() + static_cast<std::size_t>(y) * row);
    return image;
}

// While frames are kept, the image is the one from the last endFrame(), so right after keeping is
// switched on it may be empty or older than the screen.
bool GLRenderer::writeScreenshot(const std::string& path, std::string& error) const
{
    return writePng(path, keepLastFrame_ ? lastFrame_ : readFrame(), error);
}

} // namespace eng
