/*
 * Builds a scene 1536 x 1024, twice the small scene's default width, whose game world holds one
 * node with a position and size but no physics.
 */
#include "tests/levels/WideSceneFile.h"

#include "tools/scenewriter/SceneFile.h"

std::string wideSceneXml()
{
    const sw::Size wide{1536.0, 1024.0};
    const sw::Rect whole{{0.0, 0.0}, wide};
    sw::SceneFile scene(wide);
    scene.aspect(sw::SceneFile::Aspect::Stretch)
        .device({wide, 1.0, ""})
        .gameWorld(whole)
        .physicsBoundaries(whole)
        .child(sw::NodeRecord::gameWorld().child(
            sw::NodeRecord::node("Net_1_2").at({100, 460}).size({180, 80})));
    return scene.xml();
}
