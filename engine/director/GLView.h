#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/director/GLContextAttrs.h"

#include <string>

namespace eng {

// How a design resolution is fitted into the frame.
enum class ResolutionPolicy {
    EXACT_FIT = 0, // stretched: each axis scaled on its own, the whole design area visible
    NO_BORDER = 1, // filled: both axes by the larger ratio, the overflow cut off
    SHOW_ALL = 2,  // fitted: both axes by the smaller ratio, the rest bordered
};

// The surface the director draws into. The frame size is in pixels; once a design resolution
// is set, scenes work in its points. Before that, points are pixels and the visible size is
// the frame size.
class GLView : public Ref {
public:
    // The platform's view for this program: the headless view until a windowed one exists.
    static GLView* create(const std::string& viewName);

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    // A size with a zero or negative side is refused with a log line.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return hasDesign_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // The part of the design area that is on screen, and its lower-left corner, in points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per point on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels from the lower-left corner.
    Rect getViewPortRect() const;

    // Window pixels (y down) to GL points (y up) and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    void setViewName(const std::string& name) { viewName_ = name; }
    const std::string& getViewName() const { return viewName_; }

    // Attributes for every view created afterwards.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Platform hooks of the frame loop.
    virtual bool windowShouldClose() { return closeRequested_; }
    virtual void pollEvents() {}
    virtual void swapBuffers() {}
    virtual bool isHeadless() const = 0;
    // Asks the frame loop to stop after the current frame.
    virtual void end() { closeRequested_ = true; }

protected:
    GLView() = default;
    bool initWithName(const std::string& viewName, const Size& frameSize);

private:
    void updateScales();

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    bool hasDesign_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool closeRequested_ = false;
};

} // namespace eng
