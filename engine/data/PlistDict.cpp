/*
 * Maps text keys to retained values in insertion order. Entries hold offsets into one shared key
 * text, and lookups go through find, which scans while there is no hash index and probes once
 * there is one. Both ways of adding end in place, which needs a free index slot, so adopt grows
 * the index after placing and adoptAll before. Each entry owns one reference to a non-null value,
 * released on replacement or destruction.
 */
#include "engine/data/PlistDict.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistText.h"

#include <functional>

namespace eng {
namespace {

// Up to this many keys a scan in order beats hashing: comparing lengths first rules out nearly
// every other key before a character is read.
constexpr std::size_t kLinearLimit = 32;

std::size_t hashOf(std::string_view key)
{
    return std::hash<std::string_view>{}(key);
}

std::uint64_t keyClass(std::string_view key)
{
    // For "key" this is 3*5 + 107*3 + 121 = 457, and 457 & 63 = 9, so bit 9 is set. The empty key
    // takes bit 0. The unsigned casts keep characters above 127 from turning negative.
    const std::size_t mix = key.empty() ? 0
                                        : key.size() * 5 + static_cast<unsigned char>(key.front()) * 3 +
                                              static_cast<unsigned char>(key.back());
    return std::uint64_t{1} << (mix & 63);
}

// A power of two that keeps the table at most half full, so that probes stay short.
std::size_t slotsFor(std::size_t n)
{
    std::size_t slots = 32;
    // 33 keys need at least 66 slots, so 32 doubles to 128.
    while (slots < 2 * n)
        slots *= 2;
    return slots;
}

} // namespace

PlistDict* PlistDict::create()
{
    return autoreleased(make());
}

PlistDict* PlistDict::make()
{
    return new PlistDict();
}

PlistDict::~PlistDict()
{
    for (const Entry& entry : entries_)
        entry.value->release();
}

std::string_view PlistDict::keyAt(std::size_t index) const
{
    return index < entries_.size() ? keyOf(entries_[index]) : std::string_view();
}

std::vector<std::string> PlistDict::keys() const
{
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const Entry& entry : entries_)
        all.emplace_back(keyOf(entry));
    return all;
}

std::size_t PlistDict::find(std::string_view key) const
{
    return index_.empty() ? scan(key) : probe(key, hashOf(key));
}

std::size_t PlistDict::scan(std::string_view key) const
{
    // A clear bit proves the key absent; a set bit may come from another key of the same class, so
    // the scan must still compare.
    if ((keyClasses_ & keyClass(key)) == 0) return kNotFound;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].keyLength == key.size() && keyOf(entries_[i]) == key) return i;
    return kNotFound;
}

std::size_t PlistDict::probe(std::string_view key, std::size_t hash) const
{
    // The slot count is a power of two, so the mask stands in for a remainder and wraps the walk
    // around the table.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = index_[slot];
        // The search relies on an empty slot to end: with a completely full table, looking for an
        // absent key would loop forever.
        if (entry == 0) return kNotFound;
        if (keyOf(entries_[entry - 1]) == key) return entry - 1;
    }
}

PlistObject* PlistDict::objectForKey(std::string_view key) const
{
    const std::size_t i = find(key);
    return i == kNotFound ? nullptr : entries_[i].value;
}

PlistDict* PlistDict::dictForKey(std::string_view key) const
{
    return asKind<PlistDict>(objectForKey(key), Kind::Dictionary);
}

PlistArray* PlistDict::arrayForKey(std::string_view key) const
{
    return asKind<PlistArray>(objectForKey(key), Kind::Array);
}

PlistText* PlistDict::textForKey(std::string_view key) const
{
    return asKind<PlistText>(objectForKey(key), Kind::Text);
}

PlistObject* PlistDict::objectAt(std::size_t index) const
{
    return index < entries_.size() ? entries_[index].value : nullptr;
}

void PlistDict::set(std::string_view key, PlistObject* object)
{
    if (!object) return;
    object->retain();
    adopt(key, object);
}

void PlistDict::adopt(std::string_view key, PlistObject* object)
{
    if (!object) return;
    place(key, object);
    const std::size_t n = entries_.size();
    // The 33rd key builds an index of 128 slots; it lasts until the 65th, when 128 < 130 brings a
    // rebuild with 256. The spare half guarantees that the next place finds a slot.
    if (n > kLinearLimit && index_.size() < 2 * n) rebuildIndex(slotsFor(n));
}

void PlistDict::adoptAll(const std::string_view* keys, PlistObject* const* values, std::size_t n)
{
    std::size_t keyBytes = keyText_.size();
    for (std::size_t i = 0; i < n; ++i)
        keyBytes += keys[i].size();
    // Both totals are upper bounds: null values are skipped and repeated keys add no entry.
    reserve(entries_.size() + n, keyBytes);
    for (std::size_t i = 0; i < n; ++i)
        if (values[i]) place(keys[i], values[i]);
}

void PlistDict::place(std::string_view key, PlistObject* object)
{
    const bool indexed = !index_.empty();
    // The hash is computed once and serves both the search and the insertion below.
    const std::size_t hash = indexed ? hashOf(key) : 0;
    const std::size_t existing = indexed ? probe(key, hash) : scan(key);
    if (existing != kNotFound) {
        // set retains before coming here, so storing the same object again under its key does not
        // destroy it.
        entries_[existing].value->release();
        entries_[existing].value = object;
        return;
    }
    // The start is the text's length before the append below, so the entry must be made first.
    // Offsets stay valid when the text moves as it grows.
    entries_.push_back(
        {static_cast<std::uint32_t>(keyText_.size()), static_cast<std::uint32_t>(key.size()), object});
    keyText_.append(key);
    keyClasses_ |= keyClass(key);
    if (indexed) insertIndex(entries_.size() - 1, hash);
}

void PlistDict::reserve(std::size_t n, std::size_t keyBytes)
{
    entries_.reserve(n);
    keyText_.reserve(keyBytes);
    // Sizing the index once spares the rehashing while a reader fills the dictionary.
    if (n > kLinearLimit && index_.size() < 2 * n) rebuildIndex(slotsFor(n));
}

void PlistDict::insertIndex(std::size_t position, std::size_t hash)
{
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hash & mask;
    while (index_[slot] != 0)
        slot = (slot + 1) & mask;
    // Positions are stored plus one because 0 marks an empty slot; probe subtracts it again.
    index_[slot] = static_cast<std::uint32_t>(position + 1);
}

void PlistDict::rebuildIndex(std::size_t slots)
{
    // A key's slot depends on the table size and hashes are not stored, so the old slots are
    // dropped and each key is hashed anew.
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        insertIndex(i, hashOf(keyOf(entries_[i])));
}

} // namespace eng
