#pragma once

#include "engine/render/GLDevice.h"

namespace eng {

// Takes every call and keeps nothing: the device of headless runs, which can last for ever.
class SilentGLDevice : public GLDevice {
public:
    void useProgram(const GLProgram& program) override;
    void setModelView(const GLProgram& program, const Mat4& modelView) override;
    void vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized, int stride,
                             const void* data) override;
    void drawTriangles(int first, int count) override;
    void setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT) override;
    void unbindArrayBuffer() override;
    unsigned getError() override;
};

} // namespace eng
