#pragma once

#include "engine/render/Image.h"
#include "engine/render/TextHAlignment.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Renders text with SDL2_ttf: white glyphs on a clear background, one line per '\n'.
// Fonts stay open, by file and pixel size, until reset.
class TextRasterizer {
public:
    static TextRasterizer& instance();

    // False with `error` set when the font cannot be opened or the text not rendered. An
    // empty text gives an empty image and true.
    bool render(const std::string& fontFile, int pixelSize, const std::string& text, TextHAlignment alignment,
                Image& image, std::string& error);

    // Closes every font, so that a font file written since is read again.
    void reset();

    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

private:
    TextRasterizer() = default;
    TTF_Font* font(const std::string& file, int pixelSize, std::string& error);

    bool started_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_; // null: the file failed to open
};

} // namespace eng
