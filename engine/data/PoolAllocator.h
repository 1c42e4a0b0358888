#pragma once

#include "engine/data/ObjectPool.h"

#include <cstddef>

namespace eng {

// Standard allocator over ObjectPool: the small arrays and texts inside property-list
// containers come from the same fixed-size blocks as the containers themselves instead of the
// heap. Larger requests pass through to the heap.
template <class T> class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { ObjectPool::release(block, n * sizeof(T)); }

    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace eng
