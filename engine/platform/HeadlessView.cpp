/*
 * Makes a view from just a name and a frame size.
 */
#include "engine/platform/HeadlessView.h"

namespace eng {

HeadlessView* HeadlessView::create(const std::string& viewName, const Size& frameSize)
{
    return createWith<HeadlessView>(viewName, frameSize);
}

} // namespace eng
