/*
 * Maps between the frame in pixels and the design area in points. The frame size, design size and
 * policy are the inputs; changing them through the setters runs updateScales(), and the visible
 * area, viewport and point conversions are worked out from the stored scales on each call. The
 * context attributes are one set shared by the whole program.
 */
#include "engine/director/GLView.h"

#include "engine/core/Log.h"
#include "engine/platform/HeadlessView.h"

#include <algorithm>

namespace eng {

namespace {
GLContextAttrs contextAttrs;
} // namespace

GLView* GLView::create(const std::string& viewName)
{
    return HeadlessView::create(viewName);
}

bool GLView::initWithName(const std::string& viewName, const Size& frameSize)
{
    viewName_ = viewName;
    setFrameSize(frameSize.width, frameSize.height);
    // setFrameSize() refuses a bad size without telling its caller, so success is read from the
    // stored size.
    return frameSize_.width > 0.0f && frameSize_.height > 0.0f;
}

void GLView::setFrameSize(float width, float height)
{
    // The negated test also refuses NaN, which keeps it out of the scales.
    if (!(width > 0.0f && height > 0.0f)) {
        log("GLView: frame size %gx%g refused", width, height);
        return;
    }
    frameSize_ = Size(width, height);
    updateScales();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (!(width > 0.0f && height > 0.0f)) {
        log("GLView: design resolution %gx%g refused", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    hasDesign_ = true;
    updateScales();
}

Size GLView::getDesignResolutionSize() const
{
    return hasDesign_ ? designSize_ : frameSize_;
}

void GLView::updateScales()
{
    if (!hasDesign_ || frameSize_.width <= 0.0f) {
        scaleX_ = scaleY_ = 1.0f;
        return;
    }
    // With a 1920x1080 frame and a 960x640 design the ratios are 2 and 1.6875. NO_BORDER takes 2
    // for both axes, SHOW_ALL 1.6875, and EXACT_FIT keeps each.
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::NO_BORDER) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::SHOW_ALL) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
}

Size GLView::getVisibleSize() const
{
    if (!hasDesign_) return frameSize_;
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (!hasDesign_ || policy_ != ResolutionPolicy::NO_BORDER) return Vec2();
    const Size visible = getVisibleSize();
    // Half of what is cut off lies on each side: in that example 960x540 points are visible,
    // starting at (0, 50).
    return Vec2((designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f);
}

Rect GLView::getViewPortRect() const
{
    const Size design = getDesignResolutionSize();
    const float width = design.width * scaleX_;
    const float height = design.height * scaleY_;
    // Centred in the frame. Under NO_BORDER the origin can be negative: 1920x1280 pixels at (0,
    // -100) in the same example.
    return Rect((frameSize_.width - width) * 0.5f, (frameSize_.height - height) * 0.5f, width, height);
}

Vec2 GLView::convertToGL(const Vec2& viewPoint) const
{
    const Rect viewPort = getViewPortRect();
    // Flips y, removes the viewport offset, then scales. The window's top-left pixel (0, 0)
    // becomes (0, (1080 + 100) / 2) = (0, 590), the top of the visible area.
    return Vec2((viewPoint.x - viewPort.origin.x) / scaleX_,
                (frameSize_.height - viewPoint.y - viewPort.origin.y) / scaleY_);
}

Vec2 GLView::convertToUI(const Vec2& glPoint) const
{
    const Rect viewPort = getViewPortRect();
    // Undoes convertToGL() in reverse order: scale, add the offset, then flip y.
    return Vec2(glPoint.x * scaleX_ + viewPort.origin.x,
                frameSize_.height - (glPoint.y * scaleY_ + viewPort.origin.y));
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return contextAttrs;
}

} // namespace eng
