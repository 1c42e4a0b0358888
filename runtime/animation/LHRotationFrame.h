#pragma once

#include "runtime/animation/LHFrame.h"
#include "runtime/animation/LHFrameValueTable.h"

#include <string>

// A key frame of node rotations.
class LHRotationFrame : public LHFrame {
public:
    static LHRotationFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // Degrees, clockwise; 0 for a uuid the frame lacks.
    float rotationForUUID(const std::string& uuid) const { return values_.valueFor(uuid); }
    std::size_t valueCount() const { return values_.size(); }

private:
    LHFrameValueTable<float> values_;
};
