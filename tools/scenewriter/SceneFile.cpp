/*
 * Collects the top-level dictionary of a scene and hands it to the plist writer. Setters format
 * their values and store them in root_, with rectangles first converted through space_; nothing
 * touches the disk until write(). Child nodes and devices append to arrays, while rectangles and
 * traced fixtures fill named slots of a dictionary, where a repeated slot replaces the earlier
 * one. Nodes are copied, so complete them before calling child().
 */
#include "tools/scenewriter/SceneFile.h"

#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

// space_ is fixed here; a later set() of the design resolution key would not change how rectangles
// are converted.
SceneFile::SceneFile(Size designResolution) : space_(designResolution)
{
    root_.set(key::kDesignResolution, PlistValue::string(sizeText(designResolution)));
}

SceneFile SceneFile::standard()
{
    SceneFile scene;
    // Taken from the scene itself, so that device, world and boundaries agree with the resolution
    // just written.
    const Size design = scene.space().resolution();
    const Rect whole{{0.0, 0.0}, design};
    scene.aspect(Aspect::Stretch)
        .device({design, 1.0, ""})
        .gameWorld(whole)
        .physicsBoundaries(whole)
        .gravity({0.0, -1.0}, 10.0);
    return scene;
}

SceneFile& SceneFile::aspect(Aspect a)
{
    // The enum's numbers are what the file stores, so renumbering Aspect changes the output.
    return set(key::kAspect, PlistValue::integer(static_cast<int>(a)));
}

SceneFile& SceneFile::device(const DeviceRecord& d)
{
    PlistValue record = PlistValue::dict();
    record.set(key::kSize, PlistValue::string(sizeText(d.pixels)));
    record.set(key::kSuffix, d.suffix);
    record.set(key::kRatio, PlistValue::real(d.ratio));
    // Created on the first device; a further call with the same size adds a second entry rather
    // than replacing the first.
    if (!root_.find(key::kDevices)) root_.set(key::kDevices, PlistValue::array());
    root_.find(key::kDevices)->add(std::move(record));
    return *this;
}

SceneFile& SceneFile::backgroundColor(Color c)
{
    return set(key::kBackgroundColor, PlistValue::string(colorText(c)));
}

SceneFile& SceneFile::gameWorld(Rect design)
{
    return perDeviceRect(key::kGameWorld, key::kGeneral, design);
}

SceneFile& SceneFile::gameWorld(Rect design, Size frame)
{
    return perDeviceRect(key::kGameWorld, frameSizeKey(frame), design);
}

SceneFile& SceneFile::physicsBoundaries(Rect design)
{
    return perDeviceRect(key::kPhysicsBoundaries, key::kGeneral, design);
}

SceneFile& SceneFile::physicsBoundaries(Rect design, Size frame)
{
    return perDeviceRect(key::kPhysicsBoundaries, frameSizeKey(frame), design);
}

SceneFile& SceneFile::gravity(Point direction, double force)
{
    set(key::kUseGlobalGravity, PlistValue::boolean(true));
    set(key::kGlobalGravityDirection, PlistValue::string(pointText(direction)));
    // Direction and force are stored apart, not multiplied: {0, -1} with 10 stays that pair.
    return set(key::kGlobalGravityForce, PlistValue::real(force));
}

SceneFile& SceneFile::tracedFixtures(const std::string& uuid, const std::vector<Polygon>& polygonsYUp)
{
    entry(key::kTracedFixtures).set(uuid, polygonList(polygonsYUp));
    return *this;
}

SceneFile& SceneFile::child(const NodeRecord& record)
{
    if (!root_.find(key::kChildren)) root_.set(key::kChildren, PlistValue::array());
    root_.find(key::kChildren)->add(record.value());
    return *this;
}

SceneFile& SceneFile::set(const std::string& key, PlistValue value)
{
    root_.set(key, std::move(value));
    return *this;
}

SceneFile& SceneFile::remove(const std::string& key)
{
    root_.remove(key);
    return *this;
}

std::string SceneFile::xml() const
{
    return plistXml(root_);
}

bool SceneFile::write(const std::string& path) const
{
    return writePlistFile(path, root_);
}

PlistValue& SceneFile::entry(const char* key)
{
    if (!root_.find(key)) root_.set(key, PlistValue::dict());
    // A value already under `key` is returned as it is and must be a dictionary, or set() on it
    // does nothing.
    return *root_.find(key);
}

SceneFile& SceneFile::perDeviceRect(const char* key, const std::string& slot, Rect design)
{
    entry(key).set(slot, PlistValue::string(rectText(space_.unitRect(design))));
    return *this;
}

} // namespace sw
