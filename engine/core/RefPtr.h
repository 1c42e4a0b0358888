#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// A reference-counted pointer to an engine object (a Ref): holds one reference while it points
// at the object. Taking a raw pointer retains it, so an autoreleased object may be stored
// straight from its `create`.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object)
    {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    // Takes over the one reference the caller holds (a `make` result) without retaining.
    static RefPtr adopt(T* object)
    {
        RefPtr pointer;
        pointer.object_ = object;
        return pointer;
    }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr()
    {
        if (object_) object_->release();
    }

    // The old object is released after the new one is in place: its destructor may read this.
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset(T* object = nullptr) { *this = RefPtr(object); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

} // namespace eng
