#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace eng {
class PlistDict;
class PlistObject;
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
    eng::PlistObject* objectForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const { return objectForKey(key) != nullptr; }
    // The keys in file order (empty for a null view).
    const std::vector<std::string>& allKeys() const;

    // Missing keys, and values that are not text, read as false, 0, 0, "", (0,0), zero, black.
    bool boolForKey(const std::string& key) const;
    int intForKey(const std::string& key) const;
    float floatForKey(const std::string& key) const;
    std::string stringForKey(const std::string& key) const;
    eng::Size sizeForKey(const std::string& key) const;
    eng::Rect rectForKey(const std::string& key) const;
    eng::Color3B colorForKey(const std::string& key) const;
    // Readers that may meet a record without the key test for it first; missing reads (0, 0).
    eng::Vec2 pointForKey(const std::string& key) const;
    // The stored container itself; a null view when missing or of another kind.
    LHDictionary dictForKey(const std::string& key) const;
    LHArray arrayForKey(const std::string& key) const;

private:
    // The text leaf under `key`, or null.
    const std::string* textForKey(const std::string& key) const;

    eng::PlistDict* dict_ = nullptr;
};
