#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

// A line or lines of text in a TTF font. Anchor (0.5, 0.5). Until glyphs are rendered the
// content size is estimated: 0.6 x size per character of the longest line, 1.2 x size per line.
class Label : public Node {
public:
    // Falls back to the system font (one log line) when `fontFile` cannot be found.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setAlignment(TextHAlignment alignment) { alignment_ = alignment; }
    TextHAlignment getAlignment() const { return alignment_; }
    // The font file in use: the resolved path, or the fallback font.
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

private:
    void updateContentSize();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0.0f;
    Color4B textColor_{255, 255, 255, 255};
    TextHAlignment alignment_ = TextHAlignment::LEFT;
};

} // namespace eng
