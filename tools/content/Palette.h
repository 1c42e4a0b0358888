#pragma once

#include "tools/content/Canvas.h"

// The few colours every painter of the demo pack shares.
namespace content::palette {

inline constexpr Rgba skyTop{110, 180, 235, 255};
inline constexpr Rgba skyBottom{200, 235, 255, 255};
inline constexpr Rgba grass{90, 170, 70, 255};
inline constexpr Rgba grassDark{60, 130, 50, 255};
inline constexpr Rgba wood{200, 140, 70, 255};
inline constexpr Rgba woodDark{130, 80, 35, 255};
inline constexpr Rgba stone{150, 150, 160, 255};
inline constexpr Rgba stoneDark{95, 95, 110, 255};
inline constexpr Rgba ballRed{220, 50, 45, 255};
inline constexpr Rgba ballDark{140, 20, 20, 255};
inline constexpr Rgba white{255, 255, 255, 255};
inline constexpr Rgba shine{255, 255, 255, 150};
inline constexpr Rgba black{0, 0, 0, 255};
inline constexpr Rgba shade{0, 0, 0, 150};
inline constexpr Rgba gold{255, 205, 40, 255};
inline constexpr Rgba goldDark{190, 130, 20, 255};
inline constexpr Rgba green{70, 190, 80, 255};
inline constexpr Rgba greenDark{35, 120, 45, 255};
inline constexpr Rgba blue{60, 120, 220, 255};
inline constexpr Rgba blueDark{30, 60, 140, 255};
inline constexpr Rgba orange{245, 140, 40, 255};
inline constexpr Rgba orangeDark{170, 80, 20, 255};
inline constexpr Rgba red{210, 60, 60, 255};
inline constexpr Rgba redDark{130, 30, 30, 255};
inline constexpr Rgba panel{250, 230, 180, 255};
inline constexpr Rgba panelEdge{150, 100, 50, 255};
inline constexpr Rgba grey{140, 140, 140, 255};
inline constexpr Rgba greyDark{80, 80, 80, 255};
inline constexpr Rgba netMesh{240, 240, 240, 220};

} // namespace content::palette
