#include "engine/render/GLDevice.h"

#include "engine/render/RecordingGLDevice.h"

namespace eng {

namespace {
GLDevice* installed = nullptr;
} // namespace

GLDevice& GLDevice::instance()
{
    static RecordingGLDevice recording;
    return installed ? *installed : recording;
}

void GLDevice::setInstance(GLDevice* device)
{
    installed = device;
}

} // namespace eng
