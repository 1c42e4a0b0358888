/*
 * Builds a filled polygon from a scene record: a child draw node receives the triangles, while the
 * shape keeps their points and the outline for its physics body. Loading is a fixed sequence in
 * initWithDictionary, where each step relies on the ones before it: generic info, geometry,
 * attachment to the parent, transformation, physics, children, animations. File points have y
 * downwards and are flipped once on reading, so everything stored here has y upwards.
 */
#include "runtime/nodes/LHShape.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "runtime/data/LHArray.h"
#include "runtime/nodes/LHDrawNode.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHRecordTexture.h"
#include "runtime/nodes/LHVisualMessages.h"
#include "runtime/nodes/LHVisualRecordKeys.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHUtils.h"

namespace {

eng::Vec2 flipped(eng::Vec2 p)
{
    return {p.x, -p.y};
}

// Divides by a float to get fractions: an alpha of 51 becomes 0.2 and 255 becomes 1. The overlay
// alpha and the vertex alphas share this scale.
eng::Color4F colorOf(eng::Color3B c, float alpha255)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha255 / 255.0f};
}

} // namespace

LHShape* LHShape::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHShape>([&](LHShape* shape) { return shape->initWithDictionary(record, parent); });
}

bool LHShape::isLHShape(eng::Node* node)
{
    return dynamic_cast<LHShape*>(node) != nullptr;
}

bool LHShape::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    LHScene* scene = LHScene::sceneOf(parent);
    // Comes before the geometry, which needs the content size to centre the draw node and the name
    // for its log message.
    loadGenericInfoFromDictionary(record);
    loadShapeFromDictionary(record, scene);
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    // The body can be made from the triangles or the outline, so both must be filled by now.
    loadPhysicsFromDictionary(record.dictForKey(LHKey::kNodePhysics), scene);
    loadChildrenFromDictionary(record);
    createAnimationsFromDictionary(record);
    return true;
}

// Meant to run once per shape: each call adds another draw node and appends to the outline.
void LHShape::loadShapeFromDictionary(LHDictionary record, LHScene* scene)
{
    tileTexture_ = record.boolForKey(LHVisualKey::kTileTexture);
    tileScale_ = record.sizeForKey(LHVisualKey::kTileScale);
    const eng::Size size = getContentSize();

    drawNode_ = LHDrawNode::create();
    addChild(drawNode_);
    // Triangles are given around the centre of the content.
    drawNode_->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));

    // Stays null when the record names no image or the image fails to load. The shape is then
    // drawn in the plain fill colour with zero texture coordinates.
    eng::Texture2D* texture = nullptr;
    if (record.hasKey(LHKey::kRelativeImagePath)) {
        texture = LHRecordTexture::forRelativePath(record.stringForKey(LHKey::kRelativeImagePath), scene);
        if (texture) {
            // Shared with every other user of the cached texture, as the editor's files expect.
            if (tileTexture_)
                texture->setWrap(eng::TexWrap::Repeat, eng::TexWrap::Repeat);
            else
                texture->setTexParameters(eng::TexFilter::Nearest, eng::TexFilter::Nearest,
                                          eng::TexWrap::Repeat, eng::TexWrap::Repeat);
            drawNode_->setTexture(texture);
        }
    }
    const eng::Color4F fill =
        colorOf(record.colorForKey(LHKey::kColorOverlay), record.floatForKey(LHKey::kAlpha));

    const LHArray outline = record.arrayForKey(LHVisualKey::kPoints);
    for (std::size_t i = 0; i < outline.count(); ++i)
        outlinePoints_.push_back(flipped(outline.dictAtIndex(i).pointForKey(LHVisualKey::kPoint)));

    const LHArray vertices = record.arrayForKey(LHVisualKey::kTriangles);
    // Vertices come in threes. With 8 entries, 2 are left over and reported, and the first 6 still
    // give two triangles.
    const std::size_t leftOver = vertices.count() % 3;
    if (leftOver != 0) {
        eng::log(LHVisualMessages::kShapeIncompleteTriangle, getName().c_str(), vertices.count(), leftOver);
    }
    const std::size_t whole = vertices.count() - leftOver;
    const float textureWidth = texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
    const float textureHeight = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
    std::vector<eng::Vec2> positions;
    std::vector<eng::Vec2> texCoords;
    std::vector<eng::Color4F> colors;
    for (std::size_t i = 0; i < whole; ++i) {
        const LHDictionary vertex = vertices.dictAtIndex(i);
        const eng::Vec2 position = flipped(vertex.pointForKey(LHVisualKey::kPoint));
        eng::Vec2 uv = vertex.pointForKey(LHVisualKey::kUv);
        if (!texture) {
            uv = eng::Vec2();
        } else if (tileTexture_) {
            // Tiling ignores the file's coordinates and derives them from the position. With a 64
            // pixel texture and a tile scale of 2, x = 32 gives 1. A file y of 16 was flipped to
            // -16, and the second negation turns it into 0.5. Values beyond 1 rely on the repeat
            // wrap set above.
            uv = eng::Vec2(position.x / textureWidth * tileScale_.width,
                           -(position.y / textureHeight) * tileScale_.height);
        }
        positions.push_back(position);
        texCoords.push_back(uv);
        colors.push_back(
            texture ? colorOf(vertex.colorForKey(LHVisualKey::kColor), vertex.floatForKey(LHKey::kAlpha))
                    : fill);
    }
    // Kept after drawing is set up because bodyTrianglePoints hands out a pointer to this member.
    trianglePoints_ = positions;
    drawNode_->setShapeTriangles(positions, texCoords, colors);
}
