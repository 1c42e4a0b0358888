/*
 * Renders UTF-8 text in white through SDL_ttf into a tightly packed RGBA image. render() gets its
 * font from a cache keyed by file and pixel size, and the library is started by the first font
 * request. Failures return false with the error text set.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>

namespace eng {

namespace {

int ttfAlign(TextHAlignment alignment)
{
    switch (alignment) {
    case TextHAlignment::CENTER:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::RIGHT:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlignment::LEFT:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

TextRasterizer& TextRasterizer::instance()
{
    static TextRasterizer rasterizer;
    return rasterizer;
}

TextRasterizer::~TextRasterizer()
{
    // Fonts must be closed before TTF_Quit shuts the library down.
    reset();
    if (started_) TTF_Quit();
}

void TextRasterizer::reset()
{
    // Null entries stand for files that failed to open.
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    fonts_.clear();
}

TTF_Font* TextRasterizer::font(const std::string& file, int pixelSize, std::string& error)
{
    if (!started_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return nullptr;
        }
        started_ = true;
    }
    // The entry goes in before opening, so a failed font stays as null and is not tried again
    // until reset().
    auto [it, added] = fonts_.try_emplace({file, pixelSize}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(file.c_str(), pixelSize);
        if (!it->second) error = TTF_GetError();
    } else if (!it->second) {
        error = "the file does not open as a font";
    }
    return it->second;
}

bool TextRasterizer::render(const std::string& fontFile, int pixelSize, const std::string& text,
                            TextHAlignment alignment, Image& image, std::string& error)
{
    // Emptied first, so a failure never leaves the previous picture behind.
    image = Image();
    TTF_Font* ttf = font(fontFile, pixelSize > 0 ? pixelSize : 1, error);
    if (!ttf) return false;
    // Tested after the font, so a bad font fails even for empty text; otherwise the image stays
    // empty and the call succeeds.
    if (text.empty()) return true;
    // Set on every render because the cached font keeps the alignment of its last use.
    TTF_SetFontWrappedAlign(ttf, ttfAlign(alignment));
    // A wrap length of 0 breaks lines at '\n' only.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!rendered) {
        error = TTF_GetError();
        return false;
    }
    // RGBA bytes in memory order, whatever the machine's byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    // Bytes of pixels in one row. The surface's pitch may be larger through padding, so rows are
    // copied singly: 5 pixels take 20 bytes even if the pitch is 24.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.rgba.data() + row * static_cast<std::size_t>(y),
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace eng
