#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <string>

namespace sw {

// A joint or rope record joining the nodes with two unique ids. Place it with node().at(...)
// like any node; the kind's own keys are set with the typed setters and the keys of JointKeys.h.
class JointRecord {
public:
    enum class Kind { Distance, Revolute, Prismatic, Wheel, Weld, Pulley, Gear, Rope };

    // Joins nodes `uuidA` and `uuidB`; an empty id leaves its key out.
    static JointRecord of(Kind kind, const std::string& name, const std::string& uuidA,
                          const std::string& uuidB);
    // A rope of `length` points, drawn `thickness` wide with `segments` samples, cuttable.
    static JointRecord rope(const std::string& name, const std::string& uuidA, const std::string& uuidB,
                            double length, double thickness, int segments);
    // Couples the joints of the joint nodes `jointA` and `jointB`.
    static JointRecord gear(const std::string& name, const std::string& uuidA, const std::string& uuidB,
                            const std::string& jointA, const std::string& jointB, double ratio);

    // Anchors in each node's own unscaled points from its anchor point, y down.
    JointRecord& relativePositions(Point a, Point b);
    JointRecord& collideConnected(bool on);
    JointRecord& real(const std::string& key, double value);
    JointRecord& integer(const std::string& key, int value);
    JointRecord& flag(const std::string& key, bool on);
    JointRecord& point(const std::string& key, Point p);
    JointRecord& text(const std::string& key, const std::string& value);
    // The rope's "colorOverlay": red, green and blue as a rectangle's x, y and width.
    JointRecord& ropeColor(double red, double green, double blue);
    JointRecord& remove(const std::string& key);

    NodeRecord& node() { return record_; }

private:
    explicit JointRecord(NodeRecord record) : record_(std::move(record)) {}
    NodeRecord record_;
};

} // namespace sw
