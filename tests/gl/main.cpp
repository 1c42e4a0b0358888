#include "tests/gl/MesaModules.h"
#include "tests/gl/WindowProbe.h"

#include <cstring>
#include <gtest/gtest.h>

// Read by LeakSanitizer when the binary is built with it. SDL's desktop video driver opens
// D-Bus, and libdbus keeps its global tables until dbus_shutdown(), which SDL leaves to the
// program and nothing here should call.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    pinMesaModules();
    if (argc == 3 && std::strcmp(argv[1], kWindowProbeFlag) == 0) return runWindowProbe(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
