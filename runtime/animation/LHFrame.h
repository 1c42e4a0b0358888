#pragma once

#include "engine/core/Ref.h"
#include "runtime/data/LHDictionary.h"

class LHAnimationProperty;

// One key frame of an animated property: the frame number at which its values hold. The
// kinds add a value table each; the plain frame is the camera-activation property's.
class LHFrame : public eng::Ref {
public:
    static LHFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    // Reads "frameIndex"; never fails.
    virtual bool initWithDictionary(LHDictionary record, LHAnimationProperty* property);

    int frameNumber() const { return frameNumber_; }
    // Fired flag of one-shot (sprite-frame) frames: set once applied in the current pass.
    bool wasShot() const { return wasShot_; }
    void setWasShot(bool shot) { wasShot_ = shot; }
    // The owning property; not retained.
    LHAnimationProperty* property() const { return property_; }

private:
    int frameNumber_ = 0;
    bool wasShot_ = false;
    LHAnimationProperty* property_ = nullptr;
};
