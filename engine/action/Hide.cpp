/*
 * Makes the target invisible when its update runs; without a target it does nothing.
 */
#include "engine/action/Hide.h"

#include "engine/scene/Node.h"

namespace eng {

Hide* Hide::create()
{
    return createWith<Hide>();
}

void Hide::update(float)
{
    if (target_) target_->setVisible(false);
}

} // namespace eng
