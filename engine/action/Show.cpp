/*
 * Makes the target visible at each update, whatever the fraction passed.
 */
#include "engine/action/Show.h"

#include "engine/scene/Node.h"

namespace eng {

Show* Show::create()
{
    return createWith<Show>();
}

void Show::update(float)
{
    if (target_) target_->setVisible(true);
}

} // namespace eng
