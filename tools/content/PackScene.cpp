/*
 * Supplies the common starting point of the pack's scenes, to which callers add their own nodes.
 * The device list is built on first use and shared by reference afterwards.
 */
#include "tools/content/PackScene.h"

namespace content {

const std::vector<sw::DeviceRecord>& packDevices()
{
    static const std::vector<sw::DeviceRecord> devices = {
        {{768.0, 1024.0}, 1.0, ""},
        {{1536.0, 2048.0}, 2.0, "-hd"},
    };
    return devices;
}

sw::SceneFile packScene(bool physical)
{
    sw::SceneFile scene;
    const sw::Rect whole{{0.0, 0.0}, scene.space().resolution()};
    scene.aspect(sw::SceneFile::Aspect::Fit);
    for (const auto& device : packDevices())
        scene.device(device);
    scene.backgroundColor({0.43, 0.7, 0.92, 1.0});
    scene.gameWorld(whole);
    // The direction is a unit vector and the strength a separate argument.
    if (physical) scene.physicsBoundaries(whole).gravity({0.0, -1.0}, 10.0);
    return scene;
}

} // namespace content
