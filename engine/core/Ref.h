#pragma once

namespace eng {

// Intrusive reference count. A new object holds one reference owned by its creator;
// `autorelease` hands that reference to the current pool, which drops it once per frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    // Deletes the object when the last reference goes.
    void release()
    {
        if (--refs_ == 0) delete this;
    }
    // Releases at the next pool drain; returns this for chaining.
    Ref* autorelease();
    int referenceCount() const { return refs_; }
    // Reference-counted objects alive now, of every kind: the same count before and after a
    // scene has come and gone shows that the scene left nothing behind.
    static long liveCount() { return live_; }

protected:
    Ref() { ++live_; }
    virtual ~Ref() { --live_; }

private:
    static inline long live_ = 0; // one thread: the engine's
    int refs_ = 1;
};

// Keeps `value` alive until the next drain; answers it with its own type.
template <class T> T* autoreleased(T* value)
{
    if (value) value->autorelease();
    return value;
}

// The second phase of two-phase creation, for an object just allocated: runs `init(object)`
// and autoreleases the object. When the initialiser fails the creator's reference is released,
// never deleted: an initialiser may have attached the object to a parent, which keeps its own.
// Null on failure.
template <class T, class Init> T* initialised(T* object, Init&& init)
{
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    return autoreleased(object);
}

// Two-phase creation: allocates T, then `initialised` with `init(object)`.
template <class T, class Init> T* create(Init&& init)
{
    return initialised(new T(), static_cast<Init&&>(init));
}

// `create` with the initialiser `object->init(args...)`.
template <class T, class... Args> T* createWith(Args&&... args)
{
    return create<T>([&](T* object) { return object->init(static_cast<Args&&>(args)...); });
}

} // namespace eng
