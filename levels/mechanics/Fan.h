#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

class LHAnimation;
class LHNodeAnimationProtocol;

// A fan the player switches: each tap inside its touch node turns the image node's "Anim_Fen"
// on (it runs on from where it stood, the push and sound as the fan's rules say) or off (it
// holds its pose, and all sound effects may stop). fan_On lives on the level's board for the
// fan stream. A fan whose image or animation is missing is reported once at creation and
// never toggles.
class Fan : public LevelMechanic {
public:
    explicit Fan(FanSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void resetFlags() override;
    void tap(LevelScene& level, eng::Vec2 point) override;

    bool pushPending() const { return fan_Push_Pending; }

private:
    struct Blowing {
        LHNodeAnimationProtocol* image = nullptr;
        LHAnimation* animation = nullptr;
    };
    // The image node and its animation, found afresh; both null when either is missing.
    Blowing findBlowing(LevelScene& level) const;
    void switchOn(LevelScene& level, const Blowing& blowing);
    void switchOff(LevelScene& level, const Blowing& blowing);

    FanSpec spec_;
    bool fan_Push_Pending = true;
};
