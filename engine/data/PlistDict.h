#pragma once

#include "engine/data/PlistObject.h"
#include "engine/data/PoolAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlistArray;
class PlistText;

// Text keys to values, in the order the file gave them. The keys lie back to back in one
// text; small dictionaries are searched in order, larger ones keep a hash index of positions.
class PlistDict : public PlistObject {
public:
    // Autoreleased.
    static PlistDict* create();
    // Owned by the caller (one reference).
    static PlistDict* make();

    std::size_t size() const { return entries_.size(); }
    // The key at a position; empty out of range. Valid until the dictionary changes.
    std::string_view keyAt(std::size_t index) const;
    // Every key, in order.
    std::vector<std::string> keys() const;
    bool hasKey(std::string_view key) const { return find(key) != kNotFound; }
    // Null when absent.
    PlistObject* objectForKey(std::string_view key) const;
    // Null when absent or of another kind.
    PlistDict* dictForKey(std::string_view key) const;
    PlistArray* arrayForKey(std::string_view key) const;
    PlistText* textForKey(std::string_view key) const;
    // The value at a position of keyAt(); null out of range.
    PlistObject* objectAt(std::size_t index) const;

    // Retains `object`; an existing key keeps its position and gets the new value.
    // Null is ignored.
    void set(std::string_view key, PlistObject* object);
    // Like set, but takes over the caller's reference to `object`.
    void adopt(std::string_view key, PlistObject* object);
    // adopt for `n` keys and values in order, at the cost of one growth: what a reader does.
    void adoptAll(const std::string_view* keys, PlistObject* const* values, std::size_t n);

private:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    // A key as a place in keyText_, and its value.
    struct Entry {
        std::uint32_t keyStart;
        std::uint32_t keyLength;
        PlistObject* value;
    };

    PlistDict() : PlistObject(Kind::Dictionary) {}
    ~PlistDict() override;

    std::string_view keyOf(const Entry& entry) const
    {
        return {keyText_.data() + entry.keyStart, entry.keyLength};
    }
    // Room for n keys of keyBytes characters in all, index included.
    void reserve(std::size_t n, std::size_t keyBytes);
    std::size_t find(std::string_view key) const;
    std::size_t scan(std::string_view key) const;
    std::size_t probe(std::string_view key, std::size_t hash) const;
    // Takes over `object` under `key`: a key already held keeps its place and gets the new
    // value, a new one goes last. The index, when there is one, must have room for it.
    void place(std::string_view key, PlistObject* object);
    void insertIndex(std::size_t position, std::size_t hash);
    void rebuildIndex(std::size_t slots);

    std::vector<Entry, PoolAllocator<Entry>> entries_;
    std::basic_string<char, std::char_traits<char>, PoolAllocator<char>> keyText_;
    // One bit per (length, first and last character) class of the keys held: a key whose bit is
    // clear is not here, which spares most scans of a dictionary that is being filled.
    std::uint64_t keyClasses_ = 0;
    // Open-addressing table of (position + 1), 0 = empty; empty while the dictionary is small.
    std::vector<std::uint32_t> index_;
};

} // namespace eng
