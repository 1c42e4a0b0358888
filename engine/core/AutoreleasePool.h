#pragma once

#include <vector>

namespace eng {

class Ref;

// Objects whose release is deferred to the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every object added so far, including those added while draining.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
