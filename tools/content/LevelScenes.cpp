/*
 * Turns level layouts into scene files. addLevelScenes plans one file per layout; its writer calls
 * levelScene, which builds a backdrop layer, a game world and an empty UI layer. pieceNode picks
 * picture and physics body by the kind of piece, and levelScene then adds what all pieces share,
 * such as identifier, position and rotation. Sizes in a layout become scales of the pictures, so
 * the frame sizes in LevelArt affect every placed piece.
 */
#include "tools/content/LevelScenes.h"

#include "levels/base/LevelTexts.h"
#include "tools/content/LevelArt.h"
#include "tools/content/PackScene.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/SceneKeys.h"

#include <filesystem>

namespace content {
namespace {

using sw::BodyRecord;
using sw::FixtureRecord;
using sw::NodeRecord;

// A fan's area shows faintly over what lies behind it.
constexpr int kAreaAlpha = 60;

// Density stays as FixtureRecord::named leaves it; the ball and the crate set theirs from the
// piece afterwards.
FixtureRecord surface(const char* shapeName, double friction, double restitution)
{
    FixtureRecord f = FixtureRecord::named(shapeName);
    f.friction = friction;
    f.restitution = restitution;
    return f;
}

NodeRecord sheetSprite(const LevelPiece& piece, art::Frame f)
{
    const art::FrameSpec& spec = art::frame(f);
    // Scales the picture to the size asked for: the 48-point ball frame in a piece 24 wide gets
    // 0.5. A changed frame size is thus made up for here.
    return NodeRecord::sheetSprite(piece.name, art::kFolder, art::kSheetImage, spec.name)
        .scale(piece.size.width / spec.width, piece.size.height / spec.height);
}

// The fan's blades turn by showing its two frames in turn, for ever, once switched on.
sw::AnimationRecord fanAnimation()
{
    return sw::AnimationRecord(LevelTexts::kFanAnimation, 10, 4)
        .property(sw::PropertyRecord(sw::propertytype::kSpriteFrame)
                      .frame(sw::KeyFrameRecord(0).spriteFrame(art::frame(art::Frame::Fan).name))
                      .frame(sw::KeyFrameRecord(2).spriteFrame(art::frame(art::Frame::FanTurned).name)));
}

} // namespace

// Builds the part of a node that depends on the kind of piece. Identifier, position, rotation and
// alpha are left to levelScene, so a node taken straight from here is not yet placed.
NodeRecord pieceNode(const LevelPiece& piece)
{
    switch (piece.kind) {
    case PieceKind::Ball: {
        FixtureRecord ball = surface("ball", 0.6, 0.2);
        ball.density = piece.density;
        return sheetSprite(piece, art::Frame::Ball)
            .physics(BodyRecord::dynamic(BodyRecord::Shape::Circle).fixture(ball));
    }
    case PieceKind::Wall:
        // One block picture is stretched over the whole wall rather than repeated: 320 by 32 gives
        // scales of 10 and 1.
        return NodeRecord::sprite(piece.name, art::kFolder, art::kBlockImage)
            .scale(piece.size.width / art::kBlockSize, piece.size.height / art::kBlockSize)
            .physics(BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(surface("wall", 0.6, 0.0)));
    case PieceKind::Box:
        // The triangle takes its outline from the body stored with its sheet frame, under the
        // fixture name "box", so no fixture is given here. The other looks are plain rectangles.
        if (piece.look == BoxLook::Triangle) {
            return sheetSprite(piece, art::Frame::TriangleBox)
                .physics(BodyRecord::fixed(BodyRecord::Shape::EditorBody));
        }
        return sheetSprite(piece, piece.look == BoxLook::Plank ? art::Frame::PlankBox : art::Frame::SquareBox)
            .physics(BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(surface("box", 0.6, 0.0)));
    case PieceKind::Net:
        // The cup shape comes from the sheet too; a rectangle would close the opening that the
        // ball has to enter.
        return sheetSprite(piece, art::Frame::Net).physics(BodyRecord::fixed(BodyRecord::Shape::EditorBody));
    case PieceKind::Whistle: {
        FixtureRecord sensor = FixtureRecord::named("whistle");
        // Marked as a sensor, so it is there to notice contact and not to block; friction and
        // restitution are left unset.
        sensor.sensor = true;
        return sheetSprite(piece, art::Frame::Whistle)
            .physics(BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(sensor));
    }
    case PieceKind::Bomb:
        return sheetSprite(piece, art::Frame::Bomb)
            .physics(BodyRecord::fixed(BodyRecord::Shape::Circle).fixture(surface("bomb", 0.6, 0.0)));
    // Same picture and surface as Bomb, but a dynamic body, so it can fall and be pushed.
    case PieceKind::LooseBomb:
        return sheetSprite(piece, art::Frame::Bomb)
            .physics(BodyRecord::dynamic(BodyRecord::Shape::Circle).fixture(surface("bomb", 0.6, 0.0)));
    case PieceKind::Fan:
        // The fan gets a picture and an animation but no physics body.
        return sheetSprite(piece, art::Frame::Fan).animation(fanAnimation());
    // Both kinds are stretched blocks without a body; levelScene later makes the area faint with
    // alpha 60 and leaves the ring opaque.
    case PieceKind::Ring:
    case PieceKind::Area:
        return NodeRecord::sprite(piece.name, art::kFolder, art::kBlockImage)
            .scale(piece.size.width / art::kBlockSize, piece.size.height / art::kBlockSize);
    // Shares the plank picture with the fixed box, but moves and takes its density from the piece.
    case PieceKind::Crate: {
        FixtureRecord light = surface("crate", 0.6, 0.0);
        light.density = piece.density;
        return sheetSprite(piece, art::Frame::PlankBox)
            .physics(BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(light));
    }
    }
    // A kind that matches no case becomes a bare node with a name and no picture or body.
    return NodeRecord::node(piece.name);
}

namespace {

// "LH2-Published/Level_2.lhplist" -> "Level_2"
std::string levelTag(const LevelLayout& layout)
{
    return std::filesystem::path(layout.sceneFile).stem().string();
}

} // namespace

sw::SceneFile levelScene(const LevelLayout& layout)
{
    sw::SceneFile scene = packScene(true);
    // The tag starts every identifier given here, so two layouts whose files share a stem would
    // get the same ones.
    const std::string tag = levelTag(layout);
    const sw::Size design = scene.space().resolution();

    // Order -1 puts the backdrop behind the pieces at 0, and the UI layer at the end gets 1 to lie
    // in front.
    NodeRecord back = NodeRecord::backUi().uuid(tag + "-back").zOrder(-1);
    back.child(NodeRecord::sprite("backdrop", art::kFolder, art::kLevelBackground)
                   .uuid(tag + "-backdrop")
                   .at({design.width / 2, design.height / 2}));

    NodeRecord world = NodeRecord::gameWorld().uuid(tag + "-world");
    int index = 0;
    for (const LevelPiece& piece : layout.pieces) {
        NodeRecord node = pieceNode(piece);
        // Pieces are numbered from 1 in layout order, as in "Level_2-1", so inserting or moving
        // one changes the identifiers of those after it.
        node.uuid(tag + "-" + std::to_string(++index))
            .anchor(0.5, 0.5)
            .alpha(piece.kind == PieceKind::Area ? kAreaAlpha : 255)
            .color({1, 1, 1, 1})
            .rotation(piece.rotation)
            .zOrder(0)
            .at(piece.centre);
        // pieceNode has already written the name, even an empty one; for a nameless piece the key
        // is taken out altogether.
        if (piece.name.empty()) node.remove(sw::key::kName);
        world.child(node);
    }

    scene.child(back).child(world).child(NodeRecord::ui().uuid(tag + "-ui").zOrder(1));
    return scene;
}

void addLevelScenes(PackPlan& plan)
{
    for (const LevelLayout& layout : levelLayouts()) {
        // The layout is captured by value, so the writer stays valid after the loop and its list
        // of layouts are gone.
        plan.add(layout.sceneFile,
                 [layout](const std::string& path) { return levelScene(layout).write(path); });
    }
}

} // namespace content
