#pragma once

#include <cstddef>
#include <new>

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

    static void* allocate(std::size_t size)
    {
        if (!pooled(size)) return ::operator new(size);
        Block*& head = freeLists_[classOf(size)];
        if (!head) refill(classOf(size));
        Block* block = head;
        head = block->next;
        // The list runs through blocks nobody has touched for a while: fetching the next one
        // now spares the following allocation a wait on memory.
        __builtin_prefetch(head);
        return block;
    }

    // `size` must be the one given to allocate.
    static void release(void* block, std::size_t size) noexcept
    {
        if (!block) return;
        if (!pooled(size)) {
            ::operator delete(block);
            return;
        }
        Block*& head = freeLists_[classOf(size)];
        auto* freed = static_cast<Block*>(block);
        freed->next = head;
        head = freed;
    }

private:
    struct Block {
        Block* next;
    };

#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooling = false;
#else
    static constexpr bool kPooling = true;
#endif
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClasses = kMaxBlock / kGranule;

    static bool pooled(std::size_t size)
    {
        return kPooling && size != 0 && size <= kMaxBlock;
    }
    static std::size_t classOf(std::size_t size)
    {
        return (size - 1) / kGranule;
    }
    // Cuts a new slab into blocks of one class and puts them on that class's list.
    static void refill(std::size_t cls);

    static inline thread_local Block* freeLists_[kClasses] = {};
};

} // namespace eng
