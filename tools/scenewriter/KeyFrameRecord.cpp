/*
 * Builds the plist dictionary of one key frame: the constructor writes the frame index, and the
 * setters add their values at once and return the record for chaining. Node values go into one
 * sub-dictionary per kind, created on first use and keyed by uuid, so one key frame can pose many
 * nodes. A repeated uuid replaces its earlier value.
 */
#include "tools/scenewriter/KeyFrameRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

KeyFrameRecord::KeyFrameRecord(int frameIndex)
{
    record_.set(key::kFrameIndex, PlistValue::integer(frameIndex));
}

PlistValue& KeyFrameRecord::table(const char* key)
{
    if (!record_.find(key)) record_.set(key, PlistValue::dict());
    // Looked up again because adding a key can move the stored values; the reference holds only
    // until the next new key.
    return *record_.find(key);
}

KeyFrameRecord& KeyFrameRecord::position(const std::string& uuid, Point yDown)
{
    table(key::kPositions).set(uuid, PlistValue::string(pointText(yDown)));
    return *this;
}

KeyFrameRecord& KeyFrameRecord::rotation(const std::string& uuid, double degrees)
{
    table(key::kRotations).set(uuid, PlistValue::real(degrees));
    return *this;
}

KeyFrameRecord& KeyFrameRecord::scale(const std::string& uuid, double sx, double sy)
{
    // Written as size text, whereas NodeRecord::scale() writes point text.
    table(key::kScales).set(uuid, PlistValue::string(sizeText({sx, sy})));
    return *this;
}

KeyFrameRecord& KeyFrameRecord::opacity(const std::string& uuid, double zeroTo255)
{
    table(key::kOpacities).set(uuid, PlistValue::real(zeroTo255));
    return *this;
}

KeyFrameRecord& KeyFrameRecord::spriteFrame(const std::string& frameName)
{
    // One name for the whole key frame, not one per uuid.
    record_.set(key::kSpriteSheetName, PlistValue::string(frameName));
    return *this;
}

KeyFrameRecord& KeyFrameRecord::bone(const std::string& name, std::optional<Point> yDown, double degrees)
{
    PlistValue pose = PlistValue::dict();
    if (yDown) pose.set(key::kBonePosition, PlistValue::string(pointText(*yDown)));
    pose.set(key::kBoneRotation, PlistValue::real(degrees));
    table(key::kBonesInfo).set(name, std::move(pose));
    return *this;
}

} // namespace sw
