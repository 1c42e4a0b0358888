/*
 * Builds the XML of a published scene from a list of pieces. smallSceneXml lays out one game world
 * as large as the screen, and pieceRecord turns each piece into a node for it, placed through the
 * scene's own design space.
 */
#include "tests/levels/SmallScene.h"

#include "tools/content/LevelScenes.h"
#include "tools/scenewriter/BodyRecord.h"
#include "tools/scenewriter/SceneFile.h"

namespace {

// The demo pack's stone block, 32 points square.
constexpr const char* kImageFolder = "images";
constexpr const char* kBlockImage = "block.png";
constexpr double kBlockSize = 32.0;

sw::NodeRecord pieceRecord(const SmallPiece& piece, const sw::DesignSpace& space)
{
    sw::NodeRecord node = piece.fanImage ? content::pieceNode(content::fan(piece.name, piece.centre))
                                         : sw::NodeRecord::sprite(piece.name, kImageFolder, kBlockImage);
    // The scale is the wanted size over the block's 32 points, so the default 48 x 48 piece gets
    // 1.5 on both axes. A fan skips this, and its piece's size has no effect.
    if (!piece.fanImage) node.scale(piece.size.width / kBlockSize, piece.size.height / kBlockSize);
    node.at(piece.centre, space);
    switch (piece.body) {
    case SmallPiece::Body::None:
        break;
    case SmallPiece::Body::Static:
        node.physics(sw::BodyRecord::fixed(sw::BodyRecord::Shape::Rectangle));
        break;
    case SmallPiece::Body::Dynamic:
        node.physics(sw::BodyRecord::dynamic(sw::BodyRecord::Shape::Rectangle));
        break;
    case SmallPiece::Body::Ball:
        node.physics(sw::BodyRecord::dynamic(sw::BodyRecord::Shape::Circle));
        break;
    }
    return node;
}

} // namespace

std::string smallSceneXml(const std::vector<SmallPiece>& pieces, double width)
{
    const sw::Size screen{width, 1024.0};
    // World and physics boundaries share this rectangle, so a wider screen moves the side walls
    // out with it.
    const sw::Rect whole{{0.0, 0.0}, screen};
    sw::SceneFile scene(screen);
    scene.aspect(sw::SceneFile::Aspect::Stretch)
        .device({screen, 1.0, ""})
        .gameWorld(whole)
        .physicsBoundaries(whole);
    sw::NodeRecord world = sw::NodeRecord::gameWorld();
    for (const SmallPiece& piece : pieces)
        world.child(pieceRecord(piece, scene.space()));
    scene.child(world);
    return scene.xml();
}
