#pragma once

#include "tools/scenewriter/PlistValue.h"

#include <cstdint>
#include <string>

namespace sw {

// The fixture settings of a body ("genericFixture", or one shape of an editor body). Every
// key is written; a test that needs a missing key removes it from value().
struct FixtureRecord {
    std::string name;
    std::int64_t shapeID = 0;
    double density = 1.0;
    double friction = 0.5;
    double restitution = 0.1;
    bool sensor = false;
    std::int64_t mask = 0xFFFF; // collides with every category
    std::int64_t category = 0x0001;

    // The default settings under another shape name.
    static FixtureRecord named(std::string shapeName);

    PlistValue value() const;
};

} // namespace sw
