#pragma once

#include "tools/content/Canvas.h"

// Pictures that several images share, each filling the whole canvas.
namespace content::motif {

void ball(Canvas& c);
void woodenBox(Canvas& c);
void woodenTriangle(Canvas& c);
void stoneBlock(Canvas& c);
// A round button face; the symbol is drawn on top by the caller.
void roundButton(Canvas& c, Rgba face, Rgba edge);
// A rounded board with a frame.
void board(Canvas& c, Rgba face, Rgba edge);
void star(Canvas& c, Rgba face, Rgba edge);
void net(Canvas& c);
void whistle(Canvas& c);
// A fan of four blades; the turned one has them an eighth of a turn further round.
void fan(Canvas& c);
void fanTurned(Canvas& c);
void bomb(Canvas& c);
void sky(Canvas& c);

} // namespace content::motif
