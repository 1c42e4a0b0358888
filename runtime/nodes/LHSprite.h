#pragma once

#include "engine/scene/Sprite.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHVisualNode.h"

#include <string>

class LHScene;

// An image of a scene file ("LHSprite"): a whole image or one frame of a sprite sheet, with an
// optional physics body (for sheet frames possibly the body traced in the editor).
class LHSprite : public LHVisualNode<eng::Sprite> {
public:
    // The factory's entry for "LHSprite" records; null (logged by the engine) when the image or
    // frame cannot be had.
    static LHSprite* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // A whole-image sprite at folder + device suffix + "/" + file, added to `parent`.
    static LHSprite* createWithFile(const std::string& imageFileName, const std::string& folder,
                                    eng::Node* parent);
    // A sheet-frame sprite named after its frame, added to `parent`, with the frame's editor body.
    static LHSprite* createWithSpriteName(const std::string& spriteFrameName,
                                          const std::string& imageFileName, const std::string& folder,
                                          eng::Node* parent);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    virtual bool initWithFilename(const std::string& imageFileName, const std::string& folder,
                                  eng::Node* parent);
    virtual bool initWithSpriteName(const std::string& spriteFrameName, const std::string& imageFileName,
                                    const std::string& folder, eng::Node* parent);
    bool isSprite() const override { return true; }

    // Reads the sheet beside `imageFilePath` (its extension replaced by ".plist") into the
    // engine's frame cache and each frame's "body" into the scene's editor body cache.
    void cacheSpriteFramesInfo(const std::string& imageFilePath, LHScene* scene);

    // Relative path of the image or sheet image; "" for createWithFile sprites.
    std::string getImageFilePath() const { return imageFilePath_; }
    using eng::Sprite::setSpriteFrame;
    // Shows the cached sheet frame of that name; false (nothing changes) when none is cached.
    bool setSpriteFrame(const std::string& spriteFrameName);
    // The sheet frame shown; "" for whole-image sprites.
    std::string getSpriteFrameName() const { return spriteFrameName_; }

private:
    // Initialises the engine sprite from the frame, reading the sheet first when needed.
    bool initEngineSpriteFromFrame(const std::string& frameName, LHScene* scene, bool cacheAlways);

    std::string imageFilePath_;
    std::string spriteFrameName_;
};
