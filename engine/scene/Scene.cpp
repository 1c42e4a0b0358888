/*
 * Sizes new scenes to the director's visible area; the physics variant runs the plain init first
 * and then only sets the flag that hasPhysics() reports.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace eng {

Scene* Scene::create()
{
    return createWith<Scene>();
}

Scene* Scene::createWithPhysics()
{
    return eng::create<Scene>([&](Scene* scene) { return scene->initWithPhysics(); });
}

bool Scene::init()
{
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

bool Scene::initWithPhysics()
{
    if (!init()) return false;
    physics_ = true;
    return true;
}

} // namespace eng
