#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextHAlignment.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng {

// A line or lines of text in a TTF font, drawn from a texture of its rendered glyphs. Anchor
// (0.5, 0.5). The glyphs are rendered when the label is first visited for drawing (or its
// texture asked for); from then on the content size is the rendered text's. Until then it is
// estimated: 0.6 x size per character of the longest line, 1.2 x size per line.
class Label : public Node {
public:
    // Falls back to the system font (one log line) when `fontFile` cannot be found.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    // A missing font is said once per asset folder; after this, once more.
    static void forgetMissingFontNotices();
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Multiplies the white glyphs, with the node's colour and displayed opacity.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }
    // The font file in use: the resolved path, or the fallback font.
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    // The rendered text, rendering it first when needed; null for an empty text or when no
    // font could render it (one log line).
    Texture2D* getTexture();

    void visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty) override;
    void draw(Renderer* renderer, const Mat4& transform) override;

private:
    void updateContentSize();
    void renderText();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0.0f;
    Color4B textColor_{255, 255, 255, 255};
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    RefPtr<Texture2D> texture_; // null while nothing is rendered
    bool rendered_ = false;     // the glyphs match the text
    bool everRendered_ = false; // the size is the rendered one, not an estimate
    bool fontFailed_ = false;   // no font renders: keep the estimate, log no more
};

} // namespace eng
