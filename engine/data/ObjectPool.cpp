#include "engine/data/ObjectPool.h"

#include <memory>
#include <mutex>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;

// Slabs are owned here, reachable for the life of the process, whichever thread made them.
class Slabs {
public:
    char* add()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        slabs_.push_back(std::make_unique_for_overwrite<char[]>(kSlabBytes));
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

} // namespace

void ObjectPool::refill(std::size_t cls)
{
    const std::size_t block = (cls + 1) * kGranule;
    char* slab = slabs().add();
    Block* head = freeLists_[cls];
    for (std::size_t offset = 0; offset + block <= kSlabBytes; offset += block) {
        auto* free = reinterpret_cast<Block*>(slab + offset);
        free->next = head;
        head = free;
    }
    freeLists_[cls] = head;
}

} // namespace eng
