#pragma once

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

// Hands the touches over `screen` (in scene-graph order) to its onTouchBegan, onTouchMoved and
// onTouchEnded; a swallowing listener keeps them from the nodes below.
template <class Screen> void listenToTouches(Screen* screen, bool swallow)
{
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [screen](eng::Touch* t, eng::Event* e) { return screen->onTouchBegan(t, e); };
    listener->onTouchMoved = [screen](eng::Touch* t, eng::Event* e) { screen->onTouchMoved(t, e); };
    listener->onTouchEnded = [screen](eng::Touch* t, eng::Event* e) { screen->onTouchEnded(t, e); };
    eng::Director::instance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}
