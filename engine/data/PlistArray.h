#pragma once

#include "engine/data/PlistObject.h"
#include "engine/data/PoolAllocator.h"

#include <cstddef>
#include <vector>

namespace eng {

class PlistDict;
class PlistText;

// Ordered values of a property list; holds a reference to each element.
class PlistArray : public PlistObject {
public:
    // Autoreleased.
    static PlistArray* create();
    // Owned by the caller (one reference).
    static PlistArray* make();

    std::size_t size() const { return items_.size(); }
    // Null out of range.
    PlistObject* objectAt(std::size_t index) const;
    // Null out of range or when the element is of another kind.
    PlistDict* dictAt(std::size_t index) const;
    PlistArray* arrayAt(std::size_t index) const;
    PlistText* textAt(std::size_t index) const;

    // Retains `object`; null is ignored.
    void add(PlistObject* object);
    // Takes over the caller's reference to `object` (no extra retain); null is ignored.
    void adopt(PlistObject* object);
    // adopt for `n` values in order, at the cost of one growth.
    void adoptAll(PlistObject* const* values, std::size_t n);

private:
    PlistArray() : PlistObject(Kind::Array) {}
    ~PlistArray() override;

    std::vector<PlistObject*, PoolAllocator<PlistObject*>> items_;
};

} // namespace eng
