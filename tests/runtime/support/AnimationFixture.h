#pragma once

#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <functional>
#include <string>
#include <vector>

class LHAnimation;

// A scene that writes down the animation callbacks it gets ("repetition:NAME",
// "finished:NAME") and may run a test's own code in them.
class AnimationScene : public LHScene {
public:
    void didFinishedRepetitionOnAnimation(LHAnimation* animation) override;
    void didFinishedPlayingAnimation(LHAnimation* animation) override;

    std::vector<std::string> calls;
    std::function<void(LHAnimation*)> onCallback;
};

// Scenes for animation tests: a standard scene whose game world holds the given records,
// loaded as a AnimationScene and run, with the director's delta and pause in the test's hands.
class AnimationFixture : public SceneTestFixture {
protected:
    AnimationScene* loadWorld(const std::vector<sw::NodeRecord>& children);
    AnimationScene* loadFile(const sw::SceneFile& file);
    // One director tick of `dt` seconds (visits included).
    static void step(float dt, int times = 1);
    // A 64 x 32 sheet "images/sheet.png" with the 32 x 32 frames "a" and "b".
    void writeSheet() const;

    template <class Kind> static Kind* find(LHScene* scene, const std::string& name)
    {
        return dynamic_cast<Kind*>(scene->getChildNodeWithName(name));
    }
};
