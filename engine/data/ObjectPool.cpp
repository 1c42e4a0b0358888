#include "engine/data/ObjectPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace eng {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = ObjectPool::kMaxBlock / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Slabs are owned here, reachable for the life of the process, whichever thread made them.
class Slabs {
public:
    char* add()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        slabs_.push_back(std::make_unique<char[]>(kSlabBytes));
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
    FreeBlock* heads[kClasses] = {};
};

thread_local FreeLists freeLists;

std::size_t classOf(std::size_t size)
{
    return (size + kGranule - 1) / kGranule - 1;
}

// Cuts a new slab into blocks of one class and puts them on the list.
void refill(std::size_t cls)
{
    const std::size_t block = (cls + 1) * kGranule;
    char* slab = slabs().add();
    FreeBlock* head = freeLists.heads[cls];
    for (std::size_t offset = 0; offset + block <= kSlabBytes; offset += block) {
        auto* free = reinterpret_cast<FreeBlock*>(slab + offset);
        free->next = head;
        head = free;
    }
    freeLists.heads[cls] = head;
}

} // namespace

void* ObjectPool::allocate(std::size_t size)
{
    if (!kPooling || size == 0 || size > kMaxBlock) return ::operator new(size);
    const std::size_t cls = classOf(size);
    if (!freeLists.heads[cls]) refill(cls);
    FreeBlock* block = freeLists.heads[cls];
    freeLists.heads[cls] = block->next;
    return block;
}

void ObjectPool::release(void* block, std::size_t size) noexcept
{
    if (!block) return;
    if (!kPooling || size == 0 || size > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    const std::size_t cls = classOf(size);
    free->next = freeLists.heads[cls];
    freeLists.heads[cls] = free;
}

} // namespace eng
