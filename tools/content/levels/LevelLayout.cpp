/*
 * Turns design-point geometry into LevelPiece values, which the level tables gather into a
 * LevelLayout. Each builder fills the aggregate in the order of its fields, so a new field in the
 * middle of LevelPiece would shift the values here. Pieces with a picture take their size from the
 * art frame, while blocks and areas come as lower-left rectangles and are changed to a centre and
 * size. Slanted pieces go through slope(), and plank() and iceBlock() rework a finished wall.
 * levelLayouts() collects the results of all the level functions.
 */
#include "tools/content/levels/LevelLayout.h"

#include "levels/base/LevelTexts.h"
#include "tools/content/LevelArt.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

sw::Size frameSize(art::Frame f)
{
    return {art::frame(f).width, art::frame(f).height};
}

// Square leaves the switch by break, so the last return serves it and also gives a frame for a
// value outside the enumerators.
art::Frame boxFrame(BoxLook look)
{
    switch (look) {
    case BoxLook::Plank:
        return art::Frame::PlankBox;
    case BoxLook::Triangle:
        return art::Frame::TriangleBox;
    case BoxLook::Square:
        break;
    }
    return art::Frame::SquareBox;
}

} // namespace

LevelPiece ball(sw::Point centre, double density)
{
    // The rotation and look are spelled out because density is the last field of the aggregate;
    // crate() does the same. The node name is fixed, so a layout cannot give the ball another one.
    return {PieceKind::Ball, LevelTexts::kBallNode, centre, frameSize(art::Frame::Ball), 0.0, BoxLook::Square,
            density};
}

double ballRadius()
{
    return frameSize(art::Frame::Ball).width / 2;
}

LevelPiece wall(sw::Rect r)
{
    // For example, corner (210, 516) with size 110 x 24 gives the centre (265, 528) and a top edge
    // at 540.
    return {PieceKind::Wall, "", {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}, r.size};
}

// The end points must differ, since the normal is divided by their distance. They may come in
// either order: from (470, 430) to (230, 380) the raw normal points down, side becomes -1, and the
// centre still ends up below the surface, near (352.4, 393.3).
LevelPiece slope(sw::Point from, sw::Point to, double thickness)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // The plank's centre lies half its thickness below the middle of its upper surface.
    const double nx = -dy / length, ny = dx / length;
    const sw::Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const double side = ny >= 0 ? 1.0 : -1.0; // the normal that points up
    const sw::Point centre{middle.x - side * nx * thickness / 2, middle.y - side * ny * thickness / 2};
    // atan2 counts anticlockwise and rotation is clockwise, hence the minus. A slope given from
    // right to left gets a half turn more, such as 168 instead of -12 degrees, which leaves a
    // rectangle looking the same.
    const double clockwise = -std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    return {PieceKind::Wall, "", centre, {length, thickness}, clockwise};
}

LevelPiece iceBlock(const std::string& name, sw::Rect rect)
{
    LevelPiece block = wall(rect);
    block.name = name;
    return block;
}

LevelPiece box(const std::string& name, BoxLook look, sw::Point centre)
{
    return {PieceKind::Box, name, centre, frameSize(boxFrame(look)), 0.0, look};
}

LevelPiece net(const std::string& name, sw::Point centre)
{
    return {PieceKind::Net, name, centre, frameSize(art::Frame::Net)};
}

LevelPiece whistle(const std::string& name, sw::Point centre)
{
    return {PieceKind::Whistle, name, centre, frameSize(art::Frame::Whistle)};
}

LevelPiece fan(const std::string& name, sw::Point centre)
{
    return {PieceKind::Fan, name, centre, frameSize(art::Frame::Fan)};
}

// The length stays that of the slope, not the plank picture's width: from (500, 858) to (700, 850)
// it is about 200 points. Only the thickness comes from the picture.
LevelPiece plank(const std::string& name, sw::Point from, sw::Point to)
{
    LevelPiece piece = slope(from, to, frameSize(art::Frame::PlankBox).height);
    piece.kind = PieceKind::Box;
    piece.name = name;
    piece.look = BoxLook::Plank;
    return piece;
}

LevelPiece bomb(const std::string& name, sw::Point centre)
{
    return {PieceKind::Bomb, name, centre, frameSize(art::Frame::Bomb)};
}

LevelPiece looseBomb(const std::string& name, sw::Point centre)
{
    return {PieceKind::LooseBomb, name, centre, frameSize(art::Frame::Bomb)};
}

LevelPiece ring(const std::string& name, sw::Point centre, sw::Size size)
{
    return {PieceKind::Ring, name, centre, size};
}

LevelPiece area(const std::string& name, sw::Rect r)
{
    return {PieceKind::Area, name, {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}, r.size};
}

LevelPiece named(LevelPiece piece, const std::string& name)
{
    piece.name = name;
    return piece;
}

LevelPiece tilted(LevelPiece piece, double degrees)
{
    // This replaces the rotation and does not add to it, so a slope passed in loses its own slant.
    piece.rotation = degrees;
    return piece;
}

LevelPiece crate(const std::string& name, sw::Point centre, sw::Size size, double density)
{
    return {PieceKind::Crate, name, centre, size, 0.0, BoxLook::Plank, density};
}

std::vector<LevelPiece> pocketCourse(const PocketCourseNames& names)
{
    // The planks fill the shafts exactly: centred at 350 and 590 and 180 wide, they span 260 to
    // 440 and 500 to 680, and their tops at 805 + 15 = 820 are level with the walls. The pocket's
    // floor falls by 2 points to the right, so the ball settles against the wall between the
    // shafts. Moving one of these pieces means moving its neighbours too.
    return {
        slope({20, 900}, {160, 820}),
        wall({{150, 796}, {110, 24}}), // before the first shaft
        box(names.firstPlank, BoxLook::Plank, {350, 805}),
        wall({{440, 640}, {60, 180}}), // between the shafts, the first one's right side
        whistle(names.starWhistle, {470, 846}),
        box(names.secondPlank, BoxLook::Plank, {590, 805}),
        wall({{680, 600}, {10, 220}}), // the floor's right end, the second shaft's side
        slope({300, 652}, {440, 650}), // the pocket, its lip on the left
        slope({160, 610}, {300, 652}),
        whistle(names.freeWhistle, {230, 660}),
        slope({230, 470}, {680, 600}),
        net(names.net, {120, 420}),
        wall({{0, 380}, {30, 200}}), // stops the ball beyond the net
        ball({60, 915}),
    };
}

std::vector<LevelLayout> levelLayouts()
{
    return {level1Layout(),  level2Layout(),  level3Layout(),  level4Layout(),  level5Layout(),
            level6Layout(),  level7Layout(),  level8Layout(),  level9Layout(),  level10Layout(),
            level11Layout(), level12Layout(), level13Layout(), level14Layout(), level15Layout(),
            level16Layout(), level17Layout(), level18Layout(), level19Layout(), level20Layout(),
            level21Layout(), level22Layout(), level23Layout(), level24Layout(), level25Layout(),
            level26Layout(), level27Layout(), level28Layout(), level29Layout(), level30Layout(),
            level31Layout(), level32Layout(), level33Layout(), level34Layout(), level35Layout(),
            level36Layout(), level37Layout(), level38Layout(), level39Layout(), level40Layout(),
            level41Layout(), level42Layout(), level43Layout(), level44Layout(), level45Layout()};
}

} // namespace content
