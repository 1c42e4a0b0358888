#pragma once

#include "engine/core/Mat4.h"
#include "engine/render/Texture2D.h"

namespace eng {

class GLProgram;

// The GL ES 2 calls a custom draw routine makes beyond the cached state: program, uniforms,
// client-side vertex arrays, the draw itself and the error flag. The GL renderer installs the
// real device; until then a silent one stands in, so custom commands run headless too (tests
// install a RecordingGLDevice to read the calls).
class GLDevice {
public:
    enum class AttribType { Float, UnsignedByte };

    virtual ~GLDevice() = default;

    virtual void useProgram(const GLProgram& program) = 0;
    // Sets the program's model-view-projection uniform to the frame's projection * `modelView`.
    virtual void setModelView(const GLProgram& program, const Mat4& modelView) = 0;
    // Points attribute `slot` at client memory; `data` must stay valid until the draw.
    virtual void vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized,
                                     int stride, const void* data) = 0;
    // Unindexed triangles from the arrays pointed at.
    virtual void drawTriangles(int first, int count) = 0;
    // Both wrap modes of the texture bound on unit 0.
    virtual void setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT) = 0;
    virtual void unbindArrayBuffer() = 0;
    // The GL error flag, 0 when none; reading clears it.
    virtual unsigned getError() = 0;

    // Never null. `setInstance(nullptr)` restores the silent one; the given device is not owned.
    static GLDevice& instance();
    static void setInstance(GLDevice* device);
    // Nothing installed: the silent device.
    static void reset();
};

} // namespace eng
