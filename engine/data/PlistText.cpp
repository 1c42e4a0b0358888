/*
 * Builds property-list leaves with their characters directly behind the object in one pool block,
 * and converts that text afresh on each value call.
 */
#include "engine/data/PlistText.h"

#include "engine/data/TextNumber.h"

#include <cstring>

namespace eng {

PlistText* PlistText::create(std::string_view text)
{
    return autoreleased(make(text));
}

PlistText* PlistText::make(std::string_view text)
{
    void* block = ObjectPool::allocate(blockSize(text.size()));
    auto* made = ::new (block) PlistText(text.size());
    if (!text.empty()) std::memcpy(made->chars(), text.data(), text.size());
    made->chars()[text.size()] = '\0';
    return made;
}

void PlistText::operator delete(PlistText* text, std::destroying_delete_t) noexcept
{
    // Read before the destructor ends length_'s lifetime, so release() gets the same size make()
    // allocated.
    const std::size_t size = blockSize(text->length_);
    text->~PlistText();
    ObjectPool::release(text, size);
}

bool PlistText::boolValue() const
{
    return textToBool(text());
}

int PlistText::intValue() const
{
    return textToInt(text());
}

float PlistText::floatValue() const
{
    // 1e300 fits a double but not a float, so narrowing needs its own clamp.
    return finiteFloat(textToDouble(text()));
}

double PlistText::doubleValue() const
{
    return textToDouble(text());
}

} // namespace eng
