#pragma once

#include <cstddef>

namespace eng {

// Fixed-size blocks for the many small objects a property list is made of (reading a scene
// file creates tens of thousands), and for the entry arrays and key texts inside its
// containers. Each thread keeps its own free lists, so allocating and freeing are a few
// instructions and need no lock; a block freed on another thread simply joins that thread's
// list. Freed blocks are kept for reuse, never handed back, so memory stays at the largest
// number of objects alive at once. Sizes above kMaxBlock, and every size in AddressSanitizer
// builds (so that it still sees use after free), go to the heap.
class ObjectPool {
public:
    static constexpr std::size_t kMaxBlock = 256;

    static void* allocate(std::size_t size);
    // `size` must be the one given to allocate.
    static void release(void* block, std::size_t size) noexcept;
};

} // namespace eng
