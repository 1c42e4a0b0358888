#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "runtime/animation/LHFrame.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/util/LHDescendantLink.h"

#include <string>
#include <utility>
#include <vector>

class LHAnimation;
class LHNodeAnimationProtocol;

// One animated attribute of an animation: its kind (the class), its key frames in record order
// and, for the children kinds, subproperties that pose single descendants on frames of their own.
// The plain class is what an unknown "type" becomes: it poses nothing.
class LHAnimationProperty : public eng::Ref {
public:
    ~LHAnimationProperty() override;

    // The kind named by the record's "type"; an unknown type is logged and gives a plain
    // property. Null when the initialiser fails.
    static LHAnimationProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);

    // Reads "subproperties"; a null record fails. The kinds add their "Frames".
    virtual bool initWithDictionary(LHDictionary record, LHAnimation* animation);
    // A new subproperty posing `node`; the plain property says so on standard output and gives null.
    virtual LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node);

    // Appends a frame that is not null and not held yet.
    void addKeyFrame(LHFrame* frame);
    const std::vector<eng::RefPtr<LHFrame>>& keyFrames() const { return keyFrames_; }
    // The owning animation; not retained. Unset for a subproperty made without a record.
    LHAnimation* animation() const { return animation_; }

    bool isSubproperty() const { return parentProperty_ != nullptr; }
    // The property this one is filed under; null for a top-level property. Not retained: the
    // parent holds its subproperties and clears this when it lets one go or dies.
    LHAnimationProperty* parentProperty() const { return parentProperty_; }
    void setParentProperty(LHAnimationProperty* parent) { parentProperty_ = parent; }
    // Whether the kind poses descendants through subproperties: the children kinds.
    virtual bool canHaveSubproperties() const { return false; }
    // The descendant a subproperty poses; null once that node has left the animated node's tree.
    LHNodeAnimationProtocol* subpropertyNode() const;
    void setSubpropertyNode(LHNodeAnimationProtocol* node);
    // The subproperty filed under a descendant's uuid; null when none.
    LHAnimationProperty* subpropertyForUUID(const std::string& uuid) const;
    // Every subproperty, in the order they were filed; empty when there are none.
    std::vector<LHAnimationProperty*> allSubproperties() const;
    // Files `sub` under the uuid of the node it poses, which must stand below this property's
    // animated node, and becomes its parent; one filed under that uuid before is let go.
    // Nothing for null, this property itself, or a node that is gone or has no uuid.
    void addSubproperty(LHAnimationProperty* sub);
    // Lets `sub` go, which then has no parent; nothing when it is not filed here.
    void removeSubproperty(LHAnimationProperty* sub);

protected:
    // Base reading, then each dictionary of "Frames" built with `makeFrame` and added in order.
    // A null record succeeds at once and reads nothing (a subproperty is first made empty).
    using FrameMaker = LHFrame* (*)(LHDictionary, LHAnimationProperty*);
    bool initWithKeyFrames(LHDictionary record, LHAnimation* animation, FrameMaker makeFrame);
    template <class F> static LHFrame* makeFrame(LHDictionary record, LHAnimationProperty* property)
    {
        return F::createWithDictionary(record, property);
    }
    // Allocates a property of kind K posing `node`, for the children kinds' newSubpropertyForNode.
    template <class K> LHAnimationProperty* subpropertyOfKind(LHNodeAnimationProtocol* node);

private:
    // Files `sub` under `uuid`, replacing what was filed there, and becomes its parent.
    void file(const std::string& uuid, LHAnimationProperty* sub);
    // `sub` is no longer this property's subproperty.
    void letGo(LHAnimationProperty* sub);

    LHAnimation* animation_ = nullptr;
    LHAnimationProperty* parentProperty_ = nullptr;
    LHDescendantLink subpropertyNode_;
    std::vector<eng::RefPtr<LHFrame>> keyFrames_;
    std::vector<std::pair<std::string, eng::RefPtr<LHAnimationProperty>>> subproperties_;
};

template <class K> LHAnimationProperty* LHAnimationProperty::subpropertyOfKind(LHNodeAnimationProtocol* node)
{
    LHAnimationProperty* sub = K::createWithDictionary(LHDictionary(), animation_);
    if (sub) sub->setSubpropertyNode(node);
    return sub;
}
