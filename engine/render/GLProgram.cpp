/*
 * Passes each call to the device installed at that moment; the program keeps none itself.
 */
#include "engine/render/GLProgram.h"

#include "engine/render/GLDevice.h"

namespace eng {

void GLProgram::use() const
{
    GLDevice::instance().useProgram(*this);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) const
{
    GLDevice::instance().setModelView(*this, modelView);
}

} // namespace eng
