/*
 * Creates sprites from a scene record, a plain image file or a named frame of a sprite sheet. For
 * a frame, the sheet beside the image is read if needed: its frames go into the engine's shared
 * frame cache and its traced bodies into the scene. The engine sprite is then initialised from the
 * cached frame, and after that the node attaches itself to its parent and loads its physics.
 * imageFilePath_ links these steps, since it locates the sheet and is the key, with the frame
 * name, to the body information, so it must be set before the frame is looked up.
 */
#include "runtime/nodes/LHSprite.h"

#include "engine/core/Ref.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHUtils.h"

namespace {

// Without a scene the device suffix is empty, so the path is built for no particular device.
std::string imagePathIn(LHScene* scene, const std::string& file, const std::string& folder)
{
    return LHUtils::getImagePathWithFilename(file, folder,
                                             scene ? scene->getCurrentDeviceSuffix() : std::string());
}

// The sheet beside an image: the image's extension becomes ".plist".
std::string sheetPathFor(const std::string& imageFilePath)
{
    // Cuts at the last dot, so "hero.v2.png" gives "hero.v2.plist". A path without a dot is
    // returned unchanged.
    const std::size_t dot = imageFilePath.rfind('.');
    return dot == std::string::npos ? imageFilePath : imageFilePath.substr(0, dot) + LHKey::kSheetExtension;
}

} // namespace

LHSprite* LHSprite::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHSprite>([&](LHSprite* s) { return s->initWithDictionary(record, parent); });
}

LHSprite* LHSprite::createWithFile(const std::string& imageFileName, const std::string& folder,
                                   eng::Node* parent)
{
    return eng::create<LHSprite>(
        [&](LHSprite* s) { return s->initWithFilename(imageFileName, folder, parent); });
}

LHSprite* LHSprite::createWithSpriteName(const std::string& spriteFrameName, const std::string& imageFileName,
                                         const std::string& folder, eng::Node* parent)
{
    return eng::create<LHSprite>(
        [&](LHSprite* s) { return s->initWithSpriteName(spriteFrameName, imageFileName, folder, parent); });
}

bool LHSprite::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    LHScene* scene = LHScene::sceneOf(parent);
    imageFilePath_ = imagePathIn(scene, record.stringForKey(LHKey::kImageFileName),
                                 record.stringForKey(LHKey::kRelativeImagePath));
    bool ready = false;
    if (record.hasKey(LHKey::kSpriteName)) {
        spriteFrameName_ = record.stringForKey(LHKey::kSpriteName);
        ready = initEngineSpriteFromFrame(spriteFrameName_, scene, false);
    } else {
        // Without a frame name the whole image becomes the sprite. The scene, if there is one,
        // maps the path to the file to open, while imageFilePath_ keeps the unmapped path.
        ready = eng::Sprite::initWithFile(scene ? scene->imageFileOnDisk(imageFilePath_) : imageFilePath_);
    }
    if (!ready) return false;

    // The image decides a sprite's size, whatever the record says.
    const eng::Size imageSize = getContentSize();
    loadGenericInfoFromDictionary(record);
    // Restored before attaching, so that the position, body and children loaded below find the
    // image's size and not the record's.
    setContentSize(imageSize);

    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadPhysicsFromDictionary(record.dictForKey(LHKey::kNodePhysics), scene);
    loadChildrenFromDictionary(record);
    createAnimationsFromDictionary(record);
    return true;
}

bool LHSprite::initWithFilename(const std::string& imageFileName, const std::string& folder,
                                eng::Node* parent)
{
    if (!eng::Sprite::initWithFile(imagePathIn(LHScene::sceneOf(parent), imageFileName, folder)))
        return false;
    // Nothing is attached until the image has loaded, so a failed initialiser leaves the parent
    // untouched.
    if (parent) parent->addChild(this);
    return true;
}

bool LHSprite::initWithSpriteName(const std::string& spriteFrameName, const std::string& imageFileName,
                                  const std::string& folder, eng::Node* parent)
{
    LHScene* scene = LHScene::sceneOf(parent);
    const std::string imagePath = imagePathIn(scene, imageFileName, folder);
    imageFilePath_ = imagePath;
    // Passing true reads the sheet even when the frame is already cached, so the body lookup below
    // finds what this sheet holds.
    if (!initEngineSpriteFromFrame(spriteFrameName, scene, true)) return false;
    setName(spriteFrameName);
    spriteFrameName_ = spriteFrameName;
    if (parent) parent->addChild(this);
    // Must use the same frame name and path under which cacheSpriteFramesInfo stored the body. A
    // frame with no traced body, or a sprite with no scene, gets no physics here.
    if (const eng::Value* body =
            scene ? scene->getEditorBodyInfoForSpriteName(spriteFrameName, imagePath) : nullptr) {
        loadPhysicsFromValueMap(body->asValueMap(), scene);
    }
    return true;
}

// Finds only frames that are already cached, as no sheet is read here. For an unknown name it
// returns false and leaves the current frame and its name as they were.
bool LHSprite::setSpriteFrame(const std::string& spriteFrameName)
{
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName(spriteFrameName);
    if (!frame) return false;
    eng::Sprite::setSpriteFrame(frame);
    spriteFrameName_ = spriteFrameName;
    return true;
}

// Reads the sheet only when something may be absent: the frame itself, or this scene's body
// information for the image. With no scene to ask, the sheet is read each time.
bool LHSprite::initEngineSpriteFromFrame(const std::string& frameName, LHScene* scene, bool cacheAlways)
{
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    // A frame known from another scene still needs this scene's copy of the sheet's bodies.
    const bool needSheet = cacheAlways || !frames.getSpriteFrameByName(frameName) || !scene ||
                           !scene->hasEditorBodyInfoForImageFilePath(imageFilePath_);
    if (needSheet) cacheSpriteFramesInfo(imageFilePath_, scene);
    // Looked up again because the sheet may just have added it. If it is still unknown,
    // initialisation fails.
    eng::SpriteFrame* frame = frames.getSpriteFrameByName(frameName);
    return frame && eng::Sprite::initWithSpriteFrame(frame);
}

void LHSprite::cacheSpriteFramesInfo(const std::string& imageFilePath, LHScene* scene)
{
    // The frames need their texture, so an image that does not load ends the work before the sheet
    // is read.
    eng::Texture2D* texture = eng::TextureCache::instance().addImage(imageFilePath);
    if (!texture) return;
    const std::string sheetPath = sheetPathFor(imageFilePath);
    const eng::FileUtils& files = eng::FileUtils::instance();
    const std::string text = files.getStringFromFile(files.fullPathForFilename(sheetPath));
    // Read once, for both the frame cache and the traced bodies.
    eng::PlistDict* sheet = eng::PlistReader::readText(text, sheetPath);
    if (!sheet) return;
    eng::SpriteFrameCache::instance().addSpriteFramesWithDictionary(sheet, texture);
    // The frames are shared through the engine's cache, but bodies are kept per scene, so without
    // one the work ends here.
    if (!scene) return;
    const LHDictionary frames = LHDictionary(sheet).dictForKey(LHKey::kFrames);
    for (const std::string& frameName : frames.allKeys()) {
        const LHDictionary body = frames.dictForKey(frameName).dictForKey(LHKey::kBody);
        if (body) {
            const eng::Value info(LHUtils::Dictionary_To_ValueMap(body.plist()));
            scene->setEditorBodyInfoForSpriteName(frameName, imageFilePath, &info);
        } else {
            // A frame without a body is reported too, with null, so the scene is told about every
            // frame of the sheet.
            scene->setEditorBodyInfoForSpriteName(frameName, imageFilePath, nullptr);
        }
    }
}
