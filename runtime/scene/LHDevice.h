#pragma once

#include "engine/core/Geometry.h"
#include "runtime/data/LHDictionary.h"

#include <string>
#include <vector>

// One device a scene file was prepared for: its screen in pixels, its content scale factor
// and the suffix of its image folders.
class LHDevice {
public:
    // Reads "size", "suffix" and "ratio"; a ratio that is not positive is taken as 1 (logged),
    // so a device's size in points stays finite.
    explicit LHDevice(LHDictionary record);
    virtual ~LHDevice() = default;

    // Pixels.
    eng::Size getSize() const { return size_; }
    std::string getSuffix() const { return suffix_; }
    // Pixels per point.
    float getRatio() const { return ratio_; }

    // The first device whose size equals `size`, else the first device; null for none.
    static LHDevice* deviceFromArrayWithSize(const std::vector<LHDevice*>& devices, eng::Size size);
    // deviceFromArrayWithSize with the GL view's frame size.
    static LHDevice* currentDeviceFromArray(const std::vector<LHDevice*>& devices);
    // The text `positions` holds under the frame-size key of `frameSize`; "" when none.
    static std::string devicePosition(LHDictionary positions, eng::Size frameSize);
    // The frame-size key: width and height truncated to integers, joined by "x".
    static std::string frameSizeKey(eng::Size frameSize);
    // The GL view's frame size; zero without a view.
    static eng::Size currentFrameSize();
    static std::string stringFromInt(const int& value);

private:
    eng::Size size_;
    float ratio_ = 1.0f;
    std::string suffix_;
};
