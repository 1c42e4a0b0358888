#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ObjectPool.h"

#include <cstddef>

namespace eng {

// A value read from a property list: a dictionary, an array or a text leaf.
class PlistObject : public Ref {
public:
    enum class Kind { Dictionary, Array, Text };

    Kind kind() const { return kind_; }

    // Property lists are made of many small objects: they come from a pool.
    static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectPool::release(block, size); }

protected:
    explicit PlistObject(Kind kind) : kind_(kind) {}

    // `object` as a T when it is of `kind`, else null: the typed lookups of the containers.
    template <class T> static T* asKind(PlistObject* object, Kind kind)
    {
        return object && object->kind() == kind ? static_cast<T*>(object) : nullptr;
    }

private:
    Kind kind_;
};

} // namespace eng
