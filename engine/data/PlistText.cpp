#include "engine/data/PlistText.h"

#include "engine/data/TextNumber.h"

namespace eng {

PlistText* PlistText::create(std::string_view text)
{
    return autoreleased(make(text));
}

PlistText* PlistText::make(std::string_view text)
{
    return new PlistText(text);
}

bool PlistText::boolValue() const
{
    return textToBool(text_);
}

int PlistText::intValue() const
{
    return textToInt(text_);
}

float PlistText::floatValue() const
{
    return finiteFloat(textToDouble(text_));
}

double PlistText::doubleValue() const
{
    return textToDouble(text_);
}

} // namespace eng
