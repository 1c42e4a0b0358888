/*
 * Loads scenes for animation tests, logs the animation callbacks as text and advances time by
 * steps the test chooses. loadWorld() wraps the records in a game world and hands over to
 * loadFile(), which writes, loads and runs the scene. A failed load comes back as null without
 * failing the test here.
 */
#include "tests/runtime/support/AnimationFixture.h"

#include "engine/core/Ref.h"
#include "engine/director/Director.h"
#include "runtime/animation/LHAnimation.h"
#include "tools/scenewriter/SpriteSheetFile.h"

void AnimationScene::didFinishedRepetitionOnAnimation(LHAnimation* animation)
{
    // Logged before the hook runs, so a hook that reads calls finds its own event last.
    calls.push_back("repetition:" + animation->name());
    if (onCallback) onCallback(animation);
}

void AnimationScene::didFinishedPlayingAnimation(LHAnimation* animation)
{
    calls.push_back("finished:" + animation->name());
    if (onCallback) onCallback(animation);
}

AnimationScene* AnimationFixture::loadWorld(const std::vector<sw::NodeRecord>& children)
{
    sw::SceneFile file = sw::SceneFile::standard();
    sw::NodeRecord world = sw::NodeRecord::gameWorld();
    for (const sw::NodeRecord& child : children)
        world.child(child);
    file.child(world);
    return loadFile(file);
}

AnimationScene* AnimationFixture::loadFile(const sw::SceneFile& file)
{
    const std::string path = "LH2-Published/animation.lhplist";
    writeFile(path, file.xml());
    AnimationScene* scene =
        eng::create<AnimationScene>([&](AnimationScene* s) { return s->initWithContentOfFile(path); });
    if (scene) run(scene);
    return scene;
}

// Each tick gets the full dt: step(0.5f, 3) advances 1.5 seconds in three ticks.
void AnimationFixture::step(float dt, int times)
{
    for (int i = 0; i < times; ++i)
        eng::Director::instance().tick(dt);
}

void AnimationFixture::writeSheet() const
{
    // Frame "a" is the left half and "b", starting at x 32, the right.
    writePng("images/sheet.png", 64, 32);
    const sw::SheetFrame a{"a", {{0, 0}, {32, 32}}, {0, 0}, false, {32, 32}, std::nullopt};
    const sw::SheetFrame b{"b", {{32, 0}, {32, 32}}, {0, 0}, false, {32, 32}, std::nullopt};
    sw::SpriteSheetFile("sheet.png", {64, 32})
        .frame(a)
        .frame(b)
        .write((root_ / "images/sheet.plist").string());
}
