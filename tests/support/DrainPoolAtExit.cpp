#include "engine/core/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

// No frame ends after the last test of a process (one test under ctest, or all of them): without
// this drain, whatever it autoreleased is still in the pool at exit and reads as a leak.
class DrainPoolAtExit : public ::testing::Environment {
public:
    void TearDown() override { eng::AutoreleasePool::current().drain(); }
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new DrainPoolAtExit);

} // namespace
