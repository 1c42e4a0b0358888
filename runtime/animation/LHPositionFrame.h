#pragma once

#include "engine/core/Geometry.h"
#include "runtime/animation/LHFrame.h"
#include "runtime/animation/LHFrameValueTable.h"

#include <string>

// A key frame of node positions: design points, y measured downward.
class LHPositionFrame : public LHFrame {
public:
    static LHPositionFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // Frame-space point; (0, 0) for a uuid the frame lacks.
    eng::Vec2 positionForUUID(const std::string& uuid) const { return values_.valueFor(uuid); }
    std::size_t valueCount() const { return values_.size(); }

private:
    LHFrameValueTable<eng::Vec2> values_;
};
