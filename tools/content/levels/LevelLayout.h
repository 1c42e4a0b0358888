#pragma once

#include "tools/scenewriter/Geometry.h"

#include <string>
#include <vector>

// What a demo level's scene holds and where, in design points (768 x 1024, y up). One small
// table per level (LevelNLayout.cpp) so that a layout can be tuned on its own.
namespace content {

enum class PieceKind { Ball, Wall, Box, Net, Whistle, Bomb, LooseBomb, Crate, Fan, Area, Ring };
enum class BoxLook { Square, Plank, Triangle };

struct LevelPiece {
    PieceKind kind = PieceKind::Wall;
    std::string name; // the node name levels look up; walls may stay unnamed
    sw::Point centre;
    sw::Size size;         // points; the picture is scaled to it
    double rotation = 0.0; // degrees, clockwise
    BoxLook look = BoxLook::Square;
    double density = 1.0; // the ball and crates: light enough for a push to throw
};

struct LevelLayout {
    std::string sceneFile; // the path the level loads, under the pack's folder
    std::vector<LevelPiece> pieces;
};

// The ball (radius ballRadius()) centred on `centre`: a dynamic circle that never sleeps; a
// lighter one flies further from the same push.
LevelPiece ball(sw::Point centre, double density = 1.0);
// The ball's radius in points: half its picture's width.
double ballRadius();
// A static stone block by its lower-left corner and size.
LevelPiece wall(sw::Rect rect);
// A static stone plank whose upper surface runs from `from` to `to`.
LevelPiece slope(sw::Point from, sw::Point to, double thickness = 24.0);
// A static tap box of its look's own size (square 64, plank 180 x 30, triangle 64).
LevelPiece box(const std::string& name, BoxLook look, sw::Point centre);
// The goal net (180 x 80, a cup open at the top) centred on `centre`.
LevelPiece net(const std::string& name, sw::Point centre);
// A whistle (48 x 48) with a sensor body, centred on `centre`.
LevelPiece whistle(const std::string& name, sw::Point centre);
// A tap plank (30 thick) whose upper surface runs from `from` to `to`.
LevelPiece plank(const std::string& name, sw::Point from, sw::Point to);
// A bomb (56 x 56) with a static body, centred on `centre`.
LevelPiece bomb(const std::string& name, sw::Point centre);
// A bomb that rolls when something pushes it: a dynamic circle, centred on `centre`.
LevelPiece looseBomb(const std::string& name, sw::Point centre);
// A fan's image node (64 x 64, no body) whose "Anim_Fen" animation turns its blades, switched
// off at load.
LevelPiece fan(const std::string& name, sw::Point centre);
// A stone block by its lower-left corner and size that carries a name, for a level to move.
LevelPiece iceBlock(const std::string& name, sw::Rect rect);
// A teleport ring's picture of `size` with no body: the ball passes through it.
LevelPiece ring(const std::string& name, sw::Point centre, sw::Size size);
// A faint patch without a body by its lower-left corner and size: where a fan takes its taps
// and blows.
LevelPiece area(const std::string& name, sw::Rect rect);
// `piece` under `name`, for a wall or slope that a level looks up.
LevelPiece named(LevelPiece piece, const std::string& name);
// `piece` turned by `degrees`, clockwise.
LevelPiece tilted(LevelPiece piece, double degrees);
// A box that falls and that a bomb pushes: a dynamic rectangle of `size` and `density`.
LevelPiece crate(const std::string& name, sw::Point centre, sw::Size size, double density);

// The names on a pocket course (see pocketCourse).
struct PocketCourseNames {
    std::string firstPlank, secondPlank;
    std::string starWhistle, freeWhistle;
    std::string net;
};
// A course the ball rolls along to the right from the top left, over two shafts bridged by
// planks, and off the floor's right end to the bottom. The first shaft drops into a shallow
// pocket whose left lip the ball cannot climb by itself; a push of about 3 Box2D units to the
// left carries it over, down through the free whistle into the net. Past the first plank lies
// the star whistle; the second shaft drops onto a slope into the net. The lower left corner
// and the bottom right are left free.
std::vector<LevelPiece> pocketCourse(const PocketCourseNames& names);

LevelLayout level1Layout();
LevelLayout level2Layout();
LevelLayout level3Layout();
LevelLayout level4Layout();
LevelLayout level5Layout();
LevelLayout level6Layout();
LevelLayout level7Layout();
LevelLayout level8Layout();
LevelLayout level9Layout();
LevelLayout level10Layout();
LevelLayout level11Layout();
LevelLayout level12Layout();
LevelLayout level13Layout();
LevelLayout level14Layout();
LevelLayout level15Layout();
LevelLayout level16Layout();
LevelLayout level17Layout();
LevelLayout level18Layout();
LevelLayout level19Layout();
LevelLayout level20Layout();
LevelLayout level21Layout();
LevelLayout level22Layout();
LevelLayout level23Layout();
LevelLayout level24Layout();
LevelLayout level25Layout();
LevelLayout level26Layout();
LevelLayout level27Layout();
LevelLayout level28Layout();
LevelLayout level29Layout();
LevelLayout level30Layout();
LevelLayout level31Layout();
LevelLayout level32Layout();
LevelLayout level33Layout();
LevelLayout level34Layout();
LevelLayout level35Layout();
LevelLayout level36Layout();
LevelLayout level37Layout();
LevelLayout level38Layout();
LevelLayout level39Layout();
LevelLayout level40Layout();
LevelLayout level41Layout();
LevelLayout level42Layout();
LevelLayout level43Layout();
LevelLayout level44Layout();
LevelLayout level45Layout();

// Every demo level, in level order.
std::vector<LevelLayout> levelLayouts();

} // namespace content
