/*
 * Builds an asset instance from a scene record or from the name of an asset file. Both ways hold
 * the game-world node at rest through a scoped guard, attach the instance to its parent, and keep
 * the file's traced fixtures before the children are loaded, so that they are there for the
 * descendants' bodies. A child may be an asset itself, so building recurses; the count of assets
 * above the parent puts an end to that.
 */
#include "runtime/nodes/LHAsset.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/PlistDict.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHVisualMessages.h"
#include "runtime/nodes/LHVisualRecordKeys.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHLimits.h"

namespace {

// Builds an asset with the game-world node at scale 1 and at the origin, so that bodies are
// made where their nodes stand, and puts the game-world node back afterwards.
class GameWorldAtRest {
public:
    // Guards nest: with the world at scale 2 the outer one saves 2, the guard of an inner asset
    // saves and restores 1, and the outer one brings back 2. Without a game-world node the guard
    // only logs, and the asset is still built.
    GameWorldAtRest(LHScene* scene, const std::string& assetName)
        : world_(scene ? scene->getGameWorldNode() : nullptr)
    {
        if (!world_) {
            eng::log(LHVisualMessages::kAssetWithoutGameWorld, assetName.c_str());
            return;
        }
        scale_ = world_->getScale();
        position_ = world_->getPosition();
        world_->setScale(1.0f);
        world_->setPosition(eng::Vec2());
    }
    ~GameWorldAtRest()
    {
        if (!world_) return;
        world_->setScale(scale_);
        world_->setPosition(position_);
    }
    // A copy would put the world back a second time, perhaps in the middle of a build.
    GameWorldAtRest(const GameWorldAtRest&) = delete;
    GameWorldAtRest& operator=(const GameWorldAtRest&) = delete;

private:
    LHGameWorldNode* world_;
    float scale_ = 1.0f;
    eng::Vec2 position_;
};

} // namespace

LHAsset* LHAsset::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHAsset>([&](LHAsset* asset) { return asset->initWithDictionary(record, parent); });
}

LHAsset* LHAsset::createWithName(const std::string& name, const std::string& assetFileName, eng::Node* parent)
{
    return eng::create<LHAsset>(
        [&](LHAsset* asset) { return asset->initWithName(name, assetFileName, parent); });
}

bool LHAsset::isLHAsset(eng::Node* node)
{
    return dynamic_cast<LHAsset*>(node) != nullptr;
}

bool LHAsset::isWithinAsset(eng::Node* node)
{
    for (; node; node = node->getParent())
        if (isLHAsset(node)) return true;
    return false;
}

// The asset being built is not counted: for a parent chain of asset, plain node, asset the answer
// is 2.
int LHAsset::nestingAbove(eng::Node* parent)
{
    int depth = 0;
    for (eng::Node* node = parent; node; node = node->getParent())
        depth += isLHAsset(node) ? 1 : 0;
    return depth;
}

bool LHAsset::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    LHScene* scene = LHScene::sceneOf(parent);
    loadGenericInfoFromDictionary(record);
    // Made after the generic info, which gives the name it logs, and before the body and children
    // exist; it ends at whichever return is taken.
    const GameWorldAtRest rest(scene, getName());
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadPhysicsFromDictionary(record.dictForKey(LHKey::kNodePhysics), scene);

    // An asset file that names itself would recurse without end.
    if (nestingAbove(parent) >= LHLimits::kMaximumAssetNesting) {
        eng::log(LHVisualMessages::kAssetNestedTooDeep, getName().c_str(), LHLimits::kMaximumAssetNesting);
        createAnimationsFromDictionary(record);
        return true;
    }
    // The asset file is looked up only when the record names one and there is a scene to ask;
    // otherwise the empty dictionary leads to the record's own children.
    const LHDictionary info =
        (record.hasKey(LHVisualKey::kAssetFile) && scene)
            ? LHDictionary(scene->assetInfoForFile(record.stringForKey(LHVisualKey::kAssetFile)))
            : LHDictionary();
    if (info) {
        holdTracedFixtures(info);
        loadChildrenFromDictionary(info);
    } else {
        eng::log(LHVisualMessages::kAssetInfoMissing, getName().c_str());
        loadChildrenFromDictionary(record);
    }
    createAnimationsFromDictionary(record);
    return true;
}

bool LHAsset::initWithName(const std::string& name, const std::string& assetFileName, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    setName(name);
    LHScene* scene = LHScene::sceneOf(parent);
    const LHDictionary info = scene ? LHDictionary(scene->assetInfoForFile(assetFileName)) : LHDictionary();
    // Refused before attaching, so the parent never receives the failed instance.
    if (!info) {
        eng::log(LHVisualMessages::kAssetCreatedWithoutInfo, assetFileName.c_str(), name.c_str());
        return false;
    }
    const GameWorldAtRest rest(scene, name);
    holdTracedFixtures(info);
    if (parent) parent->addChild(this);
    loadChildrenFromDictionary(info);
    return true;
}

// Without the entry the holder stays null, and a lookup by uuid then answers null.
void LHAsset::holdTracedFixtures(LHDictionary assetInfo)
{
    if (eng::PlistDict* traced = assetInfo.dictForKey(LHVisualKey::kTracedFixtures).plist())
        tracedFixtures_ = traced;
}

eng::PlistObject* LHAsset::tracedFixturesWithUUID(const std::string& uuid) const
{
    return tracedFixtures_ ? tracedFixtures_->objectForKey(uuid) : nullptr;
}
