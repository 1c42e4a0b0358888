/*
 * Forwards to one installable slot that falls back to a silent device, so installing another
 * affects the next instance() call.
 */
#include "engine/render/GLDevice.h"

#include "engine/render/InstallableInstance.h"
#include "engine/render/SilentGLDevice.h"

namespace eng {

namespace {
using Installed = InstallableInstance<GLDevice, SilentGLDevice>;
} // namespace

GLDevice& GLDevice::instance()
{
    return Installed::get();
}

void GLDevice::setInstance(GLDevice* device)
{
    Installed::set(device);
}

void GLDevice::reset()
{
    Installed::reset();
}

} // namespace eng
