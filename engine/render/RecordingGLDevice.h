#pragma once

#include "engine/render/GLDevice.h"

#include <string>
#include <vector>

namespace eng {

// Keeps every call as one line of text, e.g. "drawTriangles 0 6", for tests.
class RecordingGLDevice : public GLDevice {
public:
    void useProgram(const GLProgram& program) override;
    void setModelView(const GLProgram& program, const Mat4& modelView) override;
    void vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized, int stride,
                             const void* data) override;
    void drawTriangles(int first, int count) override;
    void setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT) override;
    void unbindArrayBuffer() override;
    unsigned getError() override;

    const std::vector<std::string>& calls() const { return calls_; }
    // The model view of the latest setModelView.
    const Mat4& modelView() const { return modelView_; }
    // The error the next getError answers (once).
    void setPendingError(unsigned error) { pendingError_ = error; }
    void reset();

private:
    std::vector<std::string> calls_;
    Mat4 modelView_;
    unsigned pendingError_ = 0;
};

} // namespace eng
