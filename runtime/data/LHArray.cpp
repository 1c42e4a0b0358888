/*
 * Null-tolerant reads of an engine array, with typed results falling back to empty values.
 */
#include "runtime/data/LHArray.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistText.h"
#include "runtime/data/LHDictionary.h"

std::size_t LHArray::count() const
{
    return array_ ? array_->size() : 0;
}

eng::PlistObject* LHArray::objectAtIndex(std::size_t index) const
{
    return array_ ? array_->objectAt(index) : nullptr;
}

LHDictionary LHArray::dictAtIndex(std::size_t index) const
{
    return array_ ? LHDictionary(array_->dictAt(index)) : LHDictionary();
}

std::string LHArray::stringAtIndex(std::size_t index) const
{
    // The text is copied into the returned string, so the result does not depend on the array's
    // lifetime.
    const eng::PlistText* text = array_ ? array_->textAt(index) : nullptr;
    return text ? std::string(text->text()) : std::string();
}
