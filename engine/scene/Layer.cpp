/*
 * Makes a node whose size is read from the Director once, in init().
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace eng {

Layer* Layer::create()
{
    return createWith<Layer>();
}

bool Layer::init()
{
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace eng
