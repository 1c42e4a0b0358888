#include "engine/data/ObjectPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace eng {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooling = false;
#else
constexpr bool pooling = true;
#endif

constexpr std::size_t granule = 16;
constexpr std::size_t classes = ObjectPool::maxBlock / granule;
constexpr std::size_t slabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Slabs are owned here, reachable for the life of the process, whichever thread made them.
class Slabs {
public:
    char* add()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        slabs_.push_back(std::make_unique<char[]>(slabBytes));
        return slabs_.back().get();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<char[]>> slabs_;
};

Slabs& slabs()
{
    // Never destroyed: blocks may be released by destructors that run after static teardown.
    static Slabs* all = new Slabs();
    return *all;
}

struct FreeLists {
    FreeBlock* heads[classes] = {};
};

thread_local FreeLists freeLists;

std::size_t classOf(std::size_t size)
{
    return (size + granule - 1) / granule - 1;
}

// Cuts a new slab into blocks of one class and puts them on the list.
void refill(std::size_t cls)
{
    const std::size_t block = (cls + 1) * granule;
    char* slab = slabs().add();
    FreeBlock* head = freeLists.heads[cls];
    for (std::size_t offset = 0; offset + block <= slabBytes; offset += block) {
        auto* free = reinterpret_cast<FreeBlock*>(slab + offset);
        free->next = head;
        head = free;
    }
    freeLists.heads[cls] = head;
}

} // namespace

void* ObjectPool::allocate(std::size_t size)
{
    if (!pooling || size == 0 || size > maxBlock) return ::operator new(size);
    const std::size_t cls = classOf(size);
    if (!freeLists.heads[cls]) refill(cls);
    FreeBlock* block = freeLists.heads[cls];
    freeLists.heads[cls] = block->next;
    return block;
}

void ObjectPool::release(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (!pooling || size == 0 || size > maxBlock) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    const std::size_t cls = classOf(size);
    free->next = freeLists.heads[cls];
    freeLists.heads[cls] = free;
}

} // namespace eng
