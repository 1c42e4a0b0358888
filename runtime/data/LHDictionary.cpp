/*
 * Reads typed values from an engine dictionary. Scalar and geometry readers go through textForKey
 * and hand the text to LHTextForms for parsing, while containers come back as views. A null view
 * or a missing key ends in the reader's default, so callers can chain lookups without checking
 * each step.
 */
#include "runtime/data/LHDictionary.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "engine/data/TextNumber.h"
#include "runtime/data/LHArray.h"
#include "runtime/data/LHTextForms.h"

eng::PlistObject* LHDictionary::objectForKey(std::string_view key) const
{
    // Finds values of any kind, so hasKey can be true for a container while the text readers still
    // return their defaults.
    return dict_ ? dict_->objectForKey(key) : nullptr;
}

std::vector<std::string> LHDictionary::allKeys() const
{
    return dict_ ? dict_->keys() : std::vector<std::string>();
}

const eng::PlistText* LHDictionary::textForKey(std::string_view key) const
{
    return dict_ ? dict_->textForKey(key) : nullptr;
}

bool LHDictionary::boolForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text && LHTextForms::boolean(text->text());
}

int LHDictionary::intForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    // A missing key and a stored 0 look the same here; callers that must tell them apart ask
    // hasKey first.
    return text ? LHTextForms::integer(text->text()) : 0;
}

float LHDictionary::floatForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text ? eng::finiteFloat(LHTextForms::real(text->text())) : 0.0f;
}

std::string LHDictionary::stringForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text ? std::string(text->text()) : std::string();
}

eng::Size LHDictionary::sizeForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text ? LHTextForms::size(text->text()) : eng::Size();
}

eng::Rect LHDictionary::rectForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text ? LHTextForms::rect(text->text()) : eng::Rect();
}

eng::Color3B LHDictionary::colorForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    // Black is named explicitly as the default for a missing colour.
    return text ? LHTextForms::color(text->text()) : eng::Color3B::BLACK;
}

eng::Vec2 LHDictionary::pointForKey(std::string_view key) const
{
    const eng::PlistText* text = textForKey(key);
    return text ? LHTextForms::point(text->text()) : eng::Vec2();
}

LHDictionary LHDictionary::dictForKey(std::string_view key) const
{
    // A missing entry gives a null view, on which further lookups again read as missing.
    return dict_ ? LHDictionary(dict_->dictForKey(key)) : LHDictionary();
}

LHArray LHDictionary::arrayForKey(std::string_view key) const
{
    return dict_ ? LHArray(dict_->arrayForKey(key)) : LHArray();
}
