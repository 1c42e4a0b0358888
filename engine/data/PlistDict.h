#pragma once

#include "engine/data/PlistObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlistArray;
class PlistText;

// Text keys to values, in the order the file gave them. Small dictionaries are searched
// in order; larger ones keep a hash index of positions beside the ordered keys.
class PlistDict : public PlistObject {
public:
    // Autoreleased.
    static PlistDict* create();
    // Owned by the caller (one reference).
    static PlistDict* make();

    std::size_t size() const { return keys_.size(); }
    const std::vector<std::string>& keys() const { return keys_; }
    bool hasKey(std::string_view key) const { return find(key) != kNotFound; }
    // Null when absent.
    PlistObject* objectForKey(std::string_view key) const;
    // Null when absent or of another kind.
    PlistDict* dictForKey(std::string_view key) const;
    PlistArray* arrayForKey(std::string_view key) const;
    PlistText* textForKey(std::string_view key) const;
    // The value at a position of keys(); null out of range.
    PlistObject* objectAt(std::size_t index) const;

    // Retains `object`; an existing key keeps its position and gets the new value.
    // Null is ignored.
    void set(std::string_view key, PlistObject* object);
    // Like set, but takes over the caller's reference to `object`.
    void adopt(std::string_view key, PlistObject* object);
    // Room for n keys in all, index included.
    void reserve(std::size_t n);

private:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    PlistDict() : PlistObject(Kind::Dictionary) {}
    ~PlistDict() override;

    std::size_t find(std::string_view key) const;
    std::size_t scan(std::string_view key) const;
    std::size_t probe(std::string_view key, std::size_t hash) const;
    void insertIndex(std::size_t position, std::size_t hash);
    void rebuildIndex(std::size_t slots);

    std::vector<std::string> keys_;
    std::vector<PlistObject*> values_;
    // Open-addressing table of (position + 1), 0 = empty; empty while the dictionary is small.
    std::vector<std::uint32_t> index_;
};

} // namespace eng
