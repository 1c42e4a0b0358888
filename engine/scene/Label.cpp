#include "engine/scene/Label.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

#include <algorithm>

namespace eng {

namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kMissingFont = "Label: cannot find font %s, using %s";
constexpr float kGlyphWidthPerSize = 0.6f;
constexpr float kLineHeightPerSize = 1.2f;

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characters(const std::string& text, std::size_t begin, std::size_t end)
{
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize)) {
        label->release();
        return nullptr;
    }
    return autoreleased(label);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    fontFile_ = FileUtils::instance().fullPathForFilename(fontFile);
    if (fontFile_.empty()) {
        log(kMissingFont, fontFile.c_str(), kFallbackFont);
        fontFile_ = kFallbackFont;
    }
    fontSize_ = fontSize > 0.0f ? fontSize : 0.0f;
    text_ = text;
    updateContentSize();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    updateContentSize();
}

void Label::updateContentSize()
{
    std::size_t longest = 0;
    std::size_t lines = 0;
    std::size_t begin = 0;
    while (begin <= text_.size()) {
        std::size_t end = text_.find('\n', begin);
        if (end == std::string::npos) end = text_.size();
        longest = std::max(longest, characters(text_, begin, end));
        ++lines;
        begin = end + 1;
    }
    if (text_.empty()) lines = 0;
    setContentSize({static_cast<float>(longest) * kGlyphWidthPerSize * fontSize_,
                    static_cast<float>(lines) * kLineHeightPerSize * fontSize_});
}

} // namespace eng
