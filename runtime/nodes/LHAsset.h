#pragma once

#include "engine/core/RefPtr.h"
#include "engine/data/PlistDict.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHVisualNode.h"

#include <string>

namespace eng {
class PlistDict;
class PlistObject;
class Ref;
} // namespace eng

// An instance of a reusable asset of a scene file ("LHAsset"): its children are built from the
// asset file beside the scene file, whose traced fixtures it holds for its descendants' bodies.
class LHAsset : public LHVisualNode<eng::Node> {
public:
    // The factory's entry for "LHAsset" records; the asset adds itself to `parent`.
    static LHAsset* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // An instance of `assetFileName` named `name`, added to `parent`; null (one log line) when
    // the scene has no such asset file.
    static LHAsset* createWithName(const std::string& name, const std::string& assetFileName,
                                   eng::Node* parent);
    // True for a non-null LHAsset.
    static bool isLHAsset(eng::Node* node);
    // True when `node` or one of its ancestors is an LHAsset.
    static bool isWithinAsset(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    virtual bool initWithName(const std::string& name, const std::string& assetFileName, eng::Node* parent);
    bool isAsset() const override { return true; }

    // The asset file's traced fixture data for `uuid`, or null.
    eng::PlistObject* tracedFixturesWithUUID(const std::string& uuid) const;

protected:
    eng::PlistObject* assetTracedFixturesWithUUID(const std::string& uuid) const override
    {
        return tracedFixturesWithUUID(uuid);
    }

private:
    // Keeps the asset file's "tracedFixtures" (read-only, shared with the scene's cache).
    void holdTracedFixtures(LHDictionary assetInfo);
    // How many assets stand above `parent`, itself included.
    static int nestingAbove(eng::Node* parent);

    eng::RefPtr<eng::PlistDict> tracedFixtures_;
};
