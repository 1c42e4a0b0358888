#pragma once

#include "tools/content/Canvas.h"
#include "tools/scenewriter/EditorBody.h"
#include "tools/scenewriter/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

// One frame of a sheet: its name, its size in points, its picture and, for frames whose
// sprites use the editor body, the traced body (made for a given number of pixels per point).
struct SheetPiece {
    std::string frame;
    double width;
    double height;
    void (*paint)(Canvas&);
    std::optional<sw::EditorBody> (*body)(double pixelsPerPoint) = nullptr;
};

// Where each piece goes in the sheet, in points from the top-left corner (rows of pieces
// with a gap between them), and the sheet's size.
struct SheetLayout {
    std::vector<sw::Rect> rects;
    sw::Size size;
};
SheetLayout layoutSheet(const std::vector<SheetPiece>& pieces, double maxWidth = 512.0);

// The sheet image drawn at `pixelsPerPoint`, and its property list with frames in pixels.
bool writeSheetImage(const std::string& path, const std::vector<SheetPiece>& pieces, double pixelsPerPoint);
bool writeSheetList(const std::string& path, const std::string& imageFileName,
                    const std::vector<SheetPiece>& pieces, double pixelsPerPoint);

} // namespace content
