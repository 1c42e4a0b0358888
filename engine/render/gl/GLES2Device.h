#pragma once

#include "engine/render/GLDevice.h"

#include <GLES2/gl2.h>
#include <map>
#include <string>

namespace eng {

class GLTextureRegistry;

// The device on a live GL ES 2 context. Builds each built-in program the first time it is used
// (one log line when GL refuses it) and keeps the frame's projection.
class GLES2Device : public GLDevice {
public:
    explicit GLES2Device(GLTextureRegistry& textures) : textures_(textures) {}
    ~GLES2Device() override;
    GLES2Device(const GLES2Device&) = delete;
    GLES2Device& operator=(const GLES2Device&) = delete;

    void useProgram(const GLProgram& program) override;
    void setModelView(const GLProgram& program, const Mat4& modelView) override;
    void vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized, int stride,
                             const void* data) override;
    void drawTriangles(int first, int count) override;
    void setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT) override;
    void unbindArrayBuffer() override;
    unsigned getError() override;

    // Points to clip space for this frame.
    void setProjection(const Mat4& projection) { projection_ = projection; }

private:
    struct Built {
        GLuint program = 0; // 0 when it failed to build
        GLint mvp = -1;
    };
    const Built& built(const GLProgram& program);

    GLTextureRegistry& textures_;
    std::map<std::string, Built> programs_;
    GLuint current_ = 0;
    Mat4 projection_;
};

} // namespace eng
