#pragma once

#include <vector>

namespace eng {

// A copy of a list of engine objects, each retained while the snapshot lives, so that a
// traversal may run code that removes them from the list or releases them.
template <class T> class RetainedSnapshot {
public:
    explicit RetainedSnapshot(std::vector<T*> objects) : objects_(std::move(objects))
    {
        for (T* object : objects_)
            object->retain();
    }
    ~RetainedSnapshot()
    {
        for (T* object : objects_)
            object->release();
    }
    RetainedSnapshot(const RetainedSnapshot&) = delete;
    RetainedSnapshot& operator=(const RetainedSnapshot&) = delete;

    const std::vector<T*>& objects() const { return objects_; }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<T*> objects_;
};

} // namespace eng
