/*
 * Ignores each call and reports no error, so custom draw code can run without a GL context and its
 * error checks pass.
 */
#include "engine/render/SilentGLDevice.h"

namespace eng {

void SilentGLDevice::useProgram(const GLProgram&) {}

void SilentGLDevice::setModelView(const GLProgram&, const Mat4&) {}

void SilentGLDevice::vertexAttribPointer(unsigned, int, AttribType, bool, int, const void*) {}

void SilentGLDevice::drawTriangles(int, int) {}

void SilentGLDevice::setBoundTextureWrap(TexWrap, TexWrap) {}

void SilentGLDevice::unbindArrayBuffer() {}

unsigned SilentGLDevice::getError()
{
    return 0;
}

} // namespace eng
