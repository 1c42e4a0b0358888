#pragma once

#include "engine/core/Geometry.h"
#include "runtime/animation/LHFrame.h"
#include "runtime/animation/LHFrameValueTable.h"

#include <string>

// A key frame of node scales.
class LHScaleFrame : public LHFrame {
public:
    static LHScaleFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // Width = x scale, height = y scale; (0, 0) for a uuid the frame lacks.
    eng::Size scaleForUUID(const std::string& uuid) const { return values_.valueFor(uuid); }
    std::size_t valueCount() const { return values_.size(); }

private:
    LHFrameValueTable<eng::Size> values_;
};
