#pragma once

#include "runtime/animation/LHFrame.h"
#include "runtime/bones/LHBoneFrameInfo.h"

#include <map>
#include <memory>
#include <string>

// A key frame of a root-bone animation: one pose per bone name, "__rootBone__" for the root.
class LHBoneFrame : public LHFrame {
public:
    static LHBoneFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // The pose stored under `name`; null when there is none.
    const LHBoneFrameInfo* boneFrameInfoForBoneNamed(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<LHBoneFrameInfo>> bonesInfo_;
};
