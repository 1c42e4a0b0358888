#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class PlistDict;
class PlistObject;
class PlistText;
} // namespace eng

class LHArray;

// Typed read access to one dictionary of a scene file. A view over the engine's dictionary:
// it copies and retains nothing, so it lives no longer than the dictionary it shows.
// A null view reads every key as missing.
class LHDictionary {
public:
    LHDictionary() = default;
    // Implicit on purpose: an engine dictionary is used as an LHDictionary as it is.
    LHDictionary(eng::PlistDict* dict) : dict_(dict) {}

    explicit operator bool() const { return dict_ != nullptr; }
    eng::PlistDict* plist() const { return dict_; }

    // The plain lookup, for readers whose behaviour depends on a key's presence.
    eng::PlistObject* objectForKey(std::string_view key) const;
    bool hasKey(std::string_view key) const { return objectForKey(key) != nullptr; }
    // The keys in file order (empty for a null view).
    std::vector<std::string> allKeys() const;

    // Missing keys, and values that are not text, read as false, 0, 0, "", (0,0), zero, black.
    bool boolForKey(std::string_view key) const;
    int intForKey(std::string_view key) const;
    float floatForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const;
    eng::Size sizeForKey(std::string_view key) const;
    eng::Rect rectForKey(std::string_view key) const;
    eng::Color3B colorForKey(std::string_view key) const;
    // Readers that may meet a record without the key test for it first; missing reads (0, 0).
    eng::Vec2 pointForKey(std::string_view key) const;
    // The stored container itself; a null view when missing or of another kind.
    LHDictionary dictForKey(std::string_view key) const;
    LHArray arrayForKey(std::string_view key) const;

private:
    // The text leaf under `key`, or null.
    const eng::PlistText* textForKey(std::string_view key) const;

    eng::PlistDict* dict_ = nullptr;
};
