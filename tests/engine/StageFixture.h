#pragma once

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/ServicesTest.h"

#include <gtest/gtest.h>
#include <vector>

// A fresh director with one running scene, driven by hand at a fixed delta; log lines captured.
class StageFixture : public ServicesTest {
protected:
    StageFixture()
    {
        scene = eng::Scene::create();
        scene->retain(); // tests look at it after it left the stage
        director.runWithScene(scene);
    }
    ~StageFixture() override
    {
        scene->release();
        eng::AutoreleasePool::current().drain();
    }

    // A node on the stage (a child of the running scene).
    eng::Node* onStage(int z = 0)
    {
        eng::Node* node = eng::Node::create();
        scene->addChild(node, z);
        return node;
    }

    void ticks(int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            director.tick(dt);
    }

    // A tap at a GL point.
    void tapAt(const eng::Vec2& glPoint, int id = 0)
    {
        director.injectTap(director.convertToUI(glPoint), id);
    }
    void touchAt(eng::TouchPhase phase, const eng::Vec2& glPoint, int id = 0)
    {
        director.injectTouch(phase, id, director.convertToUI(glPoint));
    }

    eng::LogCapture logs;
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = nullptr;
};
