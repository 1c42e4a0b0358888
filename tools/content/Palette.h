/*
 * Holds the shared colours as red, green, blue and alpha, each out of 255. Many come in pairs, a
 * face and a darker edge, which the painters lay down edge first and face on top. As inline
 * constants they can be included by several sources without duplicate definitions.
 */
#pragma once

#include "tools/content/Canvas.h"

// The few colours every painter of the demo pack shares.
namespace content::palette {

inline constexpr Rgba kSkyTop{110, 180, 235, 255};
inline constexpr Rgba kSkyBottom{200, 235, 255, 255};
inline constexpr Rgba kGrass{90, 170, 70, 255};
inline constexpr Rgba kGrassDark{60, 130, 50, 255};
inline constexpr Rgba kWood{200, 140, 70, 255};
inline constexpr Rgba kWoodDark{130, 80, 35, 255};
inline constexpr Rgba kStone{150, 150, 160, 255};
inline constexpr Rgba kStoneDark{95, 95, 110, 255};
inline constexpr Rgba kBallRed{220, 50, 45, 255};
inline constexpr Rgba kBallDark{140, 20, 20, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
// Partly transparent, so a highlight is tinted by the colour below it.
inline constexpr Rgba kShine{255, 255, 255, 150};
inline constexpr Rgba kBlack{0, 0, 0, 255};
// Black at 150 of 255, so what lies behind a dimmed screen still shows through.
inline constexpr Rgba kShade{0, 0, 0, 150};
inline constexpr Rgba kGold{255, 205, 40, 255};
inline constexpr Rgba kGoldDark{190, 130, 20, 255};
inline constexpr Rgba kGreen{70, 190, 80, 255};
inline constexpr Rgba kGreenDark{35, 120, 45, 255};
inline constexpr Rgba kBlue{60, 120, 220, 255};
inline constexpr Rgba kBlueDark{30, 60, 140, 255};
inline constexpr Rgba kOrange{245, 140, 40, 255};
inline constexpr Rgba kOrangeDark{170, 80, 20, 255};
inline constexpr Rgba kRed{210, 60, 60, 255};
inline constexpr Rgba kRedDark{130, 30, 30, 255};
inline constexpr Rgba kPanel{250, 230, 180, 255};
inline constexpr Rgba kPanelEdge{150, 100, 50, 255};
inline constexpr Rgba kGrey{140, 140, 140, 255};
inline constexpr Rgba kGreyDark{80, 80, 80, 255};
inline constexpr Rgba kNetMesh{240, 240, 240, 220};

} // namespace content::palette
