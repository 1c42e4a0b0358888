#include "engine/data/PlistDict.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistText.h"

#include <functional>

namespace eng {
namespace {

// Up to this many keys a scan in order beats hashing.
constexpr std::size_t kLinearLimit = 8;

std::size_t hashOf(std::string_view key)
{
    return std::hash<std::string_view>{}(key);
}

// A power of two that keeps the table at most half full, so that probes stay short.
std::size_t slotsFor(std::size_t n)
{
    std::size_t slots = 32;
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
    for (PlistObject* value : values_)
        value->release();
}

std::size_t PlistDict::find(std::string_view key) const
{
    return index_.empty() ? scan(key) : probe(key, hashOf(key));
}

std::size_t PlistDict::scan(std::string_view key) const
{
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return i;
    return kNotFound;
}

std::size_t PlistDict::probe(std::string_view key, std::size_t hash) const
{
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = index_[slot];
        if (entry == 0) return kNotFound;
        if (keys_[entry - 1] == key) return entry - 1;
    }
}

PlistObject* PlistDict::objectForKey(std::string_view key) const
{
    const std::size_t i = find(key);
    return i == kNotFound ? nullptr : values_[i];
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
    return index < values_.size() ? values_[index] : nullptr;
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
    const bool indexed = !index_.empty();
    const std::size_t hash = indexed ? hashOf(key) : 0;
    const std::size_t existing = indexed ? probe(key, hash) : scan(key);
    if (existing != kNotFound) {
        values_[existing]->release();
        values_[existing] = object;
        return;
    }
    keys_.emplace_back(key);
    values_.push_back(object);
    const std::size_t n = keys_.size();
    if (indexed && index_.size() >= 2 * n) {
        insertIndex(n - 1, hash);
    } else if (n > kLinearLimit) {
        rebuildIndex(slotsFor(n));
    }
}

void PlistDict::reserve(std::size_t n)
{
    keys_.reserve(n);
    values_.reserve(n);
    // Sizing the index once spares the rehashing while a reader fills the dictionary.
    if (n > kLinearLimit && index_.size() < 2 * n) rebuildIndex(slotsFor(n));
}

void PlistDict::insertIndex(std::size_t position, std::size_t hash)
{
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hash & mask;
    while (index_[slot] != 0)
        slot = (slot + 1) & mask;
    index_[slot] = static_cast<std::uint32_t>(position + 1);
}

void PlistDict::rebuildIndex(std::size_t slots)
{
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        insertIndex(i, hashOf(keys_[i]));
}

} // namespace eng
