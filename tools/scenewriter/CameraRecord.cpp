/*
 * Builds camera and parallax records by wrapping a NodeRecord of the matching type and adding one
 * key per setter. The constructors add only type and name, so a setting whose setter is not called
 * is not written by these classes. Position and children are handled through node(), on the same
 * wrapped record.
 */
#include "tools/scenewriter/CameraRecord.h"

#include "tools/scenewriter/ValueText.h"
#include "tools/scenewriter/WaterKeys.h"

namespace sw {

CameraRecord::CameraRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::kCamera).name(name))
{
}

CameraRecord& CameraRecord::active(bool on)
{
    record_.set(camerakey::kActiveCamera, PlistValue::boolean(on));
    return *this;
}

CameraRecord& CameraRecord::restrictToGameWorld(bool on)
{
    record_.set(camerakey::kRestrictToGameWorld, PlistValue::boolean(on));
    return *this;
}

// Holds the uuid of the followed node, not its name, and does not check that such a node exists.
CameraRecord& CameraRecord::follow(const std::string& uuid)
{
    record_.set(camerakey::kFollowedNodeUUID, PlistValue::string(uuid));
    return *this;
}

CameraRecord& CameraRecord::offset(Point unit)
{
    // Fractions are written unchanged, with no y flip here: {0, 0.25} keeps its positive y.
    record_.set(camerakey::kOffset, PlistValue::string(pointText(unit)));
    return *this;
}

CameraRecord& CameraRecord::zoomOnPinchOrScroll(bool on)
{
    record_.set(camerakey::kZoomOnPinchOrScroll, PlistValue::boolean(on));
    return *this;
}

CameraRecord& CameraRecord::lock(bool x, bool y)
{
    // Both axes are written on every call, so locking one later means passing the other's state
    // again.
    record_.set(camerakey::kLockX, PlistValue::boolean(x)).set(camerakey::kLockY, PlistValue::boolean(y));
    return *this;
}

CameraRecord& CameraRecord::importantArea(Size unit)
{
    record_.set(camerakey::kImportantArea, PlistValue::string(sizeText(unit)));
    return *this;
}

CameraRecord& CameraRecord::smoothMovement(bool on)
{
    record_.set(camerakey::kSmoothMovement, PlistValue::boolean(on));
    return *this;
}

CameraRecord& CameraRecord::zoomValue(double zoom)
{
    record_.set(camerakey::kZoomValue, PlistValue::real(zoom));
    return *this;
}

ParallaxRecord::ParallaxRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::kParallax).name(name))
{
}

ParallaxRecord& ParallaxRecord::follow(const std::string& uuid)
{
    // The same key as the camera's follow(), so both records name their target alike.
    record_.set(camerakey::kFollowedNodeUUID, PlistValue::string(uuid));
    return *this;
}

// Returns a separate record that belongs to no parallax until the caller adds it as a child.
NodeRecord ParallaxRecord::layer(const std::string& name, double xRatio, double yRatio)
{
    return NodeRecord::ofType(nodetype::kParallaxLayer)
        .name(name)
        .set(camerakey::kXRatio, PlistValue::real(xRatio))
        .set(camerakey::kYRatio, PlistValue::real(yRatio));
}

} // namespace sw
