#pragma once

#include <gtest/gtest.h>

// The base of every fixture that touches a process-wide service: each test starts and ends
// with every service of the layers its binary links at its start state, so that tests pass in
// any order and all in one process. The closing reset runs in TearDown, while the deriving
// fixture's members (captured log, temporary folders) are still there. Which layers those are is the binary's
// choice of reset (tests/support/ResetEngineServices.cpp or ResetAllServices.cpp).
class ServicesTest : public ::testing::Test {
public:
    static void resetServices();

protected:
    ServicesTest() { resetServices(); }
    void TearDown() override { resetServices(); }
};
