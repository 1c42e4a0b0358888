/*
 * Assembles one node's dictionary: a factory starts it with its node type, and the chainable
 * setters turn typed values into the text or number the file stores and put them in record_.
 * Setters that end in set() overwrite an earlier value, while child() and animation() append.
 * Design-point positions pass through a DesignSpace first. Children and animations are copied in,
 * so finish a record before handing it to its parent.
 */
#include "tools/scenewriter/NodeRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

NodeRecord NodeRecord::ofType(const std::string& nodeType)
{
    NodeRecord r;
    r.record_.set(key::kNodeType, nodeType);
    return r;
}

NodeRecord NodeRecord::gameWorld()
{
    return ofType(nodetype::kGameWorld);
}

NodeRecord NodeRecord::ui()
{
    return ofType(nodetype::kUi);
}

NodeRecord NodeRecord::backUi()
{
    return ofType(nodetype::kBackUI);
}

NodeRecord NodeRecord::node(const std::string& name)
{
    // name() returns a reference into the temporary; returning by value copies the record before
    // the temporary dies.
    return ofType(nodetype::kNode).name(name);
}

NodeRecord NodeRecord::sprite(const std::string& name, const std::string& folder,
                              const std::string& imageFile)
{
    NodeRecord r = ofType(nodetype::kSprite).name(name);
    r.record_.set(key::kImageFileName, imageFile);
    r.record_.set(key::kRelativeImagePath, folder);
    return r;
}

NodeRecord NodeRecord::sheetSprite(const std::string& name, const std::string& folder,
                                   const std::string& sheetImage, const std::string& frameName)
{
    // Starts as a whole-image sprite of the sheet; the frame name added on top is what sets the
    // two kinds apart.
    NodeRecord r = sprite(name, folder, sheetImage);
    r.record_.set(key::kSpriteName, frameName);
    return r;
}

NodeRecord& NodeRecord::name(const std::string& text)
{
    return set(key::kName, PlistValue::string(text));
}

NodeRecord& NodeRecord::uuid(const std::string& text)
{
    return set(key::kUuid, PlistValue::string(text));
}

NodeRecord& NodeRecord::tags(const std::vector<std::string>& list)
{
    // An empty list still writes the key, with an empty array, and so clears tags set earlier.
    PlistValue array = PlistValue::array();
    for (const auto& tag : list)
        array.add(PlistValue::string(tag));
    return set(key::kTags, std::move(array));
}

NodeRecord& NodeRecord::at(Point p, const DesignSpace& space)
{
    // Shares its key with offsetFromParent() and unitPosition(), so the last of the three called
    // wins.
    return unitPosition(space.unitPosition(p));
}

NodeRecord& NodeRecord::offsetFromParent(Point offset, const DesignSpace& space)
{
    return unitPosition(space.unitOffset(offset));
}

NodeRecord& NodeRecord::unitPosition(Point unit)
{
    return set(key::kGeneralPosition, PlistValue::string(pointText(unit)));
}

NodeRecord& NodeRecord::devicePosition(Size frame, Point p, const DesignSpace& space)
{
    PlistValue* positions = record_.find(key::kDevicePositions);
    if (!positions) {
        record_.set(key::kDevicePositions, PlistValue::dict());
        // set() may have reallocated the item storage, so the new dictionary is fetched by a
        // second lookup.
        positions = record_.find(key::kDevicePositions);
    }
    // One entry per frame size: the same size given again replaces its position, another size adds
    // its own.
    positions->set(frameSizeKey(frame), PlistValue::string(pointText(space.unitPosition(p))));
    return *this;
}

NodeRecord& NodeRecord::size(Size points)
{
    return set(key::kSize, PlistValue::string(sizeText(points)));
}

NodeRecord& NodeRecord::color(Color c)
{
    return set(key::kColorOverlay, PlistValue::string(colorText(c)));
}

NodeRecord& NodeRecord::alpha(double zeroTo255)
{
    return set(key::kAlpha, PlistValue::real(zeroTo255));
}

NodeRecord& NodeRecord::rotation(double degreesClockwise)
{
    return set(key::kRotation, PlistValue::real(degreesClockwise));
}

NodeRecord& NodeRecord::zOrder(int z)
{
    return set(key::kZOrder, PlistValue::integer(z));
}

NodeRecord& NodeRecord::scale(double sx, double sy)
{
    return set(key::kScale, PlistValue::string(pointText({sx, sy})));
}

NodeRecord& NodeRecord::anchor(double ax, double ayFromTop)
{
    return set(key::kAnchor, PlistValue::string(pointText({ax, ayFromTop})));
}

NodeRecord& NodeRecord::physics(const BodyRecord& body)
{
    return set(key::kNodePhysics, body.value());
}

NodeRecord& NodeRecord::child(const NodeRecord& record)
{
    PlistValue* list = record_.find(key::kChildren);
    if (!list) {
        record_.set(key::kChildren, PlistValue::array());
        list = record_.find(key::kChildren);
    }
    list->add(record.value());
    return *this;
}

NodeRecord& NodeRecord::animation(const AnimationRecord& record)
{
    // Needs a value already under this key to be an array: PlistValue::add() ignores other types
    // without a report.
    if (!record_.find(key::kAnimations)) record_.set(key::kAnimations, PlistValue::array());
    record_.find(key::kAnimations)->add(record.value());
    return *this;
}

NodeRecord& NodeRecord::set(const std::string& key, PlistValue value)
{
    record_.set(key, std::move(value));
    return *this;
}

NodeRecord& NodeRecord::remove(const std::string& key)
{
    // Removing an absent key does nothing, so callers need not test for it first.
    record_.remove(key);
    return *this;
}

} // namespace sw
