#pragma once

#include "runtime/animation/LHFrame.h"
#include "runtime/animation/LHFrameValueTable.h"

#include <string>

// A key frame of node opacities.
class LHOpacityFrame : public LHFrame {
public:
    static LHOpacityFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // On the 0-255 scale; 0 for a uuid the frame lacks.
    float opacityForUUID(const std::string& uuid) const { return values_.valueFor(uuid); }
    std::size_t valueCount() const { return values_.size(); }

private:
    LHFrameValueTable<float> values_;
};
