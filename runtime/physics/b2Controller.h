#pragma once

class b2Body;
class b2Draw;
class b2World;

// A force field applied to bodies on request. It keeps no list of bodies and takes no step of
// its own: its user applies it to bodies or fixtures between physics steps.
class b2Controller {
public:
    // `world` is not owned.
    explicit b2Controller(b2World* world) : world_(world) {}
    virtual ~b2Controller() { world_ = nullptr; }
    b2Controller(const b2Controller&) = delete;
    b2Controller& operator=(const b2Controller&) = delete;

    virtual void Apply(b2Body* body) = 0;
    // Nothing by default.
    virtual void Draw(b2Draw* draw) {}

    b2World* getWorld() const { return world_; }

private:
    b2World* world_;
};
