#pragma once

#include "engine/director/GLView.h"

namespace eng {

// A view without a window or GPU: frame size and conversions only. The default of tests and
// of runs without a display.
class HeadlessView : public GLView {
public:
    // A portrait tablet in points, the size the game's scenes are laid out for.
    static constexpr Size kDefaultFrameSize{768.0f, 1024.0f};

    static HeadlessView* create(const std::string& viewName, const Size& frameSize = kDefaultFrameSize);
    bool init(const std::string& viewName, const Size& frameSize)
    {
        return initWithName(viewName, frameSize);
    }

    bool isHeadless() const override { return true; }
};

} // namespace eng
