/*
 * Draws text as one textured quad whose glyph image is made only when needed. Setters clear
 * rendered_, and visit() or getTexture() then calls renderText(), which fills the texture and
 * replaces the estimated content size with the measured one. After the first successful rendering,
 * setString() renders at once instead of estimating. A font that fails is replaced by the
 * fallback, and if that fails too the label stops trying.
 */
#include "engine/scene/Label.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace eng {

namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kMissingFont = "Label: cannot find font %s, using %s";
constexpr const char* kUnusableFont = "Label: cannot render with font %s (%s), using %s";
constexpr const char* kNoFont = "Label: cannot render \"%s\" with font %s: %s";
constexpr const char* kTextureName = "<label text>";
constexpr float kGlyphWidthPerSize = 0.6f;
constexpr float kLineHeightPerSize = 1.2f;

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characters(const std::string& text, std::size_t begin, std::size_t end)
{
    // Continuation bytes have the form 10xxxxxx. The two bytes C3 A9 therefore count as one
    // character, because A9 & C0 is 80.
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// The missing fonts said so far, by asset folder.
std::set<std::string>& noticedMissingFonts()
{
    static std::set<std::string> noticed;
    return noticed;
}

// A screen builds many labels in one font: say once per asset folder that it is missing.
bool firstNoticeOfMissingFont(const std::string& fontFile)
{
    // insert() reports true only for a new entry. The newline keeps the folder and file name from
    // running together into the same key as another pair.
    return noticedMissingFonts().insert(FileUtils::instance().assetRoot() + '\n' + fontFile).second;
}

} // namespace

void Label::forgetMissingFontNotices()
{
    noticedMissingFonts().clear();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    return eng::create<Label>([&](Label* label) { return label->initWithTTF(text, fontFile, fontSize); });
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    fontFile_ = FileUtils::instance().fullPathForFilename(fontFile);
    if (fontFile_.empty()) {
        if (firstNoticeOfMissingFont(fontFile)) log(kMissingFont, fontFile.c_str(), kFallbackFont);
        fontFile_ = kFallbackFont;
    }
    // Negative and NaN sizes fail the comparison and become 0.
    fontSize_ = fontSize > 0.0f ? fontSize : 0.0f;
    text_ = text;
    // Gives the label a usable size for layout before any glyphs exist.
    updateContentSize();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    rendered_ = false;
    // Once the glyphs have been measured, an estimate would make the label jump between sizes.
    if (everRendered_)
        renderText();
    else
        updateContentSize();
}

void Label::setAlignment(TextHAlignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // The old texture and size stay until the next visible visit() or getTexture() renders again.
    rendered_ = false;
}

Texture2D* Label::getTexture()
{
    if (!rendered_) renderText();
    return texture_;
}

void Label::renderText()
{
    // Set before the work starts, so a failed rendering is not repeated on every frame.
    rendered_ = true;
    if (fontFailed_) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Glyphs are rendered in pixels and measured in points: size 20 at scale 2 renders at 40
    // pixels, and a resulting image 200 pixels wide gives a content width of 100.
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * scale));
    Image image;
    std::string error;
    TextRasterizer& rasterizer = TextRasterizer::instance();
    bool ok = rasterizer.render(fontFile_, pixelSize, text_, alignment_, image, error);
    if (!ok && fontFile_ != kFallbackFont) {
        log(kUnusableFont, fontFile_.c_str(), error.c_str(), kFallbackFont);
        // The switch is lasting: later renderings start with the fallback, and getFontFile()
        // reports it.
        fontFile_ = kFallbackFont;
        ok = rasterizer.render(fontFile_, pixelSize, text_, alignment_, image, error);
    }
    if (!ok) {
        log(kNoFont, text_.c_str(), fontFile_.c_str(), error.c_str());
        fontFailed_ = true;
        return;
    }
    everRendered_ = true;
    // Rendering can succeed with nothing to show. The old texture is then dropped so that draw()
    // does not put up the previous text.
    if (image.empty()) {
        texture_ = nullptr;
        setContentSize(Size());
        return;
    }
    const Size size(static_cast<float>(image.width) / scale, static_cast<float>(image.height) / scale);
    // Updating the existing texture object keeps pointers already handed out by getTexture() valid
    // when the text changes.
    if (texture_) {
        texture_->updateImage(image.width, image.height, std::move(image.rgba));
    } else {
        texture_ = Texture2D::createWithImage(kTextureName, image.width, image.height, std::move(image.rgba));
    }
    setContentSize(size);
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty)
{
    // Render before the transform is worked out: the anchor point depends on the size.
    if (renderer && isVisible() && !rendered_) renderText();
    // A hidden label is not rendered here and keeps its current size until it is shown.
    Node::visit(renderer, parentTransform, parentDirty);
}

void Label::draw(Renderer* renderer, const Mat4& transform)
{
    if (!renderer || !texture_) return;
    const Size& size = getContentSize();
    const Color3B& rgb = getColor();
    // Integer product of two channels in which 255 leaves the other unchanged: 128 with 128 gives
    // 16384 / 255 = 64.
    auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    const Color4B c{mix(textColor_.r, rgb.r), mix(textColor_.g, rgb.g), mix(textColor_.b, rgb.b),
                    mix(textColor_.a, getDisplayedOpacity())};
    // The vertical texture coordinate is 1 at y = 0 and 0 at the full height, because image rows
    // run downwards while node space runs upwards.
    std::vector<Vertex> quad{
        Vertex{{0.0f, 0.0f}, {0.0f, 1.0f}, c}, Vertex{{size.width, 0.0f}, {1.0f, 1.0f}, c},
        Vertex{{0.0f, size.height}, {0.0f, 0.0f}, c}, Vertex{{size.width, size.height}, {1.0f, 0.0f}, c}};
    renderer->addCommand(RenderCommand::quads(getGlobalZOrder(), texture_, BlendFunc::kAlphaNonPremultiplied,
                                              transform, std::move(quad)));
}

void Label::updateContentSize()
{
    // Estimates from the longest line and the number of lines. "Hi\nthere" at size 10 has 5
    // characters and 2 lines, giving 5 * 0.6 * 10 = 30 wide and 2 * 1.2 * 10 = 24 high.
    std::size_t longest = 0;
    std::size_t lines = 0;
    std::size_t begin = 0;
    while (begin <= text_.size()) {
        std::size_t end = text_.find('\n', begin);
        if (end == std::string::npos) end = text_.size();
        longest = std::max(longest, characters(text_, begin, end));
        ++lines;
        // Steps over the newline. After the last line this passes text_.size() and ends the loop,
        // while a text ending in a newline still gets one more, empty line.
        begin = end + 1;
    }
    // The loop runs once even for an empty text, so the count is put back to 0.
    if (text_.empty()) lines = 0;
    setContentSize({static_cast<float>(longest) * kGlyphWidthPerSize * fontSize_,
                    static_cast<float>(lines) * kLineHeightPerSize * fontSize_});
}

} // namespace eng
