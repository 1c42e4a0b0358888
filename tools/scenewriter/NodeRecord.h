#pragma once

#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/BodyRecord.h"
#include "tools/scenewriter/DesignSpace.h"
#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"

#include <string>
#include <vector>

namespace sw {

// One node record of a scene file, with its children. Setters write their key at once;
// positions are converted to unit fractions of the given design space.
class NodeRecord {
public:
    static NodeRecord ofType(const std::string& nodeType);
    static NodeRecord gameWorld();
    static NodeRecord ui();
    static NodeRecord backUi();
    static NodeRecord node(const std::string& name);
    // A sprite showing the whole image `folder` + device suffix + "/" + `imageFile`.
    static NodeRecord sprite(const std::string& name, const std::string& folder,
                             const std::string& imageFile);
    // A sprite showing frame `frameName` of the sheet whose image is `sheetImage` in `folder`.
    static NodeRecord sheetSprite(const std::string& name, const std::string& folder,
                                  const std::string& sheetImage, const std::string& frameName);

    NodeRecord& name(const std::string& text);
    NodeRecord& uuid(const std::string& text);
    NodeRecord& tags(const std::vector<std::string>& list);
    // Directly under the scene or a layer: placed at design point `p` (y up).
    NodeRecord& at(Point p, const DesignSpace& space = DesignSpace::standard());
    // Nested in a node: `offset` points from the parent's centre (y up).
    NodeRecord& offsetFromParent(Point offset, const DesignSpace& space = DesignSpace::standard());
    // The unit position as the file stores it.
    NodeRecord& unitPosition(Point unit);
    // A position for one frame size ("768x1024"); needs a general position to be read.
    NodeRecord& devicePosition(Size frame, Point p, const DesignSpace& space = DesignSpace::standard());
    NodeRecord& size(Size points);
    NodeRecord& color(Color c);
    NodeRecord& alpha(double zeroTo255);
    NodeRecord& rotation(double degreesClockwise);
    NodeRecord& zOrder(int z);
    NodeRecord& scale(double sx, double sy);
    // Fractions of the content size, y measured from the top.
    NodeRecord& anchor(double ax, double ayFromTop);
    NodeRecord& physics(const BodyRecord& body);
    NodeRecord& child(const NodeRecord& record);
    // Appends to the record's "animations".
    NodeRecord& animation(const AnimationRecord& record);
    NodeRecord& set(const std::string& key, PlistValue value);
    NodeRecord& remove(const std::string& key);

    const PlistValue& value() const { return record_; }

private:
    NodeRecord() = default;
    PlistValue record_ = PlistValue::dict();
};

} // namespace sw
