#pragma once

namespace eng {

// Intrusive reference count. A new object holds one reference owned by its creator;
// `autorelease` hands that reference to the current pool, which drops it once per frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Releases at the next pool drain; returns this for chaining.
    Ref* autorelease();
    int referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int refs_ = 1;
};

// Keeps `value` alive until the next drain; answers it with its own type.
template <class T> T* autoreleased(T* value)
{
    if (value) value->autorelease();
    return value;
}

// Two-phase creation: allocates T, runs `init(args...)`, autoreleases it, or deletes it
// and answers null when the initialiser fails.
template <class T, class... Args> T* createWith(Args&&... args)
{
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
