/*
 * Turns property records into objects and keeps the subproperties filed under them. A record's
 * type picks the class from a table, then the new object's own initWithDictionary reads the
 * subproperties and, through initWithKeyFrames, the key frames. A parent holds counted references
 * to its subproperties while the way back is a plain pointer, so adding, replacing and dropping
 * entries goes through file or letGo to keep both directions in step. The descendant a subproperty
 * poses is looked up from the animated node on each request, since it may have left the tree.
 */
#include "runtime/animation/LHAnimationProperty.h"

#include "engine/core/Log.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHAnimationMessages.h"
#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/animation/LHCameraActivateProperty.h"
#include "runtime/animation/LHChildrenOpacitiesProperty.h"
#include "runtime/animation/LHChildrenPositionsProperty.h"
#include "runtime/animation/LHChildrenRotationsProperty.h"
#include "runtime/animation/LHChildrenScalesProperty.h"
#include "runtime/animation/LHChildrenSpriteFramesProperty.h"
#include "runtime/animation/LHFrame.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/animation/LHOpacityProperty.h"
#include "runtime/animation/LHPositionProperty.h"
#include "runtime/animation/LHRootBoneProperty.h"
#include "runtime/animation/LHRotationProperty.h"
#include "runtime/animation/LHScaleProperty.h"
#include "runtime/animation/LHSpriteFrameProperty.h"
#include "runtime/nodes/LHNodeProtocol.h"

#include <algorithm>

namespace {

// Pairs a record's type text with a function that only constructs the object; its record is read
// afterwards by createWithDictionary.
struct Kind {
    const char* type;
    LHAnimationProperty* (*allocate)();
};

template <class K> LHAnimationProperty* allocate()
{
    return new K();
}

// Compared in this order, by exact text.
const Kind kinds[] = {
    {LHPropertyType::kPosition, allocate<LHPositionProperty>},
    {LHPropertyType::kChildrenPositions, allocate<LHChildrenPositionsProperty>},
    {LHPropertyType::kRotation, allocate<LHRotationProperty>},
    {LHPropertyType::kChildrenRotations, allocate<LHChildrenRotationsProperty>},
    {LHPropertyType::kScale, allocate<LHScaleProperty>},
    {LHPropertyType::kChildrenScales, allocate<LHChildrenScalesProperty>},
    {LHPropertyType::kOpacity, allocate<LHOpacityProperty>},
    {LHPropertyType::kChildrenOpacities, allocate<LHChildrenOpacitiesProperty>},
    {LHPropertyType::kSpriteFrame, allocate<LHSpriteFrameProperty>},
    {LHPropertyType::kChildrenSpriteFrames, allocate<LHChildrenSpriteFramesProperty>},
    {LHPropertyType::kRootBone, allocate<LHRootBoneProperty>},
    {LHPropertyType::kCameraActivate, allocate<LHCameraActivateProperty>},
};

// A run-time cross-cast between two bases of one object; null gives null, and so does an object
// that is not an eng::Node.
eng::Node* engineNodeOf(LHNodeAnimationProtocol* node)
{
    return dynamic_cast<eng::Node*>(node);
}

} // namespace

// Subproperties may outlive this object when something else holds a reference, so their parent
// pointers are cleared while the entries still exist.
LHAnimationProperty::~LHAnimationProperty()
{
    for (const auto& entry : subproperties_)
        letGo(entry.second.get());
}

LHAnimationProperty* LHAnimationProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    const std::string type = record.stringForKey(LHKey::kPropertyType);
    LHAnimationProperty* property = nullptr;
    for (const Kind& kind : kinds) {
        if (type == kind.type) {
            property = kind.allocate();
            break;
        }
    }
    if (!property) {
        eng::log(LHMessages::kUnknownAnimationProperty, type.c_str());
        property = new LHAnimationProperty();
    }
    // The call is virtual, so the kind chosen above reads its own frames as well as the
    // subproperties.
    return eng::initialised(property,
                            [&](LHAnimationProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHAnimationProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    if (!record) return false;
    // Set before the loop because newSubpropertyForNode hands animation_ on to the subproperties
    // it makes.
    animation_ = animation;
    const LHDictionary subs = record.dictForKey(LHKey::kSubproperties);
    if (!subs) return true;
    // Descendants are found through the animated node, so a record with subproperties fails
    // without one, while a record without them has already succeeded.
    LHNodeProtocol* owner = dynamic_cast<LHNodeProtocol*>(animation ? animation->node() : nullptr);
    if (!owner) return false;
    for (const std::string& uuid : subs.allKeys()) {
        eng::Node* descendant = owner->getChildNodeWithUUID(uuid);
        auto* animated = dynamic_cast<LHNodeAnimationProtocol*>(descendant);
        // A uuid that matches no descendant, or one that cannot be animated, skips that entry
        // only; the rest still load.
        if (!animated) continue;
        LHAnimationProperty* sub = newSubpropertyForNode(animated);
        if (!sub) continue;
        sub->setSubpropertyNode(animated);
        // A subproperty record that does not load still leaves its (empty) subproperty filed.
        sub->initWithDictionary(subs.dictForKey(uuid), animation);
        // Filed under the uuid the node itself reports, the same source addSubproperty uses.
        file(LHNodeProtocol::LHGetNodeProtocol(descendant)->getUuid(), sub);
    }
    return true;
}

void LHAnimationProperty::addSubproperty(LHAnimationProperty* sub)
{
    if (!sub || sub == this) return;
    // The lookup starts from this property's animated node, not from sub's own animation, which is
    // unset when sub was made without a record.
    const eng::Node* animated = engineNodeOf(animation_ ? animation_->node() : nullptr);
    const LHNodeProtocol* node = LHNodeProtocol::LHGetNodeProtocol(sub->subpropertyNode_.inside(animated));
    if (!node || node->getUuid().empty()) return;
    file(node->getUuid(), sub);
}

void LHAnimationProperty::removeSubproperty(LHAnimationProperty* sub)
{
    if (!sub) return;
    // Searched by identity rather than uuid, so an entry can still be removed after its node has
    // gone.
    const auto filed = std::find_if(subproperties_.begin(), subproperties_.end(),
                                    [sub](const auto& entry) { return entry.second.get() == sub; });
    if (filed == subproperties_.end()) return;
    // Before the entry goes: it may hold the last reference.
    letGo(sub);
    subproperties_.erase(filed);
}

void LHAnimationProperty::file(const std::string& uuid, LHAnimationProperty* sub)
{
    sub->setParentProperty(this);
    const auto filed = std::find_if(subproperties_.begin(), subproperties_.end(),
                                    [&uuid](const auto& entry) { return entry.first == uuid; });
    if (filed == subproperties_.end()) {
        subproperties_.emplace_back(uuid, sub);
    } else if (filed->second.get() != sub) {
        // Reached only for a different object: letting go of sub itself would clear the parent set
        // above. The replacement keeps the old entry's place in the order.
        letGo(filed->second.get());
        filed->second = sub;
    }
}

void LHAnimationProperty::letGo(LHAnimationProperty* sub)
{
    // A subproperty that has since been filed under another parent keeps that newer parent.
    if (sub->parentProperty_ == this) sub->parentProperty_ = nullptr;
}

LHAnimationProperty* LHAnimationProperty::newSubpropertyForNode(LHNodeAnimationProtocol*)
{
    eng::print("%s", LHMessages::kSubpropertyNotImplemented);
    return nullptr;
}

void LHAnimationProperty::addKeyFrame(LHFrame* frame)
{
    if (!frame) return;
    // Duplicates are judged by object, not content: two separate frames with equal values are both
    // kept.
    const auto held = std::find_if(keyFrames_.begin(), keyFrames_.end(),
                                   [frame](const eng::RefPtr<LHFrame>& f) { return f.get() == frame; });
    if (held == keyFrames_.end()) keyFrames_.emplace_back(frame);
}

LHNodeAnimationProtocol* LHAnimationProperty::subpropertyNode() const
{
    const eng::Node* animated = engineNodeOf(animation_ ? animation_->node() : nullptr);
    return dynamic_cast<LHNodeAnimationProtocol*>(subpropertyNode_.inside(animated));
}

void LHAnimationProperty::setSubpropertyNode(LHNodeAnimationProtocol* node)
{
    subpropertyNode_.set(engineNodeOf(node));
}

LHAnimationProperty* LHAnimationProperty::subpropertyForUUID(const std::string& uuid) const
{
    for (const auto& [key, sub] : subproperties_) {
        if (key == uuid) return sub.get();
    }
    return nullptr;
}

// The list is a copy, so filing or removing while walking it is possible, but its pointers are not
// retained: a removed subproperty may already be destroyed.
std::vector<LHAnimationProperty*> LHAnimationProperty::allSubproperties() const
{
    std::vector<LHAnimationProperty*> all;
    for (const auto& entry : subproperties_)
        all.push_back(entry.second.get());
    return all;
}

bool LHAnimationProperty::initWithKeyFrames(LHDictionary record, LHAnimation* animation, FrameMaker makeFrame)
{
    // Must come before the base call, which fails on a null record: subpropertyOfKind creates with
    // an empty dictionary and would otherwise get no object. The animation stays unset on this
    // path.
    if (!record) return true;
    // Named explicitly to bypass virtual dispatch; a plain call would reach the kind's override,
    // which calls this method again without end.
    if (!LHAnimationProperty::initWithDictionary(record, animation)) return false;
    const LHArray frames = record.arrayForKey(LHKey::kKeyFrames);
    for (std::size_t i = 0; i < frames.count(); ++i) {
        // Entries that are not dictionaries are skipped, and addKeyFrame drops a null from
        // makeFrame, so there can be fewer key frames than entries.
        if (const LHDictionary frame = frames.dictAtIndex(i)) addKeyFrame(makeFrame(frame, this));
    }
    return true;
}
