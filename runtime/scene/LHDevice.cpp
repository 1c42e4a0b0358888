/*
 * Describes the devices a scene was prepared for and finds the one that fits the screen. The GL
 * view's frame size drives both uses: it selects a device from a list, and as a text key it
 * selects entries in per-device dictionaries.
 */
#include "runtime/scene/LHDevice.h"

#include "engine/core/Log.h"
#include "engine/data/PlistText.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "runtime/scene/LHSceneFileKeys.h"
#include "runtime/util/LHConfig.h"
#include "runtime/util/LHMessages.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that cannot overflow.
int truncated(float value)
{
    // Converting a float that is not finite or out of range to int is undefined, so these cases
    // are settled first.
    if (!std::isfinite(value)) return 0;
    // As a float the largest int rounds up to 2147483648, so the test has to be >= and not >.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

LHDevice::LHDevice(LHDictionary record)
{
    size_ = record.sizeForKey(LHSceneKey::kDeviceSize);
    suffix_ = record.stringForKey(LHSceneKey::kDeviceSuffix);
    ratio_ = record.floatForKey(LHSceneKey::kDeviceRatio);
    // A ratio of 0 would make the device's size in points infinite and the content scale 0.
    if (!(ratio_ > 0.0f)) {
        // The negated test brings a NaN ratio here too.
        eng::log(LHMessages::kDeviceRatioInvalid, size_.width, size_.height);
        ratio_ = 1.0f;
    }
}

LHDevice* LHDevice::deviceFromArrayWithSize(const std::vector<LHDevice*>& devices, eng::Size size)
{
    for (LHDevice* device : devices) {
        // Width and height must each match within the tolerance; swapped sides are not tried.
        if (std::fabs(device->size_.width - size.width) <= LHConfig::kDeviceSizeTolerance &&
            std::fabs(device->size_.height - size.height) <= LHConfig::kDeviceSizeTolerance) {
            return device;
        }
    }
    return devices.empty() ? nullptr : devices.front();
}

LHDevice* LHDevice::currentDeviceFromArray(const std::vector<LHDevice*>& devices)
{
    return deviceFromArrayWithSize(devices, currentFrameSize());
}

std::string LHDevice::devicePosition(LHDictionary positions, eng::Size frameSize)
{
    return positions.stringForKey(frameSizeKey(frameSize));
}

std::string LHDevice::frameSizeKey(eng::Size frameSize)
{
    // A frame of 1136.0 by 640.0 gives "1136x640".
    return stringFromInt(truncated(frameSize.width)) + "x" + stringFromInt(truncated(frameSize.height));
}

eng::Size LHDevice::currentFrameSize()
{
    const eng::GLView* view = eng::Director::instance().getOpenGLView();
    return view ? view->getFrameSize() : eng::Size();
}

std::string LHDevice::stringFromInt(const int& value)
{
    return std::to_string(value);
}
