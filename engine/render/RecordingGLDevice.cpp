/*
 * Turns each device call into a line of text appended in call order, so a test can compare a whole
 * draw sequence. Two things are kept apart from the text: the latest model view matrix, and an
 * error a test plants for getError() to hand back.
 */
#include "engine/render/RecordingGLDevice.h"

#include "engine/render/GLProgram.h"

namespace eng {

namespace {

const char* wrapName(TexWrap wrap)
{
    switch (wrap) {
    case TexWrap::Repeat:
        return "repeat";
    case TexWrap::MirroredRepeat:
        return "mirrored";
    case TexWrap::ClampToEdge:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        break;
    }
    return "clamp";
}

} // namespace

void RecordingGLDevice::useProgram(const GLProgram& program)
{
    calls_.push_back("useProgram " + program.getName());
}

void RecordingGLDevice::setModelView(const GLProgram& program, const Mat4& modelView)
{
    modelView_ = modelView;
    calls_.push_back("setModelView " + program.getName());
}

void RecordingGLDevice::vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized,
                                            int stride, const void*)
{
    // Slot 1 with 4 normalized bytes and stride 24 reads "vertexAttribPointer 1 4 ubyte normalized
    // stride 24"; the data pointer is left out of the text.
    calls_.push_back("vertexAttribPointer " + std::to_string(slot) + " " + std::to_string(components) +
                     (type == AttribType::Float ? " float" : " ubyte") + (normalized ? " normalized" : "") +
                     " stride " + std::to_string(stride));
}

void RecordingGLDevice::drawTriangles(int first, int count)
{
    calls_.push_back("drawTriangles " + std::to_string(first) + " " + std::to_string(count));
}

void RecordingGLDevice::setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT)
{
    calls_.push_back(std::string("setBoundTextureWrap ") + wrapName(wrapS) + " " + wrapName(wrapT));
}

void RecordingGLDevice::unbindArrayBuffer()
{
    calls_.push_back("unbindArrayBuffer");
}

unsigned RecordingGLDevice::getError()
{
    // Read and clear, like the GL error flag: a second call answers 0.
    const unsigned error = pendingError_;
    pendingError_ = 0;
    return error;
}

void RecordingGLDevice::reset()
{
    calls_.clear();
    modelView_ = Mat4();
    pendingError_ = 0;
}

} // namespace eng
